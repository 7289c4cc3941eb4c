// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressTally.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One descent of a puzzle at a level, day days after the first of December.
struct Try
{
    int level;
    const char *puzzle;
    bool won;
    int hints = 0;
    bool bestWay = false;
    int day = 0;
    bool method = false;
};

std::vector<DescentRecord> descents(std::initializer_list<Try> tries)
{
    std::vector<DescentRecord> made;
    // Minutes run on from 12:00 within a call, so its records have distinct, rising times. The
    // next call starts at 12:00 again, and a list of more than 60 tries would run past the minutes
    // QTime accepts.
    int minute = 0;
    for (const Try &t : tries)
        made.push_back({.when = QDateTime(QDate(2026, 12, 1 + t.day), QTime(12, minute++), Qt::UTC),
                        .player = QStringLiteral("Léa"),
                        .level = t.level,
                        .puzzle = QString::fromLatin1(t.puzzle),
                        .won = t.won,
                        .hintsAsked = t.hints,
                        .bestWayShown = t.bestWay,
                        .methodShown = t.method});
    return made;
}

struct Case
{
    const char *what;
    // Copying a Case copies just a view of its tries, not the tries themselves. That works because
    // Cases is at namespace scope, so the arrays behind these lists live as long as the program.
    std::initializer_list<Try> tries;
    // Expected counts at level 0, in order: played, found at first try, found after help, lost,
    // then the last day played.
    ProgressTally::Level beginner;
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }
};

// Has to be defined above Cases, whose rows read it while they are being initialised.
const QDate Dec1(2026, 12, 1);

// In the last row #1 is found at once, #2 is lost on day 2 and the third puzzle is found with two
// hints on day 3. That makes 3 played, 1 first try, 1 after help and 1 lost, with December 4 as
// the last day.
const Case Cases[] = {
    {"found at once", {{0, "#1", true}}, {1, 1, 0, 0, Dec1}},
    {"a hint makes a find after help", {{0, "#1", true, 1}}, {1, 0, 1, 0, Dec1}},
    {"the best way on the board too", {{0, "#1", true, 0, true}}, {1, 0, 1, 0, Dec1}},
    {"the method's totals on the board too",
     {{0, "#1", true, 0, false, 0, true}},
     {1, 0, 1, 0, Dec1}},
    {"lost then found", {{0, "#1", false}, {0, "#1", true}}, {1, 0, 1, 0, Dec1}},
    {"lost twice", {{0, "#1", false}, {0, "#1", false}}, {1, 0, 0, 1, Dec1}},
    {"found again counts once",
     {{0, "#1", true}, {0, "#1", true}, {0, "#1", false}},
     {1, 1, 0, 0, Dec1}},
    {"the same place at another level is another puzzle",
     {{0, "#1", true}, {1, "#1", false}},
     {1, 1, 0, 0, Dec1}},
    {"puzzles apart, last day kept",
     {{0, "#1", true}, {0, "#2", false, 0, false, 2}, {0, "CA7PNW4RK", true, 2, false, 3}},
     {3, 1, 1, 1, Dec1.addDays(3)}},
};

class ProgressTallyTest : public testing::TestWithParam<Case>
{
};

TEST_P(ProgressTallyTest, CountsEachPuzzleOnceByHowItWasFound)
{
    const ProgressTally tally(descents(GetParam().tries));
    const ProgressTally::Level &beginner = tally.level(0);
    EXPECT_EQ(beginner, GetParam().beginner);
    // A puzzle falls in exactly one of the three outcomes, so they add up to the puzzles played
    // however many descents each one took.
    EXPECT_EQ(beginner.played, beginner.firstTry + beginner.afterHelp + beginner.lost);
}

INSTANTIATE_TEST_SUITE_P(Histories, ProgressTallyTest, testing::ValuesIn(Cases));

TEST(ProgressTally, StreakCountsTheLatestPuzzlesFoundAtFirstTry)
{
    // At level 0 the loss of #1 comes before the run, then #2, #3 and #4 make 3. The loss of #4 at
    // level 1 belongs to another puzzle and must not spoil level 0's #4.
    ProgressTally tally(descents(
        {{0, "#1", false}, {0, "#2", true}, {0, "#3", true}, {1, "#4", false}, {0, "#4", true}}));
    EXPECT_EQ(tally.firstTryStreak(0), 3);
    EXPECT_EQ(tally.firstTryStreak(1), 0);
    EXPECT_EQ(tally.firstTryStreak(2), 0);
    // Finding an old puzzle again neither breaks nor lengthens the run.
    for (const DescentRecord &d : descents({{0, "#1", true}}))
        tally.add(d);
    EXPECT_EQ(tally.firstTryStreak(0), 3);
    // This record's time is 12:00 again, no later than those already counted, yet it must end the
    // run: the order of adding decides. A find with a hint brings the streak to 0, as a loss
    // would.
    for (const DescentRecord &d : descents({{0, "#9", true, 1}}))
        tally.add(d);
    EXPECT_EQ(tally.firstTryStreak(0), 0);
}

TEST(ProgressTally, FortnightCountsFindsOnTheDayTheyWereFound)
{
    // #2 is lost on day 0 and found on day 5, so it counts on day 5 as a find after help and
    // leaves nothing on day 0. Day 5 also has #3 from level 1, since the days put the levels
    // together.
    const ProgressTally tally(descents({{0, "#1", true, 0, false, 0},
                                        {0, "#2", false, 0, false, 0},
                                        {0, "#2", true, 0, false, 5},
                                        {1, "#3", true, 0, false, 5},
                                        {0, "#4", true, 0, false, 20}}));
    // The argument is the last day of the span: December 14 gives days from December 1 to December
    // 14, oldest first.
    const auto days = tally.fortnight(Dec1.addDays(13));
    EXPECT_EQ(days.front(), (ProgressTally::Day{Dec1, 1, 0}));
    EXPECT_EQ(days[5], (ProgressTally::Day{Dec1.addDays(5), 1, 1}));
    EXPECT_EQ(days.back(), (ProgressTally::Day{Dec1.addDays(13), 0, 0}));
    int finds = 0;
    for (const ProgressTally::Day &day : days)
        finds += day.firstTry + day.afterHelp;
    EXPECT_EQ(finds, 3); // the one found on day 20 is outside the fortnight
}

} // namespace
