// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "PackedBoard.h"

// The boards the build has drawn, carried packed in the program's read-only
// data and read in place.
class DrawnBoards
{
public:
    // The board at a device pixel ratio the build drew it at, or a null board.
    static PackedBoard at(game_core::BoardPicture picture, qreal ratio);
};
