// SPDX-License-Identifier: GPL-3.0-or-later
// A click, from the mouse event to the end of the repaint it causes: what a
// player waits for. The floor is a click on a bare button that writes a new
// number in a field. An arrow step is measured with reading aloud off and
// on: speaking goes through the speech service on a thread of its own, and
// must not make the step wait.
//
// The time reported is the processor time the program spends on it: the same
// as the wait on an idle machine, and steady on a busy one, where the wall
// clock also counts other programs' turns.

#include "FloorWindow.h"
#include "GameWindows.h"
#include "QtSpeechEngine.h"
#include "ReadAloud.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// One press and release at a point of the window, and the repaint it asked for.
[[gnu::noinline]] double clickAndRepaint(QWidget *window, QPoint at)
{
    const double start = threadSeconds();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    return threadSeconds() - start;
}

QPoint middleOf(const QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

void BM_Commencer(benchmark::State &state)
{
    GameWindows game;
    game.chooseLevel(static_cast<int>(state.range(0)));
    const QPoint commencer = middleOf(game.control("newGameButton"));
    for (auto _ : state)
        state.SetIterationTime(clickAndRepaint(&game.game, commencer));
    state.SetLabel(state.range(0) == 1 ? "Confirmé" : "Débutant");
}
BENCHMARK(BM_Commencer)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Turns reading aloud on with the game's own engine, and gives the speech
// service time to start. Returns what it said if it cannot be heard.
QString readAloud(GameWindow &game)
{
    ReadAloud &reading = game.readAloud();
    reading.setEngineMaker([](QObject *parent) {
        return new QtSpeechEngine(QLocale(QLocale::French, QLocale::France), parent);
    });
    QString unheard;
    QObject::connect(&reading, &ReadAloud::unheard, &reading,
                     [&unheard](const QString &why) { unheard = why; });
    reading.setOn(true);
    reading.say(QStringLiteral("Bonjour"));
    QTest::qWait(5000);
    QObject::disconnect(&reading, &ReadAloud::unheard, nullptr, nullptr);
    return unheard;
}

void BM_ArrowStep(benchmark::State &state)
{
    GameWindows game;
    QString label = QStringLiteral("reading aloud off");
    if (state.range(0) == 1) {
        const QString unheard = readAloud(game.game);
        label = unheard.isEmpty() ? QStringLiteral("reading aloud on")
                                  : QStringLiteral("reading aloud on, unheard: ") + unheard;
    }
    // Dealt, so that the arrows are there to click: choosing the level
    // already chosen deals nothing.
    game.game.newGame();
    QCoreApplication::processEvents();
    const int rows = game_core::LevelTable[0].rowCount;
    int row = 0;
    for (auto _ : state) {
        // Never the last row: that step opens the message.
        if (row == rows - 1) {
            game.game.restartDescent();
            QCoreApplication::processEvents();
            row = 0;
        }
        // Whichever of the pair blinks there now takes the click.
        state.SetIterationTime(
            clickAndRepaint(&game.game, middleOf(game.control("redStepLeftButton"))));
        ++row;
    }
    state.SetLabel(label.toStdString());
}
BENCHMARK(BM_ArrowStep)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FloorClick(benchmark::State &state)
{
    FloorWindow floor;
    floor.showMaximized();
    if (!QTest::qWaitForWindowExposed(&floor))
        qFatal("the floor window never showed");
    const QPoint button = middleOf(floor.firstButton());
    for (auto _ : state)
        state.SetIterationTime(clickAndRepaint(&floor, button));
}
BENCHMARK(BM_FloorClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
