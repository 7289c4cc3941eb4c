// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game against the floor window: time from starting the
// program to its first painted frame, and its peak resident memory. Every
// program quits right after that frame; the kernel reports its peak memory
// when it ends. The game starts at natural size, fitting the screen, at the
// largest zoom and in English; runs take turns, each round in a different
// order, so that all meet the same load on the machine.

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
    double cpuMs; // user and system time the program took
    double peakMiB;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A program as started: the floor takes no arguments, the game a zoom.
struct Start
{
    const char *name;
    const char *program;
    std::vector<std::string> arguments;
    std::vector<std::string> env;
};

std::optional<Run> runOnce(const Start &start)
{
    const char *program = start.program;
    const std::vector<std::string> &extraEnv = start.env;
    // The run's own variables first: a program reads the first of a name.
    std::vector<char *> env;
    for (const std::string &e : extraEnv)
        env.push_back(const_cast<char *>(e.c_str()));
    for (char **e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &a : start.arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    // Qt's chatter about the session would drown the results; a failing
    // run is reported below, and can be repeated by hand to see why.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    const double started = now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv.data(), env.data());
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
    const double elapsed = now() - started;
    alarm(0);
    if (ended != pid) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        std::fprintf(stderr, "%s (%s) showed no frame within %u s\n", program, start.name,
                     TimeoutSeconds);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s (%s) did not exit cleanly (wait status %d)\n", program, start.name,
                     status);
        return std::nullopt;
    }
    const auto msOf = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return Run{elapsed, msOf(usage.ru_utime) + msOf(usage.ru_stime), usage.ru_maxrss / 1024.0};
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
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;

    void add(const Run &run)
    {
        ms.push_back(run.ms);
        cpuMs.push_back(run.cpuMs);
        peakMiB.push_back(run.peakMiB);
    }
};

// What a start must not exceed, against the floor's start in the same run.
constexpr double FitTimeRatio = 1.2;
constexpr double CpuTimeRatio = 1.1;
// The game fitting the screen against the floor drawn at the same size.
constexpr double SameSizeRatio = 1.1;
constexpr double LargestZoomExtraMiB = 24;
// Keeping progress, with 10,000 descents kept, against the game without it.
constexpr double RememberRatio = 1.05;
constexpr int KeptDescents = 10000;

// A data folder holding KeptDescents descents, filled through the game's store.
std::string filledDataFolder()
{
    char folder[] = "/tmp/glaveur-start-bench-XXXXXX";
    if (!mkdtemp(folder))
        return {};
    const std::string fill = std::string(GLAVEUR_FILL_PATH) + " " + folder +
                             "/glaveur/progress.sqlite " + std::to_string(KeptDescents) +
                             " >/dev/null";
    return std::system(fill.c_str()) == 0 ? folder : std::string();
}

