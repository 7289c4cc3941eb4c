// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "Colours.h"
#include "Fonts.h"
#include "QtGeometry.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <array>
#include <cmath>

using game_core::BoardPicture;
using game_core::LevelRow;

namespace {

// How a disc lies around its cell's 30 × 30 box; the discs of the 9-row
// board are smaller so that rows 50 px apart do not touch.
struct DiscShape
{
    int left;  // reach left of the box
    int above; // reach above it
    int width;
    int height;
};

constexpr DiscShape SixRowDisc{14, 5, 58, 46};
constexpr DiscShape NineRowDisc{10, 7, 52, 46};

const LevelRow &geometryOf(BoardPicture picture)
{
    for (const LevelRow &row : game_core::LevelTable) {
        if (row.Picture == picture)
            return row;
    }
    return game_core::LevelTable.front();
}

QRectF discRect(const LevelRow &g, const DiscShape &shape, int j, int r)
{
    const game_core::Point p = game_core::CellPosition(g, j, r);
    return QRectF(p.X - shape.left, p.Y - shape.above, shape.width, shape.height);
}

QRect cellBox(const LevelRow &g, int j, int r)
{
    return QtGeometry::toRect(game_core::NewPuzzleBox(g, j, r));
}

// Two parallel grooves, as left by a pair of skis.
void drawTrack(QPainter &p, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    const QPointF side(-along.y() / length * 2.5, along.x() / length * 2.5);
    p.setPen(QPen(QColor(150, 172, 205), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + side, to + side);
    p.drawLine(from - side, to - side);
}

void drawTracks(QPainter &p, const LevelRow &g, const DiscShape &shape)
{
    const QPointF summitFeet(g.OriginX + 15, 78);
    for (int r = 1; r <= g.RowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            const QPointF centre = discRect(g, shape, j, r).center();
            if (r == 1) {
                drawTrack(p, summitFeet, centre);
                continue;
            }
            if (j < r)
                drawTrack(p, discRect(g, shape, j, r - 1).center(), centre);
            if (j > 0)
                drawTrack(p, discRect(g, shape, j - 1, r - 1).center(), centre);
        }
    }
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

QImage renderSvg(const QString &resource, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter p(&image);
    renderer.render(&p, QRectF(QPointF(0, 0), size));
    return image;
}

QImage composeBoard(BoardPicture picture)
{
    const LevelRow &g = geometryOf(picture);
    const DiscShape &shape = picture == BoardPicture::NineRows ? NineRowDisc : SixRowDisc;

    QImage image(Pictures::BoardSize, QImage::Format_RGB32);
    image.fill(QColor(226, 238, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QStringLiteral(":/pictures/board.svg")).render(&p, QRectF(image.rect()));
    drawTracks(p, g, shape);
    for (int r = 1; r <= g.RowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            drawDisc(p, discRect(g, shape, j, r));
    }
    // Every number is painted on a box of exactly this yellow; the disc's
    // face must match it to the pixel, antialiasing or not.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int r = 1; r <= g.RowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            p.fillRect(cellBox(g, j, r), Colours::DiscYellow);
    }
    return image;
}

QPainterPath arrowPointingRight()
{
    QPainterPath path;
    path.moveTo(-8, -2.3);
    path.lineTo(1.5, -2.3);
    path.lineTo(1.5, -6.2);
    path.lineTo(9, 0);
    path.lineTo(1.5, 6.2);
    path.lineTo(1.5, 2.3);
    path.lineTo(-8, 2.3);
    path.closeSubpath();
    return path;
}

// Shrinks the font until the text fits the width it is given.
QFont fitted(QFont font, const QString &text, qreal width)
{
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Words and sizes of the pictures with text, in the order of their enums.
struct Lettering
{
    const char *text; // UTF-8
    QSize size;
};

constexpr std::array<Lettering, 3> Labels{{
    {"Meilleure somme", {230, 32}},
    {"Votre somme", {186, 32}},
    {"Niveau", {101, 32}},
}};

constexpr std::array<Lettering, 4> Buttons{{
    {"COMMENCER", {219, 40}},
    {"RECOMMENCER", {219, 40}},
    {"RÈGLES", {144, 40}},
    {"QUITTER", {153, 40}},
}};

const Lettering &lettering(Pictures::Label label)
{
    return Labels[static_cast<std::size_t>(label)];
}

const Lettering &lettering(Pictures::Button button)
{
    return Buttons[static_cast<std::size_t>(button)];
}

} // namespace

QImage Pictures::board(BoardPicture picture)
{
    // Composed once per run; every window and test shares the result.
    static std::array<QImage, 2> cache;
    QImage &image = cache[picture == BoardPicture::NineRows ? 1 : 0];
    if (image.isNull())
        image = composeBoard(picture);
    return image;
}

QImage Pictures::arrow(Arrow arrow)
{
    const bool red = arrow == Arrow::RedLeft || arrow == Arrow::RedRight;
    const bool left = arrow == Arrow::RedLeft || arrow == Arrow::BlueLeft;

    QImage image(ArrowSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 160, 186), 1));
    p.setBrush(QColor(198, 206, 222));
    p.drawRoundedRect(QRectF(0.5, 0.5, ArrowSize.width() - 1, ArrowSize.height() - 1), 4, 4);

