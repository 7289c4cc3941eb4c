// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "LevelTable.h"

#include <QImage>
#include <QRectF>

// The board pictures: the landscape drawn from its SVG, and the tracks,
// discs and the exact yellow of every cell's box placed by the board's
// geometry. Kept apart from the other pictures so that the build can draw
// the boards with it before the game is linked.
class BoardDrawing
{
public:
    static constexpr QSize BoardSize{game_core::BoardWidth, game_core::BoardHeight};

    // Pixels for the board's natural size at a device pixel ratio.
    static QImage draw(game_core::BoardPicture picture, qreal ratio);
    // Where the disc of cell (j, r) is drawn, in the board's coordinates.
    static QRectF disc(const game_core::LevelRow &g, int j, int r);
};
