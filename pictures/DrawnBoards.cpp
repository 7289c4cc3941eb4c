// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnBoards.h"

#include "BoardDrawing.h"
#include "DrawnRatios.h"
#include "QtGeometry.h"

#include <QResource>

#include <algorithm>

// The boards' resources sit in a static library: naming their initialiser
// links them in, and running it registers them.
// Outside any namespace: the initialiser's name is declared where it is used.
static void registerDrawnBoards()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(drawn_boards);
        return true;
    }();
    (void)registered;
}

PackedBoard DrawnBoards::at(game_core::BoardPicture picture, qreal ratio)
{
    registerDrawnBoards();
    const auto drawnAt = std::find(DrawnRatios.begin(), DrawnRatios.end(), ratio);
    if (drawnAt == DrawnRatios.end())
        return {};
    const QString name = picture == game_core::BoardPicture::NineRows ? QStringLiteral("nine-rows")
                                                                      : QStringLiteral("six-rows");
    const QResource drawn(QStringLiteral(":/pictures/drawn/%1@%2").arg(name).arg(*drawnAt));
    if (!drawn.isValid() || drawn.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const PackedBoard board =
        PackedBoard::inPlace(reinterpret_cast<const char *>(drawn.data()), drawn.size(), ratio);
    // Drawn by this build at the size this build draws: anything else is not ours.
    if (board.size() != QtGeometry::deviceSize(BoardDrawing::BoardSize, ratio))
        return {};
    return board;
}
