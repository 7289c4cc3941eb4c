// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestPlayersWindow.h"
#include "GameWindow.h"
#include "MessageWindow.h"
#include "RulesWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

// A click on COMMENCER deals and paints a whole board inside the click
// handler; at the nine-row level that is 54 cells copied and written.
namespace {

struct Windows
{
    GameWindow game;

    explicit Windows(int level)
    {
        game.show();
        game.chooseLevel(level);
    }
};

void BM_DealAndPaint(benchmark::State &state)
{
    Windows windows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        windows.game.newGame();
        QApplication::processEvents(); // the window's own repaint of the board
    }
}
BENCHMARK(BM_DealAndPaint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_RestartPaint(benchmark::State &state)
{
    Windows windows(static_cast<int>(state.range(0)));
    windows.game.newGame();
    for (auto _ : state) {
        windows.game.restartDescent();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RestartPaint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// One press of the method's key on the nine-row board with help on, from
// the command to the end of the repaint: the session's step, the totals
// painted (or taken away) and the sentence told. The presses go round the
// whole method: nine rows, the best sum, the way, and the totals taken away.
void BM_MethodPressPainted(benchmark::State &state)
{
    Windows windows(1);
    windows.game.startWithHelp();
    windows.game.newGame();
    QAction *method = windows.game.findChild<QAction *>(QStringLiteral("methodAction"));
    if (!method) {
        state.SkipWithError("no method action");
        return;
    }
    for (auto _ : state) {
        method->trigger();
        QApplication::processEvents();
    }
    state.SetLabel("9 rows, every stage in turn");
}
BENCHMARK(BM_MethodPressPainted)->Unit(benchmark::kMicrosecond);

} // namespace
