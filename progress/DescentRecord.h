// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// One finished descent of one child, as it is kept.
struct DescentRecord
{
    QDateTime when; // when the bottom row was reached
    QString player;
    int level = 0; // in the level table's order
    // A fresh puzzle's code, or "#N": the Nth deal since launch of the
    // sequence every launch deals the same.
    QString puzzle;
    int sum = 0; // in the level's units: tenths at Expert
    int bestSum = 0;
    bool won = false;
    int hintsAsked = 0;
    bool bestWayShown = false;
    // The method's totals stood on the board during it.
    bool methodShown = false;
    int seconds = 0;

    friend bool operator==(const DescentRecord &, const DescentRecord &) = default;
};
