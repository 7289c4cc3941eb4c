// SPDX-License-Identifier: GPL-3.0-or-later
// A zoom step, from Ctrl+plus to the end of the repaint it causes: the game
// window maximized, a puzzle dealt and a few steps taken, going from 150 % to
// 175 %, where everything is laid out and drawn afresh. The floor is a repaint
// of the bare window, maximized on the same screen. Each step is taken back
// outside the timing.
//
// As in the click benchmark, the time is the processor time the program
// spends: the wait on an idle machine, and steady on a busy one.

#include "FloorWindow.h"
#include "GameWindows.h"
#include "Zoom.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {

// The longest a step may take: one frame at 60 Hz.
constexpr double GoalMs = 16;

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void BM_ZoomStep(benchmark::State &state)
{
    GameWindows game;
    game.game.activateWindow();
    if (!QTest::qWaitForWindowActive(&game.game))
        qFatal("the game window never took the keyboard");
    game.game.newGame();
    for (int i = 0; i < 3; ++i)
        game.game.stepLeft();
    const appearance::ZoomRequest from{false, 150};
    game.game.requestZoom(from);
    game.game.repaint();
    for (auto _ : state) {
        QWidget *focused = QApplication::focusWidget();
        if (!focused) {
            state.SkipWithError("nothing has the keyboard focus");
            break;
        }
        const double start = threadSeconds();
        QTest::keyClick(focused, Qt::Key_Plus, Qt::ControlModifier);
        game.game.repaint();
        state.SetIterationTime(threadSeconds() - start);
        if (game.game.zoom().percent() != 175) {
            state.SkipWithError("Ctrl+plus did not zoom from 150 % to 175 %");
            break;
        }
        game.game.requestZoom(from);
        game.game.repaint();
    }
    state.SetLabel(QStringLiteral("%1 × %2, 150 % → 175 %")
                       .arg(game.game.width())
                       .arg(game.game.height())
                       .toStdString());
}
BENCHMARK(BM_ZoomStep)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A level change at a zoom, from the choice to the end of its repaint: the
// other board shown with a new puzzle painted on it, then back again.
void BM_LevelChange(benchmark::State &state)
{
    GameWindows game;
    game.game.requestZoom({false, static_cast<int>(state.range(0))});
    game.game.newGame();
    game.game.repaint();
    int level = 0;
    for (auto _ : state) {
        level = 1 - level;
        const double start = threadSeconds();
        game.game.chooseLevel(level);
        game.game.repaint();
        state.SetIterationTime(threadSeconds() - start);
    }
    state.SetLabel(QStringLiteral("at %1 %").arg(game.game.zoom().percent()).toStdString());
}
BENCHMARK(BM_LevelChange)
    ->Arg(100)
    ->Arg(175)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FloorRepaint(benchmark::State &state)
{
    FloorWindow floor;
    floor.showMaximized();
    if (!QTest::qWaitForWindowExposed(&floor))
        qFatal("the floor window never showed");
    for (auto _ : state) {
        const double start = threadSeconds();
        floor.repaint();
        state.SetIterationTime(threadSeconds() - start);
    }
    state.SetLabel(QStringLiteral("%1 × %2").arg(floor.width()).arg(floor.height()).toStdString());
}
BENCHMARK(BM_FloorRepaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Shows the results as usual, and keeps the medians to judge them after.
class MedianKeeper : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name == "median" && !run.error_occurred)
                medianMs[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                    1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medianMs;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto step = reporter.medianMs.find("BM_ZoomStep");
    const auto floor = reporter.medianMs.find("BM_FloorRepaint");
    if (step == reporter.medianMs.end())
        return 0;
    std::printf("Zoom step 150 %% -> 175 %%, median of the repetitions: %.2f ms (goal <= %.0f ms): "
                "%s\n",
                step->second, GoalMs, step->second <= GoalMs ? "meets" : "MISSES");
    if (floor != reporter.medianMs.end())
        std::printf("  %.1fx the floor's repaint of the same size (%.2f ms)\n",
                    step->second / floor->second, floor->second);
    return 0;
}
