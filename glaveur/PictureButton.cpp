// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// The picture a shade brighter, its transparent parts left alone.
QImage lit(const QImage &picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(image.rect(), QColor(255, 255, 255, 60));
    return image;
}

} // namespace

PictureButton::PictureButton(const QImage &picture, QWidget *parent)
    : QAbstractButton(parent)
    , m_picture(QPixmap::fromImage(picture))
    , m_lit(QPixmap::fromImage(lit(picture)))
{
    setCursor(Qt::PointingHandCursor);
}

QSize PictureButton::sizeHint() const
{
    return m_picture.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    p.drawPixmap(offset, m_hovered && !isDown() ? m_lit : m_picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
