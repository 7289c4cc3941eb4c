// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a finished descent with --remember: the game's own time at the
// last step of a descent, from the step to the record committed in the
// progress file, with 10,000 descents already kept there (at most 5 ms).
// The window's drawing and the message are not included: the record is
// kept after the message is shown.
#include "KeptDescents.h"
#include "ProgressRecorder.h"
#include "SqliteProgressStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace game_core;

static void BM_LastStepKept(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("glaveur/progress.sqlite"));
    KeptDescents::fill(path);
    ProgressRecorder recorder(
        [path] {
            return std::make_unique<SqliteProgressStore>(path, SqliteProgressStore::Access::Write);
        },
        QStringLiteral("Léa"), nullptr);
    recorder.store(); // opened after the first frame, long before any descent ends

    GameSession session;
    recorder.observe(session, session.chooseLevel(1));
    for (int r = 1; r < session.currentPuzzle().rowCount; ++r)
        recorder.observe(session, session.stepDown(Direction::Left));
    const GameSession beforeTheLastStep = session;
    for (auto _ : state) {
        state.PauseTiming();
        session = beforeTheLastStep;
        state.ResumeTiming();
        const Change change = session.stepDown(Direction::Left);
        recorder.observe(session, change);
    }
    state.SetLabel("9 rows, 10,000 descents kept before, commit included");
}
BENCHMARK(BM_LastStepKept)->Unit(benchmark::kMillisecond)->UseRealTime();
