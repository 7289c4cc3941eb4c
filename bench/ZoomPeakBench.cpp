// SPDX-License-Identifier: GPL-3.0-or-later
// The most memory a zoomed game takes, measured from outside as the peak
// resident memory the kernel reports when a program ends, against the floor
// window's: the game started as with --zoom=400 (the zoom asked before the
// window is shown), a puzzle dealt, a descent to the bottom, a level change,
// then Ctrl+plus pressed until the zoom goes no further. Each round runs the
// game and the floor, in turns, as programs of their own.
//
// glaveur_zoom_peak_bench [runs]; run with --play, it is the game's side of
// one round.

#include "BestPlayersWindow.h"
#include "GameWindow.h"
#include "MessageWindow.h"
#include "RulesWindow.h"
#include "Zoom.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

// What the game may take beyond the floor at a screen scale of 1 and 2.
constexpr double GoalMiB[] = {24, 48};

void settle(QWidget &window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

int play(int argc, char **argv)
{
    QApplication app(argc, argv);
    GameWindow game;
    MessageWindow &message = game.messageWindow();
    game.requestZoom({false, 400});
    game.showMaximized();
    if (!QTest::qWaitForWindowExposed(&game))
        return 1;
    game.activateWindow();
    if (!QTest::qWaitForWindowActive(&game))
        return 1;
    game.newGame();
    settle(game);
    while (game.session().canStep()) {
        game.stepLeft();
        settle(game);
    }
    // The message at the end of the descent, closed as a child closes it.
    if (!QTest::qWaitFor([&message] { return message.isVisible(); }))
        return 1;
    settle(message);
    if (auto *ok = message.findChild<QPushButton *>())
        QTest::mouseClick(ok, Qt::LeftButton);
    game.chooseLevel(1);
    settle(game);
    for (int k = 0; k < 8; ++k) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &game, Qt::Key_Plus, Qt::ControlModifier);
        settle(game);
    }
    std::printf("%d %d %d\n", game.zoom().percent(), game.width(), game.height());
    return 0;
}

struct Run
{
    double peakMiB;
    std::string said;
};

// Runs a program to its end, what it printed kept, its peak memory read.
std::optional<Run> runOnce(const char *program, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly (wait status %d)\n", program, status);
        return std::nullopt;
    }
    return Run{usage.ru_maxrss / 1024.0, said};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--play") == 0)
        return play(argc, argv);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> game;
    std::vector<double> floor;
    std::string said;
    for (int i = 0; i < runs; ++i) {
        // Turn about, so that both meet the same load on the machine.
        for (int k = 0; k < 2; ++k) {
            const bool isGame = (i + k) % 2 == 0;
            const auto run =
                isGame ? runOnce("/proc/self/exe", {"--play"}) : runOnce(GLAVEUR_FLOOR_PATH, {});
            if (!run)
                return 1;
            (isGame ? game : floor).push_back(run->peakMiB);
            if (isGame)
                said = run->said;
        }
    }
    int percent = 0;
    int width = 0;
    int height = 0;
    if (std::sscanf(said.c_str(), "%d %d %d", &percent, &width, &height) != 3)
        return 1;
    const char *scale = std::getenv("QT_SCALE_FACTOR");
    const bool doubled = scale && std::atof(scale) >= 2;
    const double extra = median(game) - median(floor);
    const double goal = GoalMiB[doubled ? 1 : 0];
    std::printf("Peak RSS, started at 400 %%, dealt, a descent, a level change, zoomed in as far "
                "as it goes (%d %% in %d x %d), device pixel ratio %s, median of %d runs\n",
                percent, width, height, scale ? scale : "1", runs);
    std::printf("  floor %6.1f MiB   game %6.1f MiB   floor %+.1f MiB (goal <= %+.0f MiB): %s\n",
                median(floor), median(game), extra, goal, extra <= goal ? "meets" : "MISSES");
    return 0;
}
