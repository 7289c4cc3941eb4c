// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"
#include "MessagePlace.h"

#include <benchmark/benchmark.h>

#include <vector>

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

// The game's own work at a loss with help on, on the largest board: the
// last step (which finds the best way beside the descent), the discs the
// message is to leave in sight and its place on a full HD screen at 175 %
// (the message 600 × 300, over the board), then OK, the return to the
// summit and a first step along the rings kept. The window's own drawing is
// not included.
static void BM_LossMessagePlacedRingsKept(benchmark::State &state)
{
    GameSession session = HelpedHalfwayDown();
    for (int r = session.currentPuzzle().pathRow; r < session.currentPuzzle().rowCount - 1; ++r)
        session.stepDown(Direction::Left);
    const GameSession beforeTheLastStep = session;
    const Box screen{0, 0, 1920, 1080};
    const Box board{0, 24, 1400, 1074};
    const Box usual{683, 377, 1283, 677};
    std::vector<Box> inSight;
    for (auto _ : state) {
        session = beforeTheLastStep;
        benchmark::DoNotOptimize(session.stepDown(Direction::Left));
        inSight.clear();
        for (const Cell &disc : discsInSight(session)) {
            const Box face = newPuzzleBox(session.geometry(), disc.column, disc.row);
            inSight.push_back({(face.left - 16) * 7 / 4, 24 + (face.top - 13) * 7 / 4,
                               (face.right + 18) * 7 / 4, 24 + (face.bottom + 15) * 7 / 4});
        }
        benchmark::DoNotOptimize(messagePlace(usual, screen, board, inSight));
        session.outcomeClosed();
        session.restartDue();
        const int next = session.bestWayShown()->columns[1];
        benchmark::DoNotOptimize(session.stepDown(next == 0 ? Direction::Left : Direction::Right));
    }
    if (!session.bestWayShown())
        state.SkipWithError("the rings did not stay");
    state.SetLabel("9 rows, copying the session back included");
}
BENCHMARK(BM_LossMessagePlacedRingsKept);

// One press of the method's key on the largest board, with four rows of
// totals already shown: the next row's totals, from the key to their values.
// The game's own share of the ≤ 1 ms a press may take.
static void BM_MethodPress(benchmark::State &state)
{
    GameSession session = HelpedHalfwayDown();
    for (int press = 0; press < 4; ++press)
        session.advanceMethod();
    const GameSession start = session;
    for (auto _ : state) {
        session = start;
        benchmark::DoNotOptimize(session.advanceMethod());
        benchmark::DoNotOptimize(session.method()->total(0, session.method()->topRowShown()));
    }
    if (!session.method() || session.method()->rowsShown() != 5)
        state.SkipWithError("the press showed no fifth row");
    state.SetLabel("9 rows, copying the session back included");
}
BENCHMARK(BM_MethodPress);
