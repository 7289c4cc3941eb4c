// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "RandomSource.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>

namespace game_core {

// A number on the board or a sum: whole, or in tenths at a level whose
// values are tenths (see ValueKind).
using Value = std::int32_t;

inline constexpr int GridSize = 12;
inline constexpr int MaxRowCount = GridSize - 1;

using Grid = std::array<std::array<Value, GridSize>, GridSize>;

constexpr int Max(int a, int b)
{
    return a < b ? b : a;
}

enum class Direction { Left, Right };

enum class Outcome { Undecided, Won, Lost };

// Where one step of the descent landed.
struct Step
{
    int Column = 0;
    int Row = 0;
    Value CellValue = 0;
    bool BottomReached = false;
};

// The puzzle and the player's descent through it. Plain data with fixed
// grids, indexed Cells[j][r]: r is the row (0 = summit), j the place in it.
class Puzzle
{
public:
    RandomSource Random;
    Grid Cells{};
    Grid Best{}; // Best[j][r]: the largest sum any descent collects down to (j, r)
    Value BestSum = 0;
    // At a level of tenths every value lies between WholeBase and WholeBase
    // + 1.4; drawn at every level, so the sequence of draws is the same.
    int WholeBase = 0;
    int RowCount = 0;
    int PathColumn = 0;
    int PathRow = 0;
    Value PathSum = 0;
    // PathColumns[r]: the column the descent reached in row r, for 0 ≤ r ≤
    // PathRow; what a board needs to show the path again from scratch.
    std::array<int, GridSize> PathColumns{};

    // Deals a new puzzle. onCellDrawn(j, r) runs right after each cell gets its
    // value, top row first, so a board can be painted while the puzzle fills.
    template<typename OnCellDrawn>
    void NewPuzzle(int level, int rowCount, OnCellDrawn &&onCellDrawn)
    {
        BeginNewPuzzle(rowCount);
        for (int r = 1; r <= RowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                DrawCell(j, r, level);
                onCellDrawn(j, r);
            }
        }
        FinishNewPuzzle();
    }

    void NewPuzzle(int level, int rowCount)
    {
        NewPuzzle(level, rowCount, [](int, int) {});
    }

    void RestartDescent();

    // Moves one row down. At the bottom row there is nowhere to go: nothing
    // changes and no step is returned.
    std::optional<Step> StepDown(Direction direction);

    bool HasPuzzle() const { return RowCount > 0; }
    bool Finished() const { return HasPuzzle() && PathRow == RowCount; }

    // Whether the descent so far went through cell (j, r); the summit always counts.
    bool OnDescent(int j, int r) const { return r >= 0 && r <= PathRow && PathColumns[r] == j; }

    // Decided only once the bottom row is reached; exact equality wins.
    Outcome DescentOutcome() const;

private:
    void BeginNewPuzzle(int rowCount);
    void DrawCell(int j, int r, int level);
    void FinishNewPuzzle();
};

// The text a value shows on screen: "37", or "9,4" for tenths.
std::string ValueText(Value value, ValueKind kind);

// The same, written as the given (selected) level writes its values.
inline std::string ValueText(Value value, int level)
{
    return ValueText(value, ValuesOf(level));
}

} // namespace game_core
