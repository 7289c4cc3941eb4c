// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <QString>

// Numbers as the screen writes them, in the language in play: the game keeps
// whole numbers and tenths as integers, and only here are they written, the
// tenths with the language's decimal separator ("9,4" in French, "9.4" in
// English). Whatever shows or says a number writes it here.
class Numbers
{
public:
    // A whole tenth is written without its decimal: 120 tenths is "12".
    static QString written(game_core::Value value, game_core::ValueKind kind);

    // As the level in play writes them.
    static QString bestSum(const game_core::GameSession &session);
    static QString pathSum(const game_core::GameSession &session);
    static QString cell(const game_core::GameSession &session, int j, int r);
};
