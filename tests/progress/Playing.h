// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BestDescent.h"
#include "GameWindow.h"

// Descents taken through the game window's own commands, as its keys take them.
namespace playing {

// A new puzzle dealt, then steps of the best descent (all of them by default).
inline void dealAndDescend(GameWindow &game, std::size_t steps = game_core::GridSize)
{
    game.newGame();
    const std::vector<game_core::Direction> route =
        oracle::BestRoute(game.session().currentPuzzle());
    for (std::size_t i = 0; i < route.size() && i < steps; ++i) {
        if (route[i] == game_core::Direction::Left)
            game.stepLeft();
        else
            game.stepRight();
    }
}

} // namespace playing
