// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <QRect>
#include <QString>

// One disc of the board, as it is told to someone who cannot see it.
struct Disc
{
    QString text;      // the number as written on it
    int row = 0;       // 1 for the row just below the summit
    int place = 0;     // 1 for the leftmost disc of its row
    int rowLength = 0; // how many discs its row holds
    bool onDescent = false;
    bool skierHere = false;
    // One step takes the skier there now: one of the two discs below him.
    bool reachable = false;
    QRect box; // round the disc as drawn, in the board's coordinates
};

// The discs of the board in play, read from the puzzle: top row first, each
// row from left to right. It only reads; the puzzle decides everything.
class BoardDiscs
{
public:
    explicit BoardDiscs(const game_core::GameSession &session);

    // No discs until a puzzle is dealt: the board shows no numbers before.
    int count() const;
    Disc disc(int index) const;
    static int indexOf(int j, int r);
    // The disc the skier stands on, or -1 while he is on the summit.
    int skierIndex() const;
    // Whether the descent has ended and its outcome is on the screen.
    bool outcomeShown() const;

private:
    const game_core::GameSession &m_session;
};
