// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DescentRecord.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

// What one child's descents add up to. Each puzzle counts once per level:
// found at the first try when its first descent found the best sum with no
// hint asked and no best way on the board; found after help when it was
// found later (after hints, the best way shown or another try); lost while
// it never was. So played = first try + after help + lost.
class ProgressTally
{
public:
    struct Level
    {
        int played = 0;
        int firstTry = 0;
        int afterHelp = 0;
        int lost = 0;
        QDate lastPlayed; // in local time
        friend bool operator==(const Level &, const Level &) = default;
    };

    // Puzzles found on one day, by the day they were first found.
    struct Day
    {
        QDate date;
        int firstTry = 0;
        int afterHelp = 0;
        friend bool operator==(const Day &, const Day &) = default;
    };

    static constexpr int ChartDays = 14;
    // A run of first-try finds this long at a level suggests the next one.
    static constexpr int StreakForNextLevel = 5;

    ProgressTally() = default;
    // One child's descents, oldest first.
    explicit ProgressTally(const std::vector<DescentRecord> &descents);

    // The next descent, later than every one before.
    void add(const DescentRecord &descent);

    const Level &level(int level) const { return m_levels.at(static_cast<std::size_t>(level)); }
    bool played(int level) const { return this->level(level).played > 0; }
    // How many of the latest puzzles at a level, in the order they were
    // first played, were each found at the first try.
    int firstTryStreak(int level) const;
    // The fortnight ending today, oldest day first.
    std::array<Day, ChartDays> fortnight(const QDate &today) const;

private:
    enum class Found { FirstTry, AfterHelp, NotYet };

    std::array<Level, 3> m_levels{};
    // Each level's puzzles, in the order they were first played...
    std::array<std::vector<Found>, 3> m_found;
    // ...and where each one is among them, by level and puzzle.
    QHash<QString, std::size_t> m_places;
    QHash<QDate, Day> m_days;
};
