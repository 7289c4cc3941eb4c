// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelTable.h"
#include "Puzzle.h"

#include <benchmark/benchmark.h>

using namespace game_core;

// Dealing a puzzle happens inside a click handler; it must stay far below a
// frame's time even with the board painted cell by cell around it.
static void BM_NewPuzzle(benchmark::State &state)
{
    const int level = static_cast<int>(state.range(0));
    Puzzle puzzle;
    for (auto _ : state) {
        puzzle.newPuzzle(level, LevelTable[level].rowCount);
        benchmark::DoNotOptimize(puzzle.bestSum);
    }
    state.SetLabel(std::to_string(LevelTable[level].rowCount) + " rows" +
                   (LevelTable[level].values == ValueKind::Tenths ? " of tenths" : ""));
}
BENCHMARK(BM_NewPuzzle)->DenseRange(0, 2);
