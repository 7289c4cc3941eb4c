// SPDX-License-Identifier: GPL-3.0-or-later
// What zooming costs in memory, and whether it is given back: the resident
// memory of the game window, a puzzle dealt and a few steps taken, at natural
// size, then as large as the window holds (400 % asked), then at natural size
// again, twice over. Nothing must be
// kept for every zoom: back at 100 % the program is as large as it was there.
// Also says which zoom fitting the window picks on this screen.

#include "FreedMemory.h"
#include "GameWindows.h"
#include "Zoom.h"

#include <QApplication>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// Allocators keep a little of what was freed for the next request.
constexpr double SlackMiB = 4;
constexpr int WaitMs = 2000;

double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Freed memory glibc still holds in its heap, and what it has mapped apart
// for large blocks (those go back to the system as soon as they are freed).
void printHeap(const char *when)
{
    const struct mallinfo2 info = mallinfo2();
    std::printf("  %-22s resident %7.1f MiB   heap in use %6.1f MiB, free in heap %6.1f MiB, "
                "mapped apart %6.1f MiB\n",
                when, residentMiB(), info.uordblks / 1048576.0, info.fordblks / 1048576.0,
                info.hblkhd / 1048576.0);
}

// Zooms, and waits while the player would look at the result: the game
// gives memory back once zooming has stopped.
void zoomTo(GameWindow &game, int percent)
{
    game.requestZoom({false, percent});
    game.repaint();
    QTest::qWait(WaitMs);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    GameWindows windows;
    GameWindow &game = windows.game;
    const FreedMemory freedMemory(game.zoom(), &game);

    game.requestZoom({true, appearance::NaturalZoom});
    QCoreApplication::processEvents();
    std::printf("Fitting the %d x %d window picks %d %%\n", game.width(), game.height(),
                game.zoom().percent());

    std::printf("Resident memory of the game window, a puzzle dealt, zooming 100 %% -> as large "
                "as the window holds -> 100 %% twice\n");
    zoomTo(game, appearance::NaturalZoom);
    game.newGame();
    for (int i = 0; i < 3; ++i)
        game.stepLeft();
    game.repaint();
    QCoreApplication::processEvents();
    printHeap("at 100 %");
    const double before = residentMiB();
    // The worst of the rounds: what the allocator keeps depends on the order
    // blocks were freed in.
    double largest = 0;
    double kept = 0;
    int reached = 0;
    for (int round = 1; round <= 2; ++round) {
        zoomTo(game, 400);
        reached = game.zoom().percent();
        largest = std::max(largest, residentMiB());
        printHeap(QStringLiteral("at %1 %").arg(game.zoom().percent()).toUtf8().constData());
        zoomTo(game, appearance::NaturalZoom);
        kept = std::max(kept, residentMiB() - before);
        printHeap("back at 100 %");
    }
    // What the program could have given back but did not.
    malloc_trim(0);
    printHeap("after malloc_trim(0)");

    std::printf("  %d %% adds up to %.1f MiB; back at 100 %% up to %+.1f MiB of it is kept "
                "(goal <= %.0f MiB): %s\n",
                reached, largest - before, kept, SlackMiB, kept <= SlackMiB ? "meets" : "MISSES");
    return 0;
}
