// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeachingDeal.h"

namespace game_core {

// Redraws a puzzle until it keeps its level's rule. The loop deals, then teaches() compares the
// naive sum with bestSum and counts the best descents. Both passes need cells, best and bestSum
// already filled by newPuzzle.
Value naiveSum(const Puzzle &puzzle)
{
    Value sum = 0;
    int j = 0;
    for (int r = 1; r <= puzzle.rowCount; ++r) {
        if (puzzle.cells[j + 1][r] > puzzle.cells[j][r])
            ++j;
        sum += puzzle.cells[j][r];
    }
    return sum;
}

int bestDescentCount(const Puzzle &puzzle)
{
    // ways[j][r]: how many descents collect best[j][r] down to (j, r); only
    // the cells above whose best leads to it on a best descent count.
    std::array<std::array<int, GridSize>, GridSize> ways{};
    ways[0][0] = 1;
    for (int r = 1; r <= puzzle.rowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            // With best 12 and cell 5, a parent must hold 7; if both do, their ways add up. The j
            // tests keep edge cells from reading a parent outside the triangle.
            const Value above = puzzle.best[j][r] - puzzle.cells[j][r];
            if (j > 0 && puzzle.best[j - 1][r - 1] == above)
                ways[j][r] += ways[j - 1][r - 1];
            if (j < r && puzzle.best[j][r - 1] == above)
                ways[j][r] += ways[j][r - 1];
        }
    }
    int count = 0;
    for (int j = 0; j <= puzzle.rowCount; ++j) {
        // Several bottom cells can tie at bestSum, so their ways are summed.
        if (puzzle.best[j][puzzle.rowCount] == puzzle.bestSum)
            count += ways[j][puzzle.rowCount];
    }
    return count;
}

bool teaches(const Puzzle &puzzle, int level)
{
    const TeachingRule &rule = TeachingRules.at(static_cast<std::size_t>(level));
    // Equality means the naive way wins.
    if (rule.naiveWayLoses && naiveSum(puzzle) >= puzzle.bestSum)
        return false;
    return !rule.oneBestDescent || bestDescentCount(puzzle) == 1;
}

int dealTeachingPuzzle(Puzzle &puzzle, int level, int rows)
{
    int tries = 0;
    do {
        puzzle.newPuzzle(level, rows);
        ++tries;
    } while (!teaches(puzzle, level));
    return tries;
}

} // namespace game_core
