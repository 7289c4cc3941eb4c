// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardDiscs.h"

#include "Announcements.h"
#include "Geometry.h"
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
    return discsAbove(m_session.CurrentPuzzle().RowCount + 1);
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
    const game_core::Puzzle &p = m_session.CurrentPuzzle();
    const bool skierHere = p.PathRow == r && p.PathColumn == j;
    return Disc{
        QString::fromStdString(m_session.CellText(j, r)),
        r,
        j + 1,
        r + 1,
        p.OnDescent(j, r),
        skierHere,
        skierHere ? QString::fromStdString(Announcements::skierSituation(m_session)) : QString(),
        QtGeometry::toRect(game_core::NewPuzzleBox(m_session.Geometry(), j, r)),
    };
}

int BoardDiscs::skierIndex() const
{
    const game_core::Puzzle &p = m_session.CurrentPuzzle();
    // While a new puzzle is being dealt the old descent may still stand, deeper than the new board.
    if (p.PathRow == 0 || p.PathRow > p.RowCount)
        return -1;
    return indexOf(p.PathColumn, p.PathRow);
}

bool BoardDiscs::outcomeShown() const
{
    return m_session.CurrentPhase() == game_core::Phase::OutcomeShown;
}
