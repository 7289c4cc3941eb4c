// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardImage.h"

#include "DrawnBoards.h"
#include "FocusRing.h"
#include "Pictures.h"
#include "QtGeometry.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstring>

using QtGeometry::devicePixels;

BoardImage::BoardImage(game_core::BoardPicture picture, QWidget *parent)
    : QWidget(parent)
    , m_which(picture)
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

const PackedBoard &BoardImage::packed() const
{
    if (m_packed.isNull())
        m_packed = Pictures::packedBoard(m_which, pictureRatio());
    return m_packed;
}

QImage BoardImage::picture() const
{
    return packed().unpacked();
}

QImage BoardImage::surface() const
{
    return m_surface.isNull() ? picture() : m_surface;
}

QImage &BoardImage::paintable()
{
    if (!m_surface.isNull())
        return m_surface;
    if (m_packed.isNull())
        m_packed = DrawnBoards::at(m_which, pictureRatio());
    if (m_packed.isNull()) {
        // Not drawn by the build, and not shown yet (painted at a new zoom):
        // drawn straight to its pixels, and packed from them for wiping;
        // packing first to unpack at once would cost half as much again.
        m_surface = Pictures::board(m_which, pictureRatio());
        m_packed = PackedBoard::pack(m_surface);
    } else {
        m_surface = m_packed.unpacked();
    }
    return m_surface;
}

namespace {

// Copies whole rows of pixels between images of one format and ratio.
void copyPixels(QImage &to, const QImage &from, const QRect &fromArea, QPoint toCorner)
{
    const QRect area = QRect(toCorner, fromArea.size())
                           .intersected(to.rect())
                           .translated(fromArea.topLeft() - toCorner)
                           .intersected(from.rect());
    if (area.isEmpty())
        return;
    const QPoint shift = toCorner - fromArea.topLeft();
    const int bytesPerPixel = to.depth() / 8;
    const qsizetype rowBytes = area.width() * bytesPerPixel;
    // bits() once: scanLine() would check for sharing on every row.
    uchar *toRow = to.bits() + (area.top() + shift.y()) * to.bytesPerLine() +
                   (area.left() + shift.x()) * bytesPerPixel;
    const uchar *fromRow =
        from.constBits() + area.top() * from.bytesPerLine() + area.left() * bytesPerPixel;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::memcpy(toRow, fromRow, rowBytes);
        toRow += to.bytesPerLine();
        fromRow += from.bytesPerLine();
    }
}

} // namespace

void BoardImage::copyFromPicture(const QRect &box)
{
    QImage &surface = paintable();
    const QRect area = box.intersected(QRect(QPoint(0, 0), Pictures::BoardSize));
    if (area.isEmpty())
        return;
    const QRect pixels = devicePixels(area, surface.devicePixelRatio());
    if (paintedSinceClean(pixels))
        m_packed.putBack(surface, pixels);
    m_painted |= area;
}

void BoardImage::drawOpaqueText(const QPoint &origin, const QString &text, const QFont &font,
                                const QColor &textColour, const QColor &fill)
{
    QImage &surface = paintable();
    const Lettering &painted = lettering(origin, text, font, textColour, fill);
    const QRect box(origin, painted.box);
    // The box takes every device pixel it touches, as the picture's own
    // yellow boxes do.
    const QRect pixels = devicePixels(box, surface.devicePixelRatio());
    copyPixels(surface, painted.pixels, painted.pixels.rect(), pixels.topLeft());
    notePainted(pixels);
    m_painted |= box;
}

void BoardImage::notePainted(const QRect &pixels)
{
    if (m_lettered.size() < MaxLettered)
        m_lettered.push_back(pixels);
    else
        m_allLettered = true;
}

void BoardImage::paintOver(const QRect &box, const std::function<void(QPainter &)> &painting)
{
    QImage &surface = paintable();
    const QRect area = box.intersected(QRect(QPoint(0, 0), Pictures::BoardSize));
    if (area.isEmpty())
        return;
    QPainter p(&surface);
    // The surface carries its ratio: the painter already works in board
    // coordinates.
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    painting(p);
    p.end();
    notePainted(devicePixels(area, surface.devicePixelRatio()));
    m_painted |= area;
}

bool BoardImage::paintedSinceClean(const QRect &pixels) const
{
    return m_allLettered || std::any_of(m_lettered.begin(), m_lettered.end(),
                                        [&pixels](const QRect &t) { return t.intersects(pixels); });
}

void BoardImage::showPainted()
{
    // One rectangle: adding dozens of boxes to a region one by one costs more
    // than copying the pixels between them.
    update(shownBox(m_painted));
    m_painted = QRect();
    // The bands unpacked for wiping are not needed until the next change.
    m_packed.forgetUnpacked();
}

const BoardImage::Lettering &BoardImage::lettering(const QPoint &origin, const QString &text,
                                                   const QFont &font, const QColor &textColour,
                                                   const QColor &fill)
{
    const qreal ratio = m_surface.devicePixelRatio();
    const QPointF exact = QPointF(origin) * ratio;
    const QPoint phase((exact.x() - qFloor(exact.x() + 1e-6)) * 64 + 0.5,
                       (exact.y() - qFloor(exact.y() + 1e-6)) * 64 + 0.5);
    for (const Lettering &known : m_letterings) {
        if (known.phase == phase && known.colour == textColour.rgba() &&
            known.fill == fill.rgba() && known.text == text && known.font == font)
            return known;
    }

    const QFontMetrics metrics(font);
    const QSize box(metrics.horizontalAdvance(text), metrics.height());
    const QRect pixels = devicePixels(QRect(origin, box), ratio);
    QImage image(pixels.size(), m_surface.format());
    image.fill(fill);
    QPainter p(&image);
    p.translate(exact - QPointF(pixels.topLeft()));
    p.scale(ratio, ratio);
    p.setFont(font);
    p.setPen(textColour);
    p.drawText(QRect(QPoint(0, 0), box), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    p.end();
    m_letterings.push_back({text, font, textColour.rgba(), fill.rgba(), phase, box, image});
    return m_letterings.back();
}

void BoardImage::reset()
{
    m_packed = PackedBoard();
    dropPainted();
    m_drawnForRatio = devicePixelRatioF();
    update();
    emit cleared();
}

void BoardImage::dropPainted()
{
    m_surface = QImage();
    m_lettered.clear();
    m_allLettered = false;
    m_letterings.clear();
    m_painted = QRect();
}

void BoardImage::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // Only when hidden itself: a board hidden with its window keeps its numbers.
    if (!visible)
        dropPainted();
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
        if (!onBoard.isEmpty())
            paintBoard(p, onBoard);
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

void BoardImage::paintBoard(QPainter &p, const QRect &area) const
{
    // The pictures hold the widget's device pixels one for one, whatever the
    // zoom: area, in the widget's pixels, names the same device pixels in both.
    const qreal ratio = devicePixelRatioF();
    const auto blit = [&p, ratio](const QRect &pixels, const QImage &from, QPoint at) {
        const QRectF target(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
        p.drawImage(target, from, QRect(at, pixels.size()));
    };
    const QRect pixels = devicePixels(area, ratio);
    if (!m_surface.isNull()) {
        const QRect onPicture = pixels.intersected(m_surface.rect());
        blit(onPicture, m_surface, onPicture.topLeft());
        return;
    }
    packed().forEachBand(pixels, [&](const QRect &rows, const QImage &band) {
        blit(rows, band, QPoint(rows.left(), 0));
    });
}
