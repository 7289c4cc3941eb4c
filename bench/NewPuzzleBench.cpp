// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelTable.h"
#include "Puzzle.h"
#include "TeachingDeal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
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
// microseconds; a deal is to stay within 1000 at the nine-row level), with
// the most puzzles one deal drew. Times are the processor time the deal
// spent, which a busy machine leaves alone, as the wall clock is not.
static double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

static void BM_TeachingDeal(benchmark::State &state)
{
    const int level = static_cast<int>(state.range(0));
    Puzzle puzzle;
    puzzle.random.seed = 0x5EED2027U;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(state.max_iterations));
    int mostTries = 0;
    for (auto _ : state) {
        const double start = threadMicroseconds();
        const int tries = dealTeachingPuzzle(puzzle, level, LevelTable[level].rowCount);
        times.push_back(threadMicroseconds() - start);
        benchmark::DoNotOptimize(puzzle.bestSum);
        mostTries = std::max(mostTries, tries);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
    state.counters["most_tries"] = mostTries;
    state.SetLabel(std::to_string(LevelTable[level].rowCount) + " rows" +
                   (LevelTable[level].values == ValueKind::Tenths ? " of tenths" : ""));
}
BENCHMARK(BM_TeachingDeal)->DenseRange(0, 2)->Iterations(10000)->Unit(benchmark::kMicrosecond);
