// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a progress file through the game's own store, for screenshots and
// trying the progress window by hand: glaveur_progress_fill FILE [DESCENTS]. Three
// children play over the last fortnight; Léa, who played last, gets better
// from day to day. Nothing random: the same file every time, on a given day.
#include "SqliteProgressStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    const int descents = arguments.size() > 2 ? arguments[2].toInt() : 300;
    SqliteProgressStore store(arguments[1], SqliteProgressStore::Access::Write);
    // Evenly over the fortnight that ends now.
    const QDateTime start = QDateTime::currentDateTime().addDays(-14);
    const qint64 every = 14 * 24 * 3600 / std::max(1, descents);
    const QStringList children{QStringLiteral("Tom"), QStringLiteral("Zoé"), QStringLiteral("Léa")};
    int kept = 0;
    for (int i = 0; i < descents; ++i) {
        const int day = i * 14 / descents;
        const int child = i % 3;
        const int level = child == 2 && day > 9 ? 1 : 0;
        // Puzzle by puzzle: a first try found more often as the days go by,
        // else found after a second try with a hint, or lost.
        const int puzzle = i / 3 / 2;
        const bool second = i / 3 % 2 == 1;
        const bool firstTryFound = (puzzle * 7 + day * 3) % 10 < 3 + day / 2;
        const DescentRecord descent{
            .when = start.addSecs(every * (i + 1)),
            .player = children[child],
            .level = level,
            .puzzle = QStringLiteral("#%1").arg(puzzle + 1),
            .sum = 40,
            .bestSum = firstTryFound || second ? 40 : 44,
            .won = firstTryFound || (second && puzzle % 3 != 0),
            .hintsAsked = second ? 1 : 0,
            .seconds = 35 + i % 20,
        };
        kept += store.record(descent) ? 1 : 0;
    }
    std::printf("%d descents kept in %s\n", kept, qPrintable(arguments[1]));
    return kept == descents ? 0 : 1;
}
