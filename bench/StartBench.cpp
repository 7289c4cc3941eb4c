// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game against the floor window: time from starting the
// program to its first painted frame, and its peak resident memory. Both
// programs quit right after that frame; the kernel reports their peak memory
// when they end. Runs alternate between the two so that both meet the same
// load on the machine.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr unsigned TimeoutSeconds = 30;

struct Run
{
    double ms;
    double peakMiB;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::optional<Run> runOnce(const char *program, const std::vector<std::string> &extraEnv)
{
    std::vector<char *> env;
    for (char **e = environ; *e; ++e)
        env.push_back(*e);
    for (const std::string &e : extraEnv)
        env.push_back(const_cast<char *>(e.c_str()));
    env.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program), nullptr};

    // Qt's chatter about the session would drown the results; a failing
    // run is reported below, and can be repeated by hand to see why.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    const double start = now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
        return std::nullopt;
    }
    // A program that never shows a frame would hang the whole run: the
    // alarm interrupts the wait.
    alarm(TimeoutSeconds);
    int status = 0;
    rusage usage{};
    const pid_t ended = wait4(pid, &status, 0, &usage);
    const double elapsed = now() - start;
    alarm(0);
    if (ended != pid) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        std::fprintf(stderr, "%s showed no frame within %u s\n", program, TimeoutSeconds);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly (wait status %d)\n", program, status);
        return std::nullopt;
    }
    return Run{elapsed, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series
{
    std::vector<double> ms;
    std::vector<double> peakMiB;

    void add(const Run &run)
    {
        ms.push_back(run.ms);
        peakMiB.push_back(run.peakMiB);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // glaveur_start_bench [runs [game floor]]: another build's programs can
    // be measured with this same harness.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char *game = argc > 3 ? argv[2] : GLAVEUR_GAME_PATH;
    const char *floor = argc > 3 ? argv[3] : GLAVEUR_FLOOR_PATH;
    const std::vector<std::string> gameEnv{"GLAVEUR_QUIT_AFTER_FIRST_FRAME=1"};
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *scale = std::getenv("QT_SCALE_FACTOR");

    // Without SA_RESTART, the alarm ends a wait that takes too long.
    struct sigaction onAlarm = {};
    onAlarm.sa_handler = [](int) {};
    sigaction(SIGALRM, &onAlarm, nullptr);

    // One of each first, unmeasured: the page cache and the font cache settle.
    if (!runOnce(floor, {}) || !runOnce(game, gameEnv))
        return 1;

    Series gameRuns;
    Series floorRuns;
    for (int i = 0; i < runs; ++i) {
        const bool floorFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool isFloor = (k == 0) == floorFirst;
            const auto run = isFloor ? runOnce(floor, {}) : runOnce(game, gameEnv);
            if (!run)
                return 1;
            (isFloor ? floorRuns : gameRuns).add(*run);
        }
    }

    const double gameMs = median(gameRuns.ms);
    const double floorMs = median(floorRuns.ms);
    const double gameMiB = median(gameRuns.peakMiB);
    const double floorMiB = median(floorRuns.peakMiB);
    std::printf("Start to first painted frame, QT_QPA_PLATFORM=%s, device pixel ratio %s, "
                "median of %d runs each\n",
                platform ? platform : "(default)", scale ? scale : "1", runs);
    std::printf("  game   %7.1f ms   peak RSS %6.1f MiB\n", gameMs, gameMiB);
    std::printf("  floor  %7.1f ms   peak RSS %6.1f MiB\n", floorMs, floorMiB);
    std::printf("  game/floor: time %.2fx, peak RSS %.2fx (%+.1f MiB)\n", gameMs / floorMs,
                gameMiB / floorMiB, gameMiB - floorMiB);
    return 0;
}
