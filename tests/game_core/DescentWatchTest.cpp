// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescentWatch.h"
#include "BestDescent.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace game_core;

namespace {

// A small script language for the table below. Best, Worst and HalfWay take several steps each;
// the others stand for one action of the player.
enum class Op {
    Deal,
    NextLevel,
    Best,
    Worst,
    Hint,
    Restart,
    CloseOutcome,
    HelpOn,
    HalfWay,
    Method
};

// What each finished descent is kept as, in the order they finished.
struct Kept
{
    // The order of the fields matters, as the table fills them by position: {1, 4, false, 0,
    // false, false, 9} is a loss at level 1 on the fourth deal, in nine seconds.
    int level;
    // Counts deals from 1 and does not start again when the level changes.
    int place;
    bool won;
    int hints;
    bool bestWay;
    bool method;
    int seconds;
};

struct Case
{
    const char *what;
    std::vector<Op> ops;
    std::vector<Kept> kept;
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.what; }
};

// Gives the first route whose sum falls short of the best, which need not be the lowest of all.
// The search has no upper limit, so the puzzle must have at least one such route.
std::vector<Direction> worstRoute(const Puzzle &puzzle)
{
    const Value best = oracle::BestSum(puzzle.cells, puzzle.rowCount);
    for (unsigned turns = 0;; ++turns)
        if (oracle::DescentSum(puzzle.cells, puzzle.rowCount, turns) < best)
            return oracle::Route(turns, puzzle.rowCount);
}

// Each operation takes one second of the clock; a descent takes one a step.
Change run(GameSession &session, Op op, DescentWatch &watch, DescentWatch::Clock::time_point &now,
           std::vector<FinishedDescent> &finished)
{
    // The clock moves before the watch is told, so the first change of a test is seen at second 1.
    // The session has already changed by then, because the change is the argument.
    const auto observe = [&](const Change &change) {
        now += std::chrono::seconds(1);
        if (auto f = watch.observe(session, change, now))
            finished.push_back(*f);
        return change;
    };
    // The step limit lets HalfWay walk just the start of a full route.
    const auto descend = [&](const std::vector<Direction> &route, std::size_t steps) {
        for (std::size_t i = 0; i < steps; ++i)
            observe(session.stepDown(route[i]));
    };
    const Puzzle &puzzle = session.currentPuzzle();
    switch (op) {
    case Op::Deal:
        return observe(session.newGame());
    case Op::NextLevel:
        return observe(session.chooseLevel(session.level() + 1));
    case Op::Best:
        descend(oracle::BestRoute(puzzle), oracle::BestRoute(puzzle).size());
        break;
    case Op::Worst:
        descend(worstRoute(puzzle), worstRoute(puzzle).size());
        break;
    case Op::HalfWay:
        descend(worstRoute(puzzle), 2);
        break;
    case Op::Hint:
        return observe(session.askHint());
    case Op::Restart:
        return observe(session.restartDescent());
    case Op::CloseOutcome:
        // Two changes and so two seconds: closing leaves a restart pending, and restartDue carries
        // it out. The next descent is timed from the second one.
        observe(session.outcomeClosed());
        return observe(session.restartDue());
    case Op::HelpOn:
        return observe(session.setHelp(true));
    case Op::Method:
        return observe(session.advanceMethod());
    }
    return {};
}

using enum Op;

