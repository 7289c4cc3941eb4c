// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <QString>

// The game window's title: the game's name, and with fresh puzzles the code
// of the one on the board, which a teacher reads out for a class to play it
// too. Screen readers say it with the title.
class WindowTitle
{
public:
    static QString of(const game_core::GameSession &session);
};
