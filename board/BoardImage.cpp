// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardImage.h"

#include "FocusRing.h"
#include "Pictures.h"
#include "QtGeometry.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

using QtGeometry::devicePixels;

BoardImage::BoardImage(game_core::BoardPicture picture, QWidget *parent)
    : QWidget(parent)
    , m_surface(picture, [this] { return pictureRatio(); })
{
    // Paints every pixel it covers, the window colour beyond the picture, so
    // the window need not paint the ground under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardImage::drawFor(qreal zoom)
{
    if (zoom == m_zoom && devicePixelRatioF() == m_drawnForRatio)
        return;
    m_zoom = zoom;
    reset();
}

qreal BoardImage::pictureRatio() const
{
    return devicePixelRatioF() * m_zoom;
}

QRect BoardImage::shownBox(const QRect &board) const
{
    // Every pixel of the widget the box touches.
    return devicePixels(board, m_zoom);
}

QRect BoardImage::shownBoard() const
{
    return shownBox(QRect(QPoint(0, 0), Pictures::BoardSize));
}

void BoardImage::showPainted()
{
    // One rectangle: adding dozens of boxes to a region one by one costs more
    // than copying the pixels between them.
    update(shownBox(m_surface.takePainted()));
}

void BoardImage::reset()
{
    m_surface.dropEverything();
    m_drawnForRatio = devicePixelRatioF();
    update();
    emit cleared();
}

void BoardImage::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Only when hidden itself: a board hidden with its window keeps its numbers.
    if (!visible)
        m_surface.dropPainted();
}

void BoardImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect board = shownBoard();
    for (const QRect &area : event->region()) {
        const QRect onBoard = area.intersected(board);
        // A plain blit needs a clip of one rectangle (under the region's many
        // it goes pixel by pixel) and whole device pixels at any ratio.
        p.setClipRect(area);
        // The ground first: at some zooms the board's last pixel is part of
        // a window pixel, which the board then covers.
        QRegion beyond(area);
        beyond -= board;
        for (const QRect &rest : beyond)
            p.fillRect(rest, palette().window());
        // The pictures hold the widget's device pixels one for one, whatever
        // the zoom: onBoard, in the widget's pixels, names the same device
        // pixels in both.
        if (!onBoard.isEmpty())
            m_surface.paint(p, devicePixels(onBoard, devicePixelRatioF()), devicePixelRatioF());
    }
    if (hasFocus()) {
        const int w = FocusRing::width(m_zoom);
        const QRect ringed = ringedArea();
        p.setClipRegion(event->region());
        FocusRing::paint(p, ringed, w);
        // The board's dark trees run to its edge: the light band keeps the
        // ring seen over them.
        FocusRing::paint(p, ringed.adjusted(w, w, -w, -w), w, FocusRing::LightBand);
    }
}

void BoardImage::focusInEvent(QFocusEvent *event)
{
    updateRing();
    QWidget::focusInEvent(event);
}

void BoardImage::focusOutEvent(QFocusEvent *event)
{
    updateRing();
    QWidget::focusOutEvent(event);
}

QPoint BoardImage::boardPoint(QPointF widgetPoint) const
{
    // The board is drawn at the widget's top-left corner, zoomed.
    return QPoint(qFloor(widgetPoint.x() / m_zoom), qFloor(widgetPoint.y() / m_zoom));
}

void BoardImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressedAt = boardPoint(event->position());
}

void BoardImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint pressedAt = *m_pressedAt;
    m_pressedAt.reset();
    emit tapped(pressedAt, boardPoint(event->position()));
}

QRect BoardImage::ringedArea() const
{
    // Round the picture, not the whole widget: in a maximized window the
    // board is the picture at the top-left, and beyond it is empty ground.
    return shownBoard().intersected(rect());
}

void BoardImage::updateRing()
{
    // Only the ring and its light band: the board under the rest stays as it is.
    const int w = FocusRing::width(m_zoom);
    const QRect ringed = ringedArea();
    QRegion ring(ringed);
    ring -= ringed.adjusted(2 * w, 2 * w, -2 * w, -2 * w);
    update(ring);
}
