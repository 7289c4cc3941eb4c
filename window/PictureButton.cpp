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

PictureButton::PictureButton(QSize size, Drawing drawing, QWidget *parent)
    : QAbstractButton(parent)
    , m_size(size)
    , m_drawing(std::move(drawing))
{
    setCursor(Qt::PointingHandCursor);
}

QSize PictureButton::sizeHint() const
{
    return m_size.grownBy(m_margins);
}

void PictureButton::setTargetMargins(const QMargins &margins)
{
    const QRect picture = pictureGeometry();
    m_margins = margins;
    setGeometry(picture.marginsAdded(margins));
}

const QPixmap &PictureButton::picture(bool brighter)
{
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio) {
        m_picture = QPixmap::fromImage(m_drawing(ratio));
        m_lit = QPixmap();
    }
    if (!brighter)
        return m_picture;
    if (m_lit.isNull())
        m_lit = QPixmap::fromImage(lit(m_picture.toImage()));
    return m_lit;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPoint offset =
        QPoint(m_margins.left(), m_margins.top()) + (isDown() ? QPoint(1, 1) : QPoint(0, 0));
    p.drawPixmap(offset, picture(m_hovered && !isDown()));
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

// QAbstractButton repaints on the spot when pressed and released, which also
// repaints the board under the button's see-through corners, and on release
// does so just before the click handler changes the board again. Shown with
// the next frame instead, the press and the click's outcome share one paint.
void PictureButton::mousePressEvent(QMouseEvent *event)
{
    setUpdatesEnabled(false);
    QAbstractButton::mousePressEvent(event);
    setUpdatesEnabled(true); // schedules the repaint
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    setUpdatesEnabled(false);
    QAbstractButton::mouseReleaseEvent(event);
    setUpdatesEnabled(true);
}