    p.translate(ArrowSize.width() / 2.0, ArrowSize.height() / 2.0);
    p.rotate(left ? 135 : 45);
    p.setPen(QPen(red ? QColor(90, 16, 8) : QColor(6, 4, 90), 1.2, Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(red ? QColor(255, 66, 41) : QColor(11, 5, 255));
    p.drawPath(arrowPointingRight());
    return image;
}

QSize Pictures::labelSize(Label label)
{
    return lettering(label).size;
}

QImage Pictures::label(Label label)
{
    const QSize size = labelSize(label);
    QImage image(size, QImage::Format_RGB32);
    image.fill(label == Label::Level ? QColor(194, 210, 234) : QColor(190, 206, 234));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(160, 178, 212));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));

    const QString text = QString::fromUtf8(lettering(label).text);
    QFont font = Fonts::font(Fonts::Family::Arial, 20);
    font.setBold(true);
    p.setFont(fitted(font, text, size.width() - 16));
    p.setPen(Colours::Black);
    p.drawText(image.rect().adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    return image;
}

QSize Pictures::buttonSize(Button button)
{
    return lettering(button).size;
}

QImage Pictures::button(Button button)
{
    const QSize size = buttonSize(button);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF ribbon = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient sheen(ribbon.topLeft(), ribbon.bottomLeft());
    sheen.setColorAt(0, QColor(232, 243, 255));
    sheen.setColorAt(0.5, QColor(200, 224, 250));
    sheen.setColorAt(1, QColor(166, 198, 240));
    p.setPen(QPen(QColor(84, 124, 196), 1.5));
    p.setBrush(sheen);
    p.drawRoundedRect(ribbon, 11, 11);

    const QString text = QString::fromUtf8(lettering(button).text);
    QFont font = Fonts::font(Fonts::Family::ComicSansMS, 27);
    font.setBold(true);
    font = fitted(font, text, ribbon.width() - 22);
    QPainterPath letters;
    const QFontMetricsF metrics(font);
    const qreal x = (size.width() - metrics.horizontalAdvance(text)) / 2.0;
    const qreal baseline = (size.height() + metrics.capHeight()) / 2.0;
    letters.addText(x, baseline, font, text);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 70, 140, 90), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters.translated(1, 1.5)); // soft shadow so the white edge reads
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 99, 99));
    p.drawPath(letters);
    return image;
}

QIcon Pictures::windowIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48, 64})
        icon.addPixmap(
            QPixmap::fromImage(renderSvg(QStringLiteral(":/pictures/icon.svg"), {side, side})));
    return icon;
}

QImage Pictures::checkMark()
{
    QImage image(QSize(18, 18), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tick[] = {{3, 9.5}, {7.5, 14}, {15, 4}};
    p.setPen(QPen(QColor(0, 90, 0), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick, 3);
    p.setPen(QPen(QColor(40, 170, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick, 3);
    return image;
}
