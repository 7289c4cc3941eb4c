// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureButton.h"

#include "FocusRing.h"

#include <QKeyEvent>
#include <QPainter>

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
    if (hasFocus())
        FocusRing::paint(p, rect());
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter press a focused button as Space does; held down, they
    // do not press it again and again.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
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
