// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelTable.h"
#include "Puzzle.h"
#include "TeachingDeal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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

// A fresh puzzle that teaches is drawn again until it does, so its time
// varies from deal to deal: each of 10,000 deals in a row is timed, as
// COMMENCER would deal them, and the median and the worst are reported (in
// microseconds; a deal is to stay within 1000 at the nine-row level).
static void BM_TeachingDeal(benchmark::State &state)
{
    const int level = static_cast<int>(state.range(0));
    Puzzle puzzle;
    puzzle.random.seed = 0x5EED2027U;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dealTeachingPuzzle(puzzle, level, LevelTable[level].rowCount);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(puzzle.bestSum);
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
    state.SetLabel(std::to_string(LevelTable[level].rowCount) + " rows" +
                   (LevelTable[level].values == ValueKind::Tenths ? " of tenths" : ""));
}
BENCHMARK(BM_TeachingDeal)->DenseRange(0, 2)->Iterations(10000)->Unit(benchmark::kMicrosecond);
