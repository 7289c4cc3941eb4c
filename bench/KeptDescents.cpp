// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptDescents.h"

#include "SqliteProgressStore.h"

#include <QDateTime>

// Records descents in pairs sharing a puzzle number: the even one reaches its best sum of 40, the
// odd one falls short of 42.
void KeptDescents::fill(const QString &path)
{
    SqliteProgressStore store(path, SqliteProgressStore::Access::Write);
    // The last descent lies 9999 × 120 s, about 13.9 days, after this, so none is dated in the
    // future.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-14);
    for (int i = 0; i < Count; ++i)
        store.record({.when = start.addSecs(i * 120),
                      .player = QStringLiteral("Léa"),
                      .level = i % 3,
                      .puzzle = QStringLiteral("#%1").arg(i / 2 + 1),
                      .sum = 40,
                      .bestSum = 40 + i % 2 * 2,
                      .won = i % 2 == 0,
                      .seconds = 40});
}
