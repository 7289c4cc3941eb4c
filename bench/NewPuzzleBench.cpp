// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelTable.h"
#include "Puzzle.h"
#include "TeachingDeal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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
// varies from deal to deal: each of 10,000 deals in a row, as COMMENCER
// would deal them, is timed, and the median and the worst are reported (in
// microseconds; a deal is to stay within 1000 at the nine-row level), with
// the most puzzles one deal drew. A deal is the same work every time it is
// dealt from the same state, so each is dealt five times and its fastest
// kept: what is left is the deal's own time, not a busy machine's pauses.
static void BM_TeachingDeal(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const int level = static_cast<int>(state.range(0));
    Puzzle puzzle;
    puzzle.random.seed = 0x5EED2027U;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(state.max_iterations));
    int mostTries = 0;
    for (auto _ : state) {
        const std::uint32_t before = puzzle.random.seed;
        double fastest = 0;
        for (int again = 0; again < 5; ++again) {
            puzzle.random.seed = before;
            const Clock::time_point start = Clock::now();
            const int tries = dealTeachingPuzzle(puzzle, level, LevelTable[level].rowCount);
            const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
            benchmark::DoNotOptimize(puzzle.bestSum);
            fastest = again == 0 ? spent.count() : std::min(fastest, spent.count());
            mostTries = std::max(mostTries, tries);
        }
        times.push_back(fastest);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
    state.counters["most_tries"] = mostTries;
    state.SetLabel(std::to_string(LevelTable[level].rowCount) + " rows" +
                   (LevelTable[level].values == ValueKind::Tenths ? " of tenths" : ""));
}
BENCHMARK(BM_TeachingDeal)->DenseRange(0, 2)->Iterations(10000)->Unit(benchmark::kMicrosecond);
