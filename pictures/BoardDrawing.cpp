// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardDrawing.h"

#include "Colours.h"
#include "QtGeometry.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <functional>
#include <vector>

using game_core::BoardPicture;
using game_core::DiscShape;
using game_core::LevelRow;

namespace {

const LevelRow &geometryOf(BoardPicture picture)
{
    for (const LevelRow &row : game_core::LevelTable) {
        if (row.picture == picture)
            return row;
    }
    return game_core::LevelTable.front();
}

QRectF discRect(const LevelRow &g, const DiscShape &shape, int j, int r)
{
    const game_core::Point p = game_core::cellPosition(g, j, r);
    return QRectF(p.x - shape.left, p.y - shape.above, shape.width, shape.height);
}

QRect cellBox(const LevelRow &g, int j, int r)
{
    return QtGeometry::toRect(game_core::newPuzzleBox(g, j, r));
}

// A small drawing made once and copied to every place it goes: a board has
// dozens of identical discs and track segments, and copying a few pixels
// costs far less than drawing curves and wide lines again. Each copy lands
// on the same fraction of a device pixel it was drawn for, so it matches
// what drawing it in place would give.
class Stamp
{
public:
    using Drawing = std::function<void(QPainter &)>;

    // extent: what the drawing covers, in window pixels around its anchor.
    Stamp(QRectF extent, qreal ratio, Drawing drawing)
        : m_extent(extent)
        , m_ratio(ratio)
        , m_drawing(std::move(drawing))
    {}

    // p paints in device pixels, with no transform.
    void put(QPainter &p, QPointF anchor)
    {
        const QPointF at = (anchor + m_extent.topLeft()) * m_ratio;
        const QPoint whole(qFloor(at.x()), qFloor(at.y()));
        p.drawImage(whole, stampAt(at - whole));
    }

private:
    const QImage &stampAt(QPointF phase)
    {
        const QPoint key(qRound(phase.x() * 64), qRound(phase.y() * 64));
        for (const auto &[k, image] : m_made) {
            if (k == key)
                return image;
        }
        const QSize size(qCeil(m_extent.width() * m_ratio) + 1,
                         qCeil(m_extent.height() * m_ratio) + 1);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(phase);
        p.scale(m_ratio, m_ratio);
        p.translate(-m_extent.topLeft());
        m_drawing(p);
        p.end();
        m_made.emplace_back(key, std::move(image));
        return m_made.back().second;
    }

    QRectF m_extent;
    qreal m_ratio;
    Drawing m_drawing;
    std::vector<std::pair<QPoint, QImage>> m_made;
};

const QColor TrackColour(150, 172, 205);
constexpr qreal TrackWidth = 1.6;

// Two parallel grooves, as left by a pair of skis.
void drawTrack(QPainter &p, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    const QPointF side(-along.y() / length * 2.5, along.x() / length * 2.5);
    p.setPen(QPen(TrackColour, TrackWidth, Qt::SolidLine, Qt::RoundCap));
    const QLineF grooves[] = {{from + side, to + side}, {from - side, to - side}};
    p.drawLines(grooves, 2);
}

// A track segment from the origin to along, as a stamp.
Stamp trackStamp(QPointF along, qreal ratio)
{
    const qreal reach = 2.5 + TrackWidth;
    const QRectF extent =
        QRectF(QPointF(0, 0), along).normalized().adjusted(-reach, -reach, reach, reach);
    return Stamp(extent, ratio, [along](QPainter &p) { drawTrack(p, {0, 0}, along); });
}

void drawTracks(QPainter &p, const LevelRow &g, const DiscShape &shape, qreal ratio)
{
    const QPointF summitFeet(g.originX + 15, 78);
    for (int j = 0; j <= 1; ++j)
        drawTrack(p, summitFeet, discRect(g, shape, j, 1).center());

    // Below the first row every segment is one of two: down-left or down-right.
    Stamp downLeft = trackStamp(QPointF(-g.stepX / 2.0, g.stepY), ratio);
    Stamp downRight = trackStamp(QPointF(g.stepX / 2.0, g.stepY), ratio);
    p.save();
    p.resetTransform();
    for (int r = 2; r <= g.rowCount; ++r) {
        for (int j = 0; j < r; ++j) {
            const QPointF above = discRect(g, shape, j, r - 1).center();
            downLeft.put(p, above);
            downRight.put(p, above);
        }
    }
    p.restore();
}

void drawDisc(QPainter &p, const QRectF &disc)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 120, 160, 70));
    p.drawEllipse(disc.translated(2, 3)); // shadow on the snow
    p.setPen(QPen(QColor(196, 150, 20), 1.5));
    p.setBrush(Colours::DiscYellow);
    p.drawEllipse(disc);
    // A glint on the left rim, clear of the box where numbers go.
    p.setPen(QPen(QColor(255, 253, 215), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(disc.adjusted(3, 3, -3, -3), 145 * 16, 50 * 16);
}

void drawDiscs(QPainter &p, const LevelRow &g, const DiscShape &shape, qreal ratio)
{
    // The shadow reaches 2 px right and 3 px below; pens and smoothing one more.
    const QRectF face(0, 0, shape.width, shape.height);
    Stamp disc(face.adjusted(-2, -2, 4, 5), ratio, [face](QPainter &q) { drawDisc(q, face); });
    p.save();
    p.resetTransform();
    for (int r = 1; r <= g.rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            disc.put(p, discRect(g, shape, j, r).topLeft());
    }
    p.restore();
}

QImage composeBoard(BoardPicture picture, qreal ratio)
{
    const LevelRow &g = geometryOf(picture);
    const DiscShape &shape = game_core::discShape(picture);

    // The ratio goes on the image once it is drawn: a painter on an image
    // that carries it scales even after its transform is reset, and the
    // stamps and the yellow boxes are placed in device pixels.
    QImage image(QtGeometry::deviceSize(BoardDrawing::BoardSize, ratio), QImage::Format_RGB32);
    image.fill(QColor(226, 238, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    QSvgRenderer(QStringLiteral(":/pictures/board.svg"))
        .render(&p, QRectF(QPointF(0, 0), BoardDrawing::BoardSize));
    drawTracks(p, g, shape, ratio);
    drawDiscs(p, g, shape, ratio);
    // Every number is painted on a box of exactly this yellow; the disc's
    // face must match it to the device pixel, whatever the ratio.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int r = 1; r <= g.rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            p.fillRect(QtGeometry::devicePixels(cellBox(g, j, r), ratio), Colours::DiscYellow);
    }
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QImage BoardDrawing::draw(BoardPicture picture, qreal ratio)
{
    return composeBoard(picture, ratio);
}

QRectF BoardDrawing::disc(const LevelRow &g, int j, int r)
{
    return discRect(g, game_core::discShape(g.picture), j, r);
}