const char *verdict(bool met)
{
    return met ? "meets" : "MISSES";
}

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

    const std::string data = filledDataFolder();
    if (data.empty()) {
        std::fprintf(stderr, "cannot fill a progress file with %d descents\n", KeptDescents);
        return 1;
    }
    std::vector<std::string> rememberEnv = gameEnv;
    rememberEnv.push_back("XDG_DATA_HOME=" + data);

    // The floor first: every ratio is taken against it.
    const std::vector<Start> starts{
        {"floor", floor, {}, {}},
        {"game", game, {}, gameEnv},
        {"game --zoom=fit", game, {"--zoom=fit"}, gameEnv},
        {"game --zoom=400", game, {"--zoom=400"}, gameEnv},
        {"game --lang=en", game, {"--lang=en"}, gameEnv},
        {"game --remember", game, {"--remember", "--player=Léa"}, rememberEnv},
    };
    // The floor drawn as large as the game fitting the screen, when the
    // caller knows that zoom (GLAVEUR_FIT_SCALE, 1.75 on 1920 × 1080): the
    // fitted game is measured against it too.
    std::vector<Start> all = starts;
    const char *fitScale = std::getenv("GLAVEUR_FIT_SCALE");
    if (fitScale) {
        const double scaled = std::atof(fitScale) * (scale ? std::atof(scale) : 1.0);
        all.push_back(
            {"floor at fit size", floor, {}, {"QT_SCALE_FACTOR=" + std::to_string(scaled)}});
    }
    const std::size_t n = all.size();

    // Without SA_RESTART, the alarm ends a wait that takes too long.
    struct sigaction onAlarm = {};
    onAlarm.sa_handler = [](int) {};
    sigaction(SIGALRM, &onAlarm, nullptr);

    // One of each first, unmeasured: the page cache and the font cache settle.
    for (const Start &start : all) {
        if (!runOnce(start))
            return 1;
    }

    std::vector<Series> series(n);
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t which = (i + k) % n;
            const auto run = runOnce(all[which]);
            if (!run)
                return 1;
            series[which].add(*run);
        }
    }

    std::printf("Start to first painted frame, QT_QPA_PLATFORM=%s, device pixel ratio %s, "
                "median of %d runs each\n",
                platform ? platform : "(default)", scale ? scale : "1", runs);
    const double floorMs = median(series[0].ms);
    const double floorCpuMs = median(series[0].cpuMs);
    const double floorMiB = median(series[0].peakMiB);
    for (std::size_t k = 0; k < n; ++k) {
        const double ms = median(series[k].ms);
        const double cpuMs = median(series[k].cpuMs);
        const double mib = median(series[k].peakMiB);
        std::printf(
            "  %-16s %7.1f ms %5.2fx   CPU %6.1f ms %5.2fx   peak RSS %6.1f MiB %+6.1f MiB\n",
            all[k].name, ms, ms / floorMs, cpuMs, cpuMs / floorCpuMs, mib, mib - floorMiB);
    }
    const double fitRatio = median(series[2].ms) / floorMs;
    const double largestExtra = median(series[3].peakMiB) - floorMiB;
    std::printf("  first frame fitting the screen: %.2fx the floor's (goal <= %.1fx): %s\n",
                fitRatio, FitTimeRatio, verdict(fitRatio <= FitTimeRatio));
    // The CPU the first frame takes, at natural size (a 200 % desktop when
    // QT_SCALE_FACTOR is 2), fitting the screen, and in English.
    for (std::size_t k : {1, 2, 4}) {
        const double cpuRatio = median(series[k].cpuMs) / floorCpuMs;
        std::printf("  CPU to the first frame, %s: %.2fx the floor's (goal <= %.1fx): %s\n",
                    all[k].name, cpuRatio, CpuTimeRatio, verdict(cpuRatio <= CpuTimeRatio));
    }
    const double rememberRatio = median(series[5].ms) / median(series[1].ms);
    std::printf("  first frame with --remember --player and %d descents kept: %.2fx the game's "
                "without (goal <= %.2fx): %s\n",
                KeptDescents, rememberRatio, RememberRatio,
                verdict(rememberRatio <= RememberRatio));
    if (fitScale) {
        const double sameSize = median(series[2].ms) / median(series[6].ms);
        const double sameSizeCpu = median(series[2].cpuMs) / median(series[6].cpuMs);
        std::printf("  first frame fitting the screen against the floor drawn as large: %.2fx, "
                    "CPU %.2fx (goal <= %.1fx): %s\n",
                    sameSize, sameSizeCpu, SameSizeRatio,
                    verdict(sameSize <= SameSizeRatio && sameSizeCpu <= SameSizeRatio));
    }
    std::printf("  peak RSS at 400 %%: floor %+.1f MiB (goal <= %+.0f MiB): %s\n", largestExtra,
                LargestZoomExtraMiB, verdict(largestExtra <= LargestZoomExtraMiB));
    return 0;
}
