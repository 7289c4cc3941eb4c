// SPDX-License-Identifier: GPL-3.0-or-later
// A process of its own that keeps descents in a progress file, as a game
// does, for the tests of several games at once and of folders it may not
// write to: progress_writer FILE PLAYER COUNT. It prints how many it kept
// and the store's trouble (0 none, 1 unreadable, 2 unwritable).
#include "SqliteProgressStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    SqliteProgressStore store(arguments[1], SqliteProgressStore::Access::Write);
    const int count = arguments[3].toInt();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const DescentRecord descent{
            .when = QDateTime::currentDateTimeUtc(),
            .player = arguments[2],
            .level = i % 3,
            .puzzle = QStringLiteral("#%1").arg(i + 1),
            .sum = i,
            .bestSum = i,
            .won = true,
            .seconds = i,
        };
        if (store.record(descent))
            ++kept;
    }
    std::printf("kept %d trouble %d\n", kept, static_cast<int>(store.trouble()));
    return kept == count ? 0 : 1;
}
