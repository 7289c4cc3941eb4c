// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "Puzzle.h"

#include <array>

namespace game_core {

// What a fresh puzzle shows at a level for it to teach the method rather than
// reward a habit: that always stepping to the larger number misses the best
// sum, and that one descent alone collects it, so that finding it is earned.
struct TeachingRule
{
    bool naiveWayLoses;
    bool oneBestDescent;
};

// In the level table's order. A beginner may still win the naive way; the
// tenths of Expert seldom tie, and a tie there is no easier to find.
inline constexpr std::array<TeachingRule, 3> TeachingRules{{
    {false, true},
    {true, true},
    {true, false},
}};
static_assert(TeachingRules.size() == LevelTable.size());

// The sum collected by always stepping to the larger of the two numbers
// below, the left one on a tie.
Value naiveSum(const Puzzle &puzzle);

// How many descents collect the best sum.
int bestDescentCount(const Puzzle &puzzle);

// Whether a dealt puzzle keeps its level's teaching rule.
bool teaches(const Puzzle &puzzle, int level);

// Deals puzzles as newPuzzle does, one after the other from the random
// source, until one teaches, and returns how many it drew; the code of the
// puzzle dealt is the source's state before the call. Each try costs a
// newPuzzle and two passes over the board, and tries keep the rule often
// enough that a deal stays far below a millisecond (bench/NewPuzzleBench.cpp
// measures the worst of many).
int dealTeachingPuzzle(Puzzle &puzzle, int level, int rows);

} // namespace game_core
