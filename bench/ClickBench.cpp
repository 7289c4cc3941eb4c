// A click, from the mouse event to the end of the repaint it causes: what a
// player waits for. The floor is a click on a bare button that writes a new
// number in a field.

#include "FloorWindow.h"
#include "GameWindows.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Runs one click and whatever it left to paint, and returns how long it took.
template<typename Click>
double timed(Click click)
{
    const auto start = Clock::now();
    click();
    QCoreApplication::processEvents(); // the repaint the click asked for
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_Commencer(benchmark::State &state)
{
    GameWindows game;
    game.chooseLevel(static_cast<int>(state.range(0)));
    QWidget *commencer = game.control("BitBtn3");
    for (auto _ : state)
        state.SetIterationTime(timed([&] { game.click(commencer); }));
    state.SetLabel(state.range(0) == 1 ? "Confirmé" : "Débutant");
}
BENCHMARK(BM_Commencer)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ArrowStep(benchmark::State &state)
{
    GameWindows game;
    game.chooseLevel(0);
    QWidget *arrow = game.control("SpeedButton1");
    const int rows = game_core::LevelTable[0].RowCount;
    int row = 0;
    for (auto _ : state) {
        // Never the last row: that step opens the message.
        if (row == rows - 1) {
            game.ski.recomClick();
            QCoreApplication::processEvents();
            row = 0;
        }
        state.SetIterationTime(timed([&] { game.click(arrow); }));
        ++row;
    }
}
BENCHMARK(BM_ArrowStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FloorClick(benchmark::State &state)
{
    FloorWindow floor;
    floor.showMaximized();
    if (!QTest::qWaitForWindowExposed(&floor))
        qFatal("the floor window never showed");
    QPushButton *button = floor.firstButton();
    const QPoint at = button->mapTo(&floor, button->rect().center());
    for (auto _ : state) {
        state.SetIterationTime(
            timed([&] { QTest::mouseClick(floor.windowHandle(), Qt::LeftButton, {}, at); }));
    }
}
BENCHMARK(BM_FloorClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
