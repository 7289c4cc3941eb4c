// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressSentences.h"

#include "Texts.h"

// Turns facts about progress into translated sentences. Each function picks a text from the values
// it is given and fills in the names or counts; none keeps any state or reads the store itself.
QString ProgressSentences::notKept(ProgressStore::Trouble trouble, const QString &place)
{
    return Texts::translated(trouble == ProgressStore::Trouble::Unreadable
                                 ? Texts::NotKeptUnreadable
                                 : Texts::NotKeptUnwritable)
        .arg(place);
}

QString ProgressSentences::nobodyChosen()
{
    return Texts::translated(Texts::NobodyChosen);
}

QString ProgressSentences::nextLevel(int level)
{
    return Texts::translated(Texts::NextLevelSuggested).arg(Texts::levelName(level));
}

QString ProgressSentences::levelSummary(int level, const ProgressTally::Level &progress)
{
    // A level never played has its own text instead of a row of zeros.
    if (progress.played == 0)
        return Texts::translated(Texts::LevelNotPlayed).arg(Texts::levelName(level));
    // All four values go in with one arg() call, in the order name, played, first try, after help;
    // the translations rely on that order.
    return Texts::translated(Texts::LevelSummary)
        .arg(Texts::levelName(level), QString::number(progress.played),
             QString::number(progress.firstTry), QString::number(progress.afterHelp));
}
