// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzle.h"

#include <array>

namespace game_core {

// The way to find the best sum by hand, shown one step at a time: from the
// bottom row up, each disc gets a total, its own number plus the larger of
// the two totals just below it (on the bottom row, its own number). At the
// top the larger of the two totals is the best sum, and following the larger
// totals back down (the left one when both are equal) traces a best way.
//
// Each step shows one row more, bottom row first; then the best sum found;
// then the way traced. A row's totals are those of the game's own best sums
// (Puzzle::bestBelow), so the method always agrees with the best sum shown
// and with the hints.
class Method
{
public:
    enum class Stage {
        Rows,   // some rows' totals are shown
        Found,  // every row, and the best sum at the top
        Traced, // and the way down along the larger totals
    };

    explicit Method(const Puzzle &puzzle);

    // One step further. False when the way was traced already: nothing is
    // left to show.
    bool advance();

    Stage stage() const { return m_stage; }
    int rowCount() const { return m_rowCount; }
    // How many rows, counted from the bottom, show their totals.
    int rowsShown() const { return m_rowsShown; }
    // The highest row whose totals are shown; the row the last step showed
    // while rows are still being added.
    int topRowShown() const { return m_rowCount + 1 - m_rowsShown; }
    bool totalShown(int j, int r) const
    {
        return r >= topRowShown() && r <= m_rowCount && j >= 0 && j <= r;
    }
    bool found() const { return m_stage != Stage::Rows; }
    bool traced() const { return m_stage == Stage::Traced; }

    // The total of disc (j, r), shown or not: the most a descent collects
    // from it down, its own number included.
    Value total(int j, int r) const { return m_totals[j][r]; }
    // The larger of the two totals of the top row.
    Value bestSum() const { return m_totals[0][0]; }
    // The way the larger totals trace down: columns[r] is its place in row
    // r, 0 ≤ r ≤ rowCount; on equal totals it takes the left one.
    const std::array<int, GridSize> &way() const { return m_way; }

private:
    Grid m_totals{};
    std::array<int, GridSize> m_way{};
    int m_rowCount = 0;
    int m_rowsShown = 1;
    Stage m_stage = Stage::Rows;
};

} // namespace game_core
