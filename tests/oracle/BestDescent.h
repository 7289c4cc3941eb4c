// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzle.h"

#include <vector>

// What the tests hold the game to: every descent tried, one by one, without
// the running best sums the game computes, so a fault there cannot hide.
namespace oracle {

// A descent as a bit pattern: bit r − 1 set means the step into row r goes right.
inline game_core::Value DescentSum(const game_core::Grid &cells, int rowCount, unsigned turns)
{
    game_core::Value sum = 0;
    int column = 0;
    for (int r = 1; r <= rowCount; ++r) {
        column += static_cast<int>((turns >> (r - 1)) & 1U);
        sum += cells[column][r];
    }
    return sum;
}

// The turns of the first descent, in pattern order, that collects the most.
inline unsigned BestTurns(const game_core::Grid &cells, int rowCount)
{
    unsigned best = 0;
    for (unsigned turns = 1; turns < (1U << rowCount); ++turns) {
        if (DescentSum(cells, rowCount, turns) > DescentSum(cells, rowCount, best))
            best = turns;
    }
    return best;
}

// The largest sum a descent from the summit can collect.
inline game_core::Value BestSum(const game_core::Grid &cells, int rowCount)
{
    return DescentSum(cells, rowCount, BestTurns(cells, rowCount));
}

// How many descents collect the best sum.
inline int BestDescentCount(const game_core::Grid &cells, int rowCount)
{
    const game_core::Value best = BestSum(cells, rowCount);
    int count = 0;
    for (unsigned turns = 0; turns < (1U << rowCount); ++turns)
        count += DescentSum(cells, rowCount, turns) == best ? 1 : 0;
    return count;
}

inline std::vector<game_core::Direction> Route(unsigned turns, int rowCount)
{
    std::vector<game_core::Direction> route;
    for (int r = 1; r <= rowCount; ++r)
        route.push_back((turns >> (r - 1)) & 1U ? game_core::Direction::Right
                                                : game_core::Direction::Left);
    return route;
}

// The steps of a descent that collects the best sum.
inline std::vector<game_core::Direction> BestRoute(const game_core::Puzzle &puzzle)
{
    return Route(BestTurns(puzzle.cells, puzzle.rowCount), puzzle.rowCount);
}

} // namespace oracle
