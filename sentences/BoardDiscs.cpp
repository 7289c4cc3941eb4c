// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardDiscs.h"

#include "Geometry.h"
#include "Numbers.h"
#include "QtGeometry.h"

namespace {

// Discs above row r: rows 1 … r − 1 hold 2 … r discs.
constexpr int discsAbove(int r)
{
    return (r - 1) * (r + 2) / 2;
}

} // namespace

BoardDiscs::BoardDiscs(const game_core::GameSession &session)
    : m_session(session)
{}

int BoardDiscs::count() const
{
    return discsAbove(m_session.currentPuzzle().rowCount + 1);
}

int BoardDiscs::indexOf(int j, int r)
{
    return discsAbove(r) + j;
}

Disc BoardDiscs::disc(int index) const
{
    Q_ASSERT(index >= 0 && index < count());
    int r = 1;
    while (discsAbove(r + 1) <= index)
        ++r;
    const int j = index - discsAbove(r);
    const game_core::Puzzle &p = m_session.currentPuzzle();
    const bool skierHere = p.pathRow == r && p.pathColumn == j;
    return Disc{
        Numbers::cell(m_session, j, r),
        r,
        j + 1,
        r + 1,
        p.onDescent(j, r),
        skierHere,
        m_session.directionTo(j, r).has_value(),
        QtGeometry::toRect(game_core::discBox(m_session.geometry(), j, r)),
    };
}

int BoardDiscs::skierIndex() const
{
    const game_core::Puzzle &p = m_session.currentPuzzle();
    // While a new puzzle is being dealt the old descent may still stand, deeper than the new board.
    if (p.pathRow == 0 || p.pathRow > p.rowCount)
        return -1;
    return indexOf(p.pathColumn, p.pathRow);
}

bool BoardDiscs::outcomeShown() const
{
    return m_session.currentPhase() == game_core::Phase::OutcomeShown;
}
