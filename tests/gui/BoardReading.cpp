// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardReading.h"

#include "Fonts.h"
#include "Geometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace BoardReading {

// Reads a painted board back from its pixels, so that a test can tell which number a cell shows.
// Two units run through it: cell boxes and text origins are in window pixels, while images are
// addressed in device pixels, and touched() converts the first to the second. readNumber() joins
// the helpers: it takes a cell's box, redraws the candidate digits there in the board's font and
// keeps the digit whose colours differ least. No state is kept between calls.
bool sameRgb(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

int blocksWithDetail(const QImage &image, const QRect &logical)
{
    int count = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            // pixel() takes device pixels whatever ratio the image carries, so window pixel (3, 5)
            // is the block from (6, 10) to (7, 11), and the image must reach that far.
            const QRgb corner = image.pixel(2 * x, 2 * y);
            if (image.pixel(2 * x + 1, 2 * y) != corner ||
                image.pixel(2 * x, 2 * y + 1) != corner ||
                image.pixel(2 * x + 1, 2 * y + 1) != corner)
                ++count;
        }
    }
    return count;
}

std::vector<Cell> cellsOf(const game_core::LevelRow &g)
{
    std::vector<Cell> cells;
    // Rows start at 1, so the summit is left out; row r has r + 1 cells, and two rows give 2 + 3 =
    // 5.
    for (int r = 1; r <= g.rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            cells.push_back({j, r});
    }
    return cells;
}

QRect boxOf(const game_core::LevelRow &g, Cell c)
{
    const game_core::Box box = game_core::newPuzzleBox(g, c.j, c.r);
    return QRect(box.left, box.top, box.width(), box.height());
}

QRect touched(const QRect &logical, qreal ratio)
{
    // Rounds outwards, so a partly covered pixel counts: left 10 and width 30 at ratio 1.25 run
    // from 12.5 to 50, giving 12 to 50. The 1e-9 keeps a product a hair off a whole number from
    // adding a pixel.
    const int left = qFloor(logical.left() * ratio + 1e-9);
    const int top = qFloor(logical.top() * ratio + 1e-9);
    const int right = qCeil((logical.left() + logical.width()) * ratio - 1e-9);
    const int bottom = qCeil((logical.top() + logical.height()) * ratio - 1e-9);
    return QRect(left, top, right - left, bottom - top);
}

QFont boardFont()
{
    return Fonts::font(Fonts::Family::Casual, Fonts::pixelsFromPoints(14));
}

int readNumber(const QImage &surface, const QImage &picture, const game_core::LevelRow &g,
               int level, Cell c, const QColor &ink)
{
    const qreal ratio = surface.devicePixelRatio();
    const QRect box = touched(boxOf(g, c), ratio);
    const game_core::Point at = game_core::textOrigin(g, level, c.j, c.r);
    const QPointF origin(at.x, at.y);
    const QFont font = boardFont();
    const QFontMetrics metrics(font);

    // Everything below in device pixels.
    QImage base = picture.copy();
    // At ratio 1 the painter's units are the image's own pixels; otherwise it would scale a second
    // time.
    base.setDevicePixelRatio(1);
    QImage candidate = base.copy();
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    long runnerUp = std::numeric_limits<long>::max();
    for (int value = 1; value <= 9; ++value) {
        const QString text = QString::number(value);
        const QSize textSize(metrics.horizontalAdvance(text), metrics.height());
        {
            QPainter p(&candidate);
            // Source replaces the pixels outright, wiping the digit tried before.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(box.topLeft(), base, box);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.fillRect(touched(QRect(at.x, at.y, textSize.width(), textSize.height()), ratio),
                       DiscYellow);
            // The move comes before the scaling because the origin is already multiplied by the
            // ratio.
            p.translate(origin * ratio);
            p.scale(ratio, ratio);
            p.setFont(font);
            p.setPen(ink);
            p.drawText(QRect(QPoint(0, 0), textSize),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        }
        long distance = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor a = surface.pixelColor(x, y);
                const QColor b = candidate.pixelColor(x, y);
                distance += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                            std::abs(a.blue() - b.blue());
            }
        }
        if (distance < bestDistance) {
            runnerUp = bestDistance;
            bestDistance = distance;
            best = value;
        } else {
            runnerUp = std::min(runnerUp, distance);
        }
    }
    // The best must be at most a quarter of the next: 100 against 400 passes, 101 fails. The
    // failure is recorded and the best digit still returned.
    if (bestDistance * 4 > runnerUp)
        ADD_FAILURE() << "no clear number in cell (" << c.j << "," << c.r << ")";
    return best;
}

} // namespace BoardReading
