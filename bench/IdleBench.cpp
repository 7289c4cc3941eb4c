// SPDX-License-Identifier: GPL-3.0-or-later
// What the blinking arrows cost while the player thinks: the processor time
// the program uses over a stretch of idle play, as a share of one core, next
// to the floor window left idle just as long, and the floor window woken at
// the blinking's pace by a timer that does nothing: waking up at all has a
// price of its own, which no drawing can save.

#include "FloorWindow.h"
#include "GameWindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Every thread's processor time, user and system, to the nanosecond.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Share of one core used while the event loop runs for seconds.
double idleLoad(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double before = cpuSeconds();
    loop.exec();
    return (cpuSeconds() - before) / seconds * 100;
}

} // namespace

int main(int argc, char **argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    double game = 0;
    {
        GameWindows windows;
        windows.click(windows.control("newGameButton"));
        QCoreApplication::processEvents();
        game = idleLoad(seconds);
    }
    double floor = 0;
    double floorWoken = 0;
    {
        FloorWindow window;
        window.showMaximized();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the floor window never showed");
        floor = idleLoad(seconds);
        QTimer blinkPace;
        blinkPace.start(400);
        floorWoken = idleLoad(seconds);
    }
    std::printf("Idle with the arrows blinking, QT_QPA_PLATFORM=%s, %d s each\n",
                qgetenv("QT_QPA_PLATFORM").constData(), seconds);
    std::printf("  game                       %.3f %% of one core\n", game);
    std::printf("  floor                      %.3f %% of one core\n", floor);
    std::printf("  floor, woken every 400 ms  %.3f %% of one core\n", floorWoken);
    return 0;
}
