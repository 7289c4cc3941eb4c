// What the blinking arrows cost while the player thinks: the processor time
// the program uses over a stretch of idle play, as a share of one core, next
// to the floor window left idle just as long.

#include "FloorWindow.h"
#include "GameWindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
        windows.click(windows.control("BitBtn3"));
        QCoreApplication::processEvents();
        game = idleLoad(seconds);
    }
    double floor = 0;
    {
        FloorWindow window;
        window.showMaximized();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the floor window never showed");
        floor = idleLoad(seconds);
    }
    std::printf("Idle with the arrows blinking, QT_QPA_PLATFORM=%s, %d s each\n",
                qgetenv("QT_QPA_PLATFORM").constData(), seconds);
    std::printf("  game   %.3f %% of one core\n", game);
    std::printf("  floor  %.3f %% of one core\n", floor);
    return 0;
}
