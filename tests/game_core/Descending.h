// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <vector>

// Steps for the game's own tests, written as a child takes them.
namespace descending {

constexpr game_core::Direction L = game_core::Direction::Left;
constexpr game_core::Direction R = game_core::Direction::Right;

inline void Descend(game_core::GameSession &session, const std::vector<game_core::Direction> &route)
{
    for (game_core::Direction d : route)
        session.stepDown(d);
}

// A puzzle dealt at level with help on.
inline game_core::GameSession HelpedAt(int level)
{
    game_core::GameSession session;
    session.setHelp(true);
    if (level == 0)
        session.newGame();
    else
        session.chooseLevel(level);
    return session;
}

} // namespace descending
