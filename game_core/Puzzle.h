// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "RandomSource.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

namespace game_core {

// A number on the board or a sum: whole, or in tenths at a level whose
// values are tenths (see ValueKind).
using Value = std::int32_t;

inline constexpr int GridSize = 12;
inline constexpr int MaxRowCount = GridSize - 1;

using Grid = std::array<std::array<Value, GridSize>, GridSize>;

constexpr int max(int a, int b)
{
    return a < b ? b : a;
}

enum class Direction { Left, Right };

enum class Outcome { Undecided, Won, Lost };

// Where one step of the descent landed.
struct Step
{
    int column = 0;
    int row = 0;
    Value cellValue = 0;
    bool bottomReached = false;
};

// A descent that collects the best sum, shown beside the player's own after
// a loss: of all such descents, the one that stays longest with the player's
// (then the one further left), so that the two differ where it matters.
struct BestWay
{
    // columns[r]: the place it takes in row r, 0 ≤ r ≤ rowCount.
    std::array<int, GridSize> columns{};
    // The first row where it leaves the player's descent; 0 when the
    // player's descent so far is already on a best one.
    int partedRow = 0;
};

// The puzzle and the player's descent through it. Plain data with fixed
// grids, indexed cells[j][r]: r is the row (0 = summit), j the place in it.
class Puzzle
{
public:
    RandomSource random;
    Grid cells{};
    Grid best{}; // best[j][r]: the largest sum any descent collects down to (j, r)
    // bestBelow[j][r]: the largest sum a descent collects from (j, r) down to
    // the bottom row, the number at (j, r) included; bestBelow[0][0] is bestSum.
    Grid bestBelow{};
    Value bestSum = 0;
    // At a level of tenths every value lies between wholeBase and wholeBase
    // + 1.4; drawn at every level, so the sequence of draws is the same.
    int wholeBase = 0;
    int rowCount = 0;
    int pathColumn = 0;
    int pathRow = 0;
    Value pathSum = 0;
    // pathColumns[r]: the column the descent reached in row r, for 0 ≤ r ≤
    // pathRow; what a board needs to show the path again from scratch.
    std::array<int, GridSize> pathColumns{};

    // Deals a new puzzle. onCellDrawn(j, r) runs right after each cell gets its
    // value, top row first, so a board can be painted while the puzzle fills.
    template<typename OnCellDrawn>
    void newPuzzle(int level, int rows, OnCellDrawn &&onCellDrawn)
    {
        beginNewPuzzle(rows);
        for (int r = 1; r <= rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                drawCell(j, r, level);
                onCellDrawn(j, r);
            }
        }
        finishNewPuzzle();
    }

    void newPuzzle(int level, int rows)
    {
        newPuzzle(level, rows, [](int, int) {});
    }

    void restartDescent();

    // Moves one row down. At the bottom row there is nowhere to go: nothing
    // changes and no step is returned.
    std::optional<Step> stepDown(Direction direction);

    bool hasPuzzle() const { return rowCount > 0; }
    bool finished() const { return hasPuzzle() && pathRow == rowCount; }

    // Whether the descent so far went through cell (j, r); the summit always counts.
    bool onDescent(int j, int r) const { return r >= 0 && r <= pathRow && pathColumns[r] == j; }

    // Decided only once the bottom row is reached; exact equality wins.
    Outcome descentOutcome() const;

    // The best descent that follows the one so far the longest, then keeps
    // to the left.
    BestWay bestWayBeside() const;

private:
    // Whether the descent so far, down to row r, still leads to the best sum.
    bool onABestWay(int r) const;
    void beginNewPuzzle(int rows);
    void drawCell(int j, int r, int level);
    void finishNewPuzzle();
};

} // namespace game_core
