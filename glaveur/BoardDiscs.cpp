// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardDiscs.h"

#include "Geometry.h"
#include "QtGeometry.h"

namespace {

// Discs above row r: rows 1 … r − 1 hold 2 … r discs.
constexpr int discsAbove(int r)
{
    return (r - 1) * (r + 2) / 2;
}

} // namespace

BoardDiscs::BoardDiscs(const game_core::Puzzle &puzzle, const game_core::LevelRow &geometry,
                       std::function<int()> level)
    : m_puzzle(puzzle)
    , m_geometry(geometry)
    , m_level(std::move(level))
{}

int BoardDiscs::count() const
{
    return discsAbove(m_puzzle.RowCount + 1);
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
    const game_core::Puzzle &p = m_puzzle;
    return Disc{
        QString::fromStdString(game_core::ValueText(p.Cells[j][r], m_level())),
        r,
        j + 1,
        r + 1,
        p.OnDescent(j, r),
        p.PathRow == r && p.PathColumn == j,
        QtGeometry::toRect(game_core::NewPuzzleBox(m_geometry, j, r)),
    };
}

int BoardDiscs::skierIndex() const
{
    const game_core::Puzzle &p = m_puzzle;
    // While a new puzzle is being dealt the old descent may still stand, deeper than the new board.
    if (p.PathRow == 0 || p.PathRow > p.RowCount)
        return -1;
    return indexOf(p.PathColumn, p.PathRow);
}
