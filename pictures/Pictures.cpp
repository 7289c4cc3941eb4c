// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "BoardDrawing.h"
#include "DrawnBoards.h"
#include "DrawnLetterings.h"
#include "IconDrawing.h"
#include "PaintedIconEngine.h"
#include "PictureCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QResource>

#include <cstring>

using game_core::BoardPicture;

// The icons' resources sit in a static library: naming their initialiser
// links them in, and running it registers them.
// Outside any namespace: the initialiser's name is declared where it is used.
static void registerDrawnIcons()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(drawn_icons);
        return true;
    }();
    (void)registered;
}

namespace {

// The window's icon as the build drew it at this size, if it drew one.
QImage drawnIcon(const QSize &size)
{
    registerDrawnIcons();
    if (size.width() != size.height())
        return {};
    const QResource drawn(QStringLiteral(":/pictures/icon/%1").arg(size.width()));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!drawn.isValid() || drawn.compressionAlgorithm() != QResource::NoCompression ||
        drawn.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), drawn.data(), static_cast<std::size_t>(image.sizeInBytes()));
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

using Kind = DrawnLetterings::Kind;

constexpr Kind kindOf(Pictures::Label)
{
    return Kind::Label;
}
constexpr Kind kindOf(Pictures::Button)
{
    return Kind::Button;
}

// As the build fitted the words, when it drew them: measuring them again
// would load their fonts.
template<typename Lettered>
LetteringDrawing::Fit fitted(Lettered picture)
{
    const QString word = LetteringDrawing::word(picture);
    if (auto drawn = DrawnLetterings::fit(kindOf(picture), static_cast<int>(picture), word))
        return *drawn;
    return LetteringDrawing::fit(picture);
}

// As the build drew it, or drawn now at a ratio or in words it did not draw.
template<typename Lettered, typename Draw>
QImage drawnOr(Lettered picture, qreal ratio, Draw draw)
{
    const QString word = LetteringDrawing::word(picture);
    if (QImage drawn =
            DrawnLetterings::picture(kindOf(picture), static_cast<int>(picture), word, ratio);
        !drawn.isNull())
        return drawn;
    return draw(fitted(picture));
}

void drawCheckMark(QPainter &p, const QRectF &rect)
{
    // Designed on an 18 × 18 grid.
    p.translate(rect.topLeft());
    p.scale(rect.width() / 18, rect.height() / 18);
    const QPointF tick[] = {{3, 9.5}, {7.5, 14}, {15, 4}};
    p.setPen(QPen(QColor(0, 90, 0), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick, 3);
    p.setPen(QPen(QColor(40, 170, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick, 3);
}

} // namespace

PackedBoard Pictures::packedBoard(BoardPicture picture, qreal ratio)
{
    // The build has drawn the boards at the usual ratios (see CMakeLists.txt):
    // the game's first frame shows one, and unpacking beats drawing.
    if (PackedBoard drawn = DrawnBoards::at(picture, ratio); !drawn.isNull())
        return drawn;
    return PackedBoard::pack(BoardDrawing::draw(picture, ratio));
}

QImage Pictures::board(BoardPicture picture, qreal ratio)
{
    if (const PackedBoard drawn = DrawnBoards::at(picture, ratio); !drawn.isNull())
        return drawn.unpacked();
    return BoardDrawing::draw(picture, ratio);
}

QImage Pictures::arrow(Arrow arrow, qreal ratio)
{
    const bool red = arrow == Arrow::RedLeft || arrow == Arrow::RedRight;
    const bool left = arrow == Arrow::RedLeft || arrow == Arrow::BlueLeft;

    QImage image = PictureCanvas::blank(ArrowSize, ratio, QImage::Format_ARGB32_Premultiplied,
                                        Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    p.setPen(QPen(QColor(150, 160, 186), 1));
    p.setBrush(QColor(198, 206, 222));
    p.drawRoundedRect(QRectF(0.5, 0.5, ArrowSize.width() - 1, ArrowSize.height() - 1), 4, 4);

    p.translate(ArrowSize.width() / 2.0, ArrowSize.height() / 2.0);
    p.rotate(left ? 135 : 45);
    p.setPen(QPen(red ? QColor(90, 16, 8) : QColor(6, 4, 90), 1.2, Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(red ? QColor(255, 66, 41) : QColor(11, 5, 255));
    p.drawPath(arrowPointingRight());
    p.end();
    return PictureCanvas::finished(image, ratio);
}

LetteringDrawing::Fit Pictures::fit(Label label)
{
    return fitted(label);
}

LetteringDrawing::Fit Pictures::fit(Button button)
{
    return fitted(button);
}

int Pictures::widestLevelName()
{
    if (auto drawn = DrawnLetterings::fit(Kind::LevelSelector, 0, LetteringDrawing::levelNames()))
        return drawn->size.width();
    return LetteringDrawing::widestLevelName();
}

QImage Pictures::label(Label label, qreal ratio)
{
    return drawnOr(label, ratio, [label, ratio](const LetteringDrawing::Fit &words) {
        return LetteringDrawing::label(label, words, ratio);
    });
}

QImage Pictures::button(Button button, qreal ratio)
{
    return drawnOr(button, ratio, [ratio](const LetteringDrawing::Fit &words) {
        return LetteringDrawing::button(words, ratio);
    });
}

QIcon Pictures::windowIcon()
{
    // Drawn for 32 × 32; an X window takes every size it is offered when it
    // is created, so offer those a title bar or task bar shows at ratio 1
    // and 2, not the window system's default of up to 128 × 128. Those the
    // build drew, as a window is made before its first frame.
    return QIcon(new PaintedIconEngine(IconDrawing::draw,
                                       {QSize(16, 16), QSize(32, 32), QSize(64, 64)}, drawnIcon));
}

QIcon Pictures::checkMark()
{
    return QIcon(new PaintedIconEngine(drawCheckMark));
}
