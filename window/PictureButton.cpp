// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureButton.h"

#include "FocusRing.h"

#include <QAction>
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

// The picture with its left share veiled, its transparent parts left alone.
QPixmap filled(const QPixmap &picture, qreal share)
{
    static constexpr QColor Veil{0, 30, 110, 120};
    QPixmap veiled = picture;
    QPainter p(&veiled);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const QSizeF size = veiled.deviceIndependentSize();
    p.fillRect(QRectF(0, 0, size.width() * share, size.height()), Veil);
    return veiled;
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
    return (QSizeF(m_size.grownBy(m_margins)) * m_zoom).toSize();
}

void PictureButton::drawFor(qreal zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

void PictureButton::standFor(QAction *action)
{
    setAccessibleName(action->text());
    setAccessibleDescription(action->toolTip());
    connect(this, &PictureButton::clicked, action, &QAction::trigger);
}

void PictureButton::setFill(qreal share)
{
    if (share == m_fill)
        return;
    m_fill = share;
    update();
}

void PictureButton::setTargetMargins(const QMargins &margins)
{
    m_margins = margins;
    update();
}

QMargins PictureButton::shownMargins() const
{
    const auto scaled = [this](int natural) { return qRound(natural * m_zoom); };
    return QMargins(scaled(m_margins.left()), scaled(m_margins.top()), scaled(m_margins.right()),
                    scaled(m_margins.bottom()));
}

const QPixmap &PictureButton::picture(bool brighter)
{
    // Drawn for every device pixel it covers, then shown pixel for pixel.
    const qreal screenRatio = devicePixelRatioF();
    const qreal ratio = screenRatio * m_zoom;
    // The same device pixels at another screen ratio (a zoom halved as the
    // ratio doubles) are shown at another size: drawn again as well.
    if (m_picture.isNull() || m_pictureRatio != ratio ||
        m_picture.devicePixelRatio() != screenRatio) {
        m_picture = QPixmap::fromImage(m_drawing(ratio));
        m_picture.setDevicePixelRatio(screenRatio);
        m_pictureRatio = ratio;
        m_lit = QPixmap();
    }
    if (!brighter)
        return m_picture;
    if (m_lit.isNull()) {
        m_lit = QPixmap::fromImage(lit(m_picture.toImage()));
        m_lit.setDevicePixelRatio(m_picture.devicePixelRatio());
    }
    return m_lit;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int sink = std::max(1, qRound(m_zoom));
    const QPoint offset = QPoint(shownMargins().left(), shownMargins().top()) +
                          (isDown() ? QPoint(sink, sink) : QPoint(0, 0));
    const QPixmap &shown = picture(m_hovered && !isDown());
    if (m_fill > 0)
        p.drawPixmap(offset, filled(shown, m_fill));
    else
        p.drawPixmap(offset, shown);
    if (hasFocus())
        FocusRing::paint(p, rect(), FocusRing::width(m_zoom));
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
