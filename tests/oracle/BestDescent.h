// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzle.h"

#include <array>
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

// The largest sum a descent from (j, r) down to the bottom row collects,
// the number at (j, r) included: every way down from there tried.
inline game_core::Value BestFrom(const game_core::Grid &cells, int rowCount, int j, int r)
{
    game_core::Value most = 0;
    const int steps = rowCount - r;
    for (unsigned turns = 0; turns < (1U << steps); ++turns) {
        game_core::Value sum = cells[j][r];
        int column = j;
        for (int k = 0; k < steps; ++k) {
            column += static_cast<int>((turns >> k) & 1U);
            sum += cells[column][r + 1 + k];
        }
        most = sum > most ? sum : most;
    }
    return most;
}

// The places a descent takes, row by row from the summit.
inline std::array<int, game_core::GridSize> Columns(unsigned turns, int rowCount)
{
    std::array<int, game_core::GridSize> columns{};
    for (int r = 1; r <= rowCount; ++r)
        columns[r] = columns[r - 1] + static_cast<int>((turns >> (r - 1)) & 1U);
    return columns;
}

// Of every descent that collects the best sum, the one that agrees with the
// player's descent (down to pathRow) in the most rows from the top, then the
// one with the leftmost places; and the first row where it leaves the
// player's descent, 0 when it never does.
struct Way
{
    std::array<int, game_core::GridSize> columns{};
    int partedRow = 0;
};

inline Way BestWayBeside(const game_core::Puzzle &p)
{
    const game_core::Value best = BestSum(p.cells, p.rowCount);
    Way chosen;
    int chosenShared = -1;
    for (unsigned turns = 0; turns < (1U << p.rowCount); ++turns) {
        if (DescentSum(p.cells, p.rowCount, turns) != best)
            continue;
        const std::array<int, game_core::GridSize> columns = Columns(turns, p.rowCount);
        int shared = 0;
        while (shared < p.pathRow && columns[shared + 1] == p.pathColumns[shared + 1])
            ++shared;
        if (shared > chosenShared || (shared == chosenShared && columns < chosen.columns)) {
            chosenShared = shared;
            chosen = {columns, shared < p.pathRow ? shared + 1 : 0};
        }
    }
    return chosen;
}

} // namespace oracle
