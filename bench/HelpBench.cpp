// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"

#include <benchmark/benchmark.h>

using namespace game_core;

namespace {

constexpr int NineRows = 1;

// Help on, at the nine-row level, the skier halfway down.
GameSession HelpedHalfwayDown()
{
    GameSession session;
    session.setHelp(true);
    session.chooseLevel(NineRows);
    for (Direction d : {Direction::Right, Direction::Left, Direction::Right, Direction::Left})
        session.stepDown(d);
    return session;
}

} // namespace

// Both hints for one place, from the key to their values, on the largest
// board: the game's own share of the ≤ 1 ms a hint may take. Each round
// asks again from a fresh place, so it includes a step.
static void BM_BothHints(benchmark::State &state)
{
    GameSession session = HelpedHalfwayDown();
    const GameSession start = session;
    for (auto _ : state) {
        session = start;
        benchmark::DoNotOptimize(session.askHint());
        benchmark::DoNotOptimize(session.askHint());
        benchmark::DoNotOptimize(session.hint());
    }
    state.SetLabel("9 rows, copying the session back included");
}
BENCHMARK(BM_BothHints);

// The best way beside a lost nine-row descent, as the outcome is shown.
static void BM_BestWayAfterALoss(benchmark::State &state)
{
    GameSession session = HelpedHalfwayDown();
    while (session.canStep())
        session.stepDown(Direction::Left);
    if (!session.bestWayShown()) {
        state.SkipWithError("this descent wins: no best way to show");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(session.bestWayShown());
    state.SetLabel("9 rows");
}
BENCHMARK(BM_BestWayAfterALoss);
