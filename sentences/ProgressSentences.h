// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressStore.h"
#include "ProgressTally.h"

#include <QString>

// What the game says about a child's progress, in the language in play.
class ProgressSentences
{
public:
    // Said once when the descents are not kept this time; place is the file.
    static QString notKept(ProgressStore::Trouble trouble, const QString &place);
    // The window asking who plays was closed without a name.
    static QString nobodyChosen();
    // After a run of first-try finds; level is the next one.
    static QString nextLevel(int level);
    // One level's progress, for a screen reader and reading aloud.
    static QString levelSummary(int level, const ProgressTally::Level &progress);
};
