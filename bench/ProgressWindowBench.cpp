// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window with 10,000 descents kept: from F8 to the window
// painted, at most 100 ms. The game is started as with --remember
// --player, over a progress file filled through the game's store.
#include "GameStart.h"
#include "KeptDescents.h"
#include "ProgressWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double GoalMs = 100;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    KeptDescents::fill(data.filePath(QStringLiteral("glaveur/progress.sqlite")));
    QApplication app(argc, argv);

    CommandLine::Request request;
    request.remember = true;
    request.player = QStringLiteral("Léa");
    GameStart windows(request);
    windows.show();
    // The progress file is opened once the first frame is on the screen.
    QTest::qWait(300);
    auto *key = windows.game().findChild<QAction *>(QStringLiteral("progressAction"));
    auto *shown = windows.game().findChild<ProgressWindow *>(QStringLiteral("progressWindow"));
    if (!key || !shown)
        return 1;

    std::vector<double> ms;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer clock;
        clock.start();
        key->trigger();
        QCoreApplication::processEvents();
        shown->repaint();
        ms.push_back(clock.nsecsElapsed() / 1e6);
        shown->reject();
        QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("Progress window, F8 to painted, %d descents kept: median %.1f ms, worst %.1f ms "
                "(goal <= %.0f ms): %s\n",
                KeptDescents::Count, median, ms.back(), GoalMs,
                ms.back() <= GoalMs ? "meets" : "MISSES");
    return 0;
}