// The seconds run from the deal or restart to the last step. With {HelpOn, Deal, Hint, Hint, Best}
// the deal comes at second 2, the hints at 3 and 4 and the six steps at 5 to 10, which gives 8. At
// the next level a descent has nine steps, hence the 9.
const Case Cases[] = {
    {"a win at once", {Deal, Best}, {{0, 1, true, 0, false, false, 6}}},
    {"a loss, then a win on the same puzzle",
     {Deal, Worst, CloseOutcome, Best},
     {{0, 1, false, 0, false, false, 6}, {0, 1, true, 0, false, false, 6}}},
    {"hints asked are counted for their descent only",
     {HelpOn, Deal, Hint, Hint, Best, CloseOutcome, Best},
     {{0, 1, true, 2, false, false, 8}, {0, 1, true, 0, false, false, 6}}},
    {"after a loss with help, the next descent has the best way",
     {HelpOn, Deal, Worst, CloseOutcome, Best},
     {{0, 1, false, 0, false, false, 6}, {0, 1, true, 0, true, false, 6}}},
    {"help turned on after a loss shows the best way too",
     {Deal, Worst, CloseOutcome, HelpOn, Best},
     {{0, 1, false, 0, false, false, 6}, {0, 1, true, 0, true, false, 7}}},
    {"a descent left half-way is not kept, and time starts at the restart",
     {Deal, HalfWay, Restart, Best},
     {{0, 1, true, 0, false, false, 6}}},
    {"each deal is the next place, at any level",
     {Deal, Best, Deal, Deal, NextLevel, Worst},
     {{0, 1, true, 0, false, false, 6}, {1, 4, false, 0, false, false, 9}}},
    {"the method shown during a descent is kept with it; its first step took it away",
     {HelpOn, Deal, Method, Best, CloseOutcome, Best},
     {{0, 1, true, 0, false, true, 7}, {0, 1, true, 0, false, false, 6}}},
    {"the method shown after a descent belongs to the next one",
     {HelpOn, Deal, Worst, Method, CloseOutcome, Best},
     {{0, 1, false, 0, false, false, 6}, {0, 1, true, 0, true, true, 6}}},
};

class DescentWatchTest : public testing::TestWithParam<Case>
{
};

// One session and one watch live through the whole script, so what a descent leaves behind can
// show up in the next one.
TEST_P(DescentWatchTest, TellsEachDescentThatReachesTheBottom)
{
    GameSession session;
    DescentWatch watch;
    DescentWatch::Clock::time_point now{};
    std::vector<FinishedDescent> finished;
    for (Op op : GetParam().ops)
        run(session, op, watch, now, finished);
    // This has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(finished.size(), GetParam().kept.size());
    for (std::size_t i = 0; i < finished.size(); ++i) {
        const Kept &kept = GetParam().kept[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(finished[i].level, kept.level);
        EXPECT_EQ(finished[i].place, kept.place);
        // Puzzles dealt by newGame or chooseLevel carry no code; the test at the end covers those
        // that do.
        EXPECT_FALSE(finished[i].code);
        EXPECT_EQ(finished[i].won, kept.won);
        // Winning is checked against the sums as well, so the flag and the numbers cannot
        // disagree.
        EXPECT_EQ(finished[i].won, finished[i].sum == finished[i].bestSum);
        EXPECT_EQ(finished[i].hintsAsked, kept.hints);
        EXPECT_EQ(finished[i].bestWayShown, kept.bestWay);
        EXPECT_EQ(finished[i].methodShown, kept.method);
        EXPECT_EQ(finished[i].taken, std::chrono::seconds(kept.seconds));
    }
}

INSTANTIATE_TEST_SUITE_P(Descents, DescentWatchTest, testing::ValuesIn(Cases));

// The same moment is passed throughout, as the time taken is not looked at here. Each step
// overwrites the result, so what is checked is the answer to the last step, the one that reaches
// the bottom.
TEST(DescentWatch, FreshPuzzlesAreKeptByTheirCode)
{
    GameSession session;
    DescentWatch watch;
    const PuzzleCode code{1, 123456789};
    Change change = session.startWith(code);
    std::optional<FinishedDescent> finished = watch.observe(session, change, {});
    for (Direction d : oracle::BestRoute(session.currentPuzzle()))
        finished = watch.observe(session, session.stepDown(d), {});
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->code, code);
    EXPECT_EQ(finished->level, 1);
}

} // namespace
