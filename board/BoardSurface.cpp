// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardSurface.h"

#include "DrawnBoards.h"
#include "Pictures.h"
#include "QtGeometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <utility>

using QtGeometry::devicePixels;

// Keeps one board's pixels in up to two forms: the clean picture in packed bands, and a full image
// that paintable() makes at the first change. Painting goes into the full image, with its place
// recorded twice: in device pixels so that wipes know what is no longer clean, and in board
// coordinates so that takePainted() can say what to refresh. Both forms hold the ratio they were
// made at, so a change of zoom or screen needs dropEverything() before the next paint.
BoardSurface::BoardSurface(game_core::BoardPicture which, std::function<qreal()> ratio)
    : m_which(which)
    , m_ratio(std::move(ratio))
{}

// Asks for the ratio only when no bands are held. Const callers may fill m_packed too, which is
// why it is mutable.
const PackedBoard &BoardSurface::packed() const
{
    if (m_packed.isNull())
        m_packed = Pictures::packedBoard(m_which, m_ratio());
    return m_packed;
}

QImage BoardSurface::picture() const
{
    return packed().unpacked();
}

QImage BoardSurface::surface() const
{
    // QImage shares its pixels until one side writes, so the image handed out keeps its content
    // when the board is painted on later.
    return m_surface.isNull() ? picture() : m_surface;
}

// Once this returns, m_packed is filled as well as m_surface: copyFromPicture() relies on that to
// have clean pixels to put back.
QImage &BoardSurface::paintable()
{
    if (!m_surface.isNull())
        return m_surface;
    if (m_packed.isNull())
        m_packed = DrawnBoards::at(m_which, m_ratio());
    if (m_packed.isNull()) {
        // Not drawn by the build, and not shown yet (painted at a new zoom):
        // drawn straight to its pixels, and packed from them for wiping;
        // packing first to unpack at once would cost half as much again.
        m_surface = Pictures::board(m_which, m_ratio());
        // Packed before anything is painted, or later wipes would bring back numbers.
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
    // Clips against the target, then moves the rest into the source and clips again. A 10 wide
    // area from x 0 sent to x -2 keeps 8 columns, read from x 2 and written from x 0.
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

void BoardSurface::copyFromPicture(const QRect &box)
{
    QImage &surface = paintable();
    const QRect area = box.intersected(QRect(QPoint(0, 0), Pictures::BoardSize));
    if (area.isEmpty())
        return;
    const QRect pixels = devicePixels(area, surface.devicePixelRatio());
    // Where nothing was painted the pixels are already the picture's own, so the copy is skipped.
    // The box still counts as changed, so the window shows it.
    if (paintedSinceClean(pixels))
        m_packed.putBack(surface, pixels);
    m_painted |= area;
}

void BoardSurface::drawOpaqueText(const QPoint &origin, const QString &text, const QFont &font,
                                  const QColor &textColour, const QColor &fill)
{
    QImage &surface = paintable();
    // Needs paintable() first: lettering() takes its ratio and format from m_surface.
    const Lettering &painted = lettering(origin, text, font, textColour, fill);
    const QRect box(origin, painted.box);
    // The box takes every device pixel it touches, as the picture's own
    // yellow boxes do.
    const QRect pixels = devicePixels(box, surface.devicePixelRatio());
    copyPixels(surface, painted.pixels, painted.pixels.rect(), pixels.topLeft());
    notePainted(pixels);
    m_painted |= box;
}

// A wipe removes no entry, so a box painted again is listed again. The 65th entry sets
// m_allLettered, which stays set until dropPainted().
void BoardSurface::notePainted(const QRect &pixels)
{
    if (m_lettered.size() < MaxLettered)
        m_lettered.push_back(pixels);
    else
        m_allLettered = true;
}

void BoardSurface::paintOver(const QRect &box, const std::function<void(QPainter &)> &painting)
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

bool BoardSurface::paintedSinceClean(const QRect &pixels) const
{
    return m_allLettered || std::any_of(m_lettered.begin(), m_lettered.end(),
                                        [&pixels](const QRect &t) { return t.intersects(pixels); });
}

QRect BoardSurface::takePainted()
{
    // The bands unpacked for wiping are not needed until the next change.
    m_packed.forgetUnpacked();
    return std::exchange(m_painted, QRect());
}

const BoardSurface::Lettering &BoardSurface::lettering(const QPoint &origin, const QString &text,
                                                       const QFont &font, const QColor &textColour,
                                                       const QColor &fill)
{
    const qreal ratio = m_surface.devicePixelRatio();
    const QPointF exact = QPointF(origin) * ratio;
    // The small tolerance keeps a product just under a whole number from counting as nearly a full
    // pixel. Origin x 3 at ratio 1.25 gives 3.75, so phase 48.
    const QPoint phase((exact.x() - qFloor(exact.x() + 1e-6)) * 64 + 0.5,
                       (exact.y() - qFloor(exact.y() + 1e-6)) * 64 + 0.5);
    for (const Lettering &known : m_letterings) {
        if (known.phase == phase && known.colour == textColour.rgba() &&
            known.fill == fill.rgba() && known.text == text && known.font == font)
            return known;
    }

    const QFontMetrics metrics(font);
    const QSize box(metrics.horizontalAdvance(text), metrics.height());
    // The phase is part of the key because it changes the image: at ratio 1.5 a box 4 wide covers
    // 6 pixels from x 2 (3 to 9), but 7 from x 3 (4.5 to 10.5).
    const QRect pixels = devicePixels(QRect(origin, box), ratio);
    QImage image(pixels.size(), m_surface.format());
    image.fill(fill);
    QPainter p(&image);
    // Moved before scaling, so the shift is in device pixels: 0.5 when the box starts at 4.5.
    p.translate(exact - QPointF(pixels.topLeft()));
    p.scale(ratio, ratio);
    p.setFont(font);
    p.setPen(textColour);
    p.drawText(QRect(QPoint(0, 0), box), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    p.end();
    m_letterings.push_back({text, font, textColour.rgba(), fill.rgba(), phase, box, image});
    // The reference holds only until the next text is added or the list is cleared.
    return m_letterings.back();
}

// The notes go with the image, since the next one starts clean. The bands stay, so it is unpacked
// from them at the same ratio.
void BoardSurface::dropPainted()
{
    m_surface = QImage();
    m_lettered.clear();
    m_allLettered = false;
    m_letterings.clear();
    m_painted = QRect();
}

void BoardSurface::dropEverything()
{
    m_packed = PackedBoard();
    dropPainted();
}

void BoardSurface::paint(QPainter &p, const QRect &pixels, qreal screenRatio) const
{
    // The pictures hold the screen's device pixels one for one, whatever
    // the zoom.
    const auto blit = [&p, screenRatio](const QRect &area, const QImage &from, QPoint at) {
        // The painter multiplies by the screen's ratio, so the target is divided by it first:
        // device pixel 30 at ratio 1.5 is placed at 20. The source rectangle stays in image
        // pixels.
        const QRectF target(QPointF(area.topLeft()) / screenRatio,
                            QSizeF(area.size()) / screenRatio);
        p.drawImage(target, from, QRect(at, area.size()));
    };
    if (!m_surface.isNull()) {
        const QRect onPicture = pixels.intersected(m_surface.rect());
        blit(onPicture, m_surface, onPicture.topLeft());
        return;
    }
    // Shows the clean board without making the full image. Each band is read from its own row 0,
    // so only the left edge carries over.
    packed().forEachBand(pixels, [&](const QRect &rows, const QImage &band) {
        blit(rows, band, QPoint(rows.left(), 0));
    });
}
