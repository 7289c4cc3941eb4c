// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressTally.h"

// Adds up one child's descents puzzle by puzzle. add() keeps the level's counts, the state of each
// puzzle and the finds of each day in step, and the streak and the fortnight are read from those.
// A puzzle's state changes at most once, from not yet found to found after help, so descents must
// be added in the order they were played.
ProgressTally::ProgressTally(const std::vector<DescentRecord> &descents)
{
    for (const DescentRecord &descent : descents)
        add(descent);
}

void ProgressTally::add(const DescentRecord &descent)
{
    if (descent.level < 0 || descent.level >= static_cast<int>(m_levels.size()))
        return;
    const auto index = static_cast<std::size_t>(descent.level);
    Level &level = m_levels[index];
    std::vector<Found> &found = m_found[index];
    const QDate day = descent.when.toLocalTime().date();
    if (!level.lastPlayed.isValid() || level.lastPlayed < day)
        level.lastPlayed = day;

    const QString key = QString::number(descent.level) + QLatin1Char('/') + descent.puzzle;
    const bool firstPlayed = !m_places.contains(key);
    if (firstPlayed) {
        ++level.played;
        m_places.insert(key, found.size());
        const bool firstTry =
            descent.won && descent.hintsAsked == 0 && !descent.bestWayShown && !descent.methodShown;
        found.push_back(firstTry ? Found::FirstTry : Found::NotYet);
        if (firstTry) {
            ++level.firstTry;
            Day &counted = m_days[day];
            counted.date = day;
            ++counted.firstTry;
        } else {
            // Counted as lost even when won with help; the steps below then move it over, so a
            // first win after one hint ends with lost unchanged and afterHelp one higher.
            ++level.lost;
        }
        if (firstTry || !descent.won)
            return;
    }
    Found &puzzle = found[firstPlayed ? found.size() - 1 : m_places.value(key)];
    // A puzzle already found stays as it was, so playing it again changes no count but the day
    // last played.
    if (!descent.won || puzzle != Found::NotYet)
        return;
    puzzle = Found::AfterHelp;
    --level.lost;
    ++level.afterHelp;
    Day &counted = m_days[day];
    counted.date = day;
    ++counted.afterHelp;
}

int ProgressTally::firstTryStreak(int level) const
{
    // Read from the newest puzzle back: first try, not yet, first try, first try gives 2.
    const std::vector<Found> &found = m_found.at(static_cast<std::size_t>(level));
    int streak = 0;
    for (auto puzzle = found.rbegin(); puzzle != found.rend() && *puzzle == Found::FirstTry;
         ++puzzle)
        ++streak;
    return streak;
}

std::array<ProgressTally::Day, ProgressTally::ChartDays>
ProgressTally::fortnight(const QDate &today) const
{
    std::array<Day, ChartDays> days;
    for (int i = 0; i < ChartDays; ++i) {
        // Runs from 13 days ago at i = 0 to today at i = 13; a day without finds gets zeros.
        const QDate date = today.addDays(i - ChartDays + 1);
        days[static_cast<std::size_t>(i)] = m_days.value(date, Day{date, 0, 0});
    }
    return days;
}
