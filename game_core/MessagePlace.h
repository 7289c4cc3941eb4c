// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <span>
#include <vector>

namespace game_core {

class GameSession;

// How far the message keeps from the board and from the discs in sight,
// where it can, so that it does not seem to touch them.
inline constexpr int MessageGap = 8;

// The discs the outcome's message is to leave in sight: with help on, the
// child's own descent and the best way beside it, for the child to compare
// and then follow; none without help, where the message opens where it
// always has.
std::vector<Cell> discsInSight(const GameSession &session);

// Where the message window goes, every box in the screen's coordinates:
// usual is the window where it would open without help (its size is kept),
// screen where windows may lie, board the board as drawn, and inSight what
// it is not to cover. Beside the board where the screen has room; else on
// the board where it covers nothing in sight; else where it covers least of
// it. Each box counts MessageGap larger all round. Among places as good, the
// nearest to the usual one.
Box messagePlace(const Box &usual, const Box &screen, const Box &board,
                 std::span<const Box> inSight);

} // namespace game_core
