// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"
#include "BestDescent.h"
#include "Descending.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace game_core;

namespace {

using descending::Descend;
using descending::L;
using descending::R;

// A route that misses the best sum of the puzzle in play.
std::vector<Direction> LosingRoute(const Puzzle &p)
{
    // Tries the route numbers in turn, 64 of them when rowCount is 6, and stops at the first whose
    // sum is not the best.
    for (unsigned turns = 0; turns < (1U << p.rowCount); ++turns) {
        if (oracle::DescentSum(p.cells, p.rowCount, turns) != p.bestSum)
            return oracle::Route(turns, p.rowCount);
    }
    // Reached only if every route ties for the best. Tests that go on to the outcome need a real
    // route, not this empty one.
    return {};
}

Point Shifted(Point p, int dx, int dy)
{
    return {p.x + dx, p.y + dy};
}

} // namespace

// The session is const, so these are the values it is built with, before any call could change
// them.
TEST(GameSession, StartsWithNoPuzzleNoArrowsAndNoRestart)
{
    const GameSession session;
    EXPECT_EQ(session.currentPhase(), Phase::NoPuzzle);
    EXPECT_EQ(session.level(), 0);
    EXPECT_FALSE(session.arrows().shown);
    EXPECT_FALSE(session.restartOffered());
    EXPECT_FALSE(session.canStep());
    EXPECT_EQ(session.currentPuzzle().bestSum, 0);
    EXPECT_EQ(session.currentPuzzle().pathSum, 0);
}

TEST(GameSession, NewGameDealsAndShowsTheRedArrowsBelowTheSummit)
{
    GameSession session;
    const Change change = session.newGame();
    EXPECT_EQ(change.paint, BoardPaint::NewPuzzle);
    EXPECT_TRUE(change.bestSumChanged && change.pathSumChanged && change.arrowsChanged);
    // The arrows start blinking with the deal. The restart clock is stopped so that a restart
    // still pending from an earlier descent cannot strike the new puzzle.
    EXPECT_EQ(change.blinkClock, ClockCommand::Start);
    EXPECT_EQ(change.restartClock, ClockCommand::Stop);
    EXPECT_EQ(session.currentPhase(), Phase::Descending);
    EXPECT_EQ(session.currentPuzzle().bestSum, 37) << "the first puzzle of every run";
    // The two arrows stand 64 pixels apart at the same height, a distance the stepping test below
    // checks again after each move.
    EXPECT_EQ(session.arrows(), (ArrowPlace{true, ArrowPair::Red, {352, 73}, {416, 73}}));
    EXPECT_FALSE(session.restartOffered()) << "offered only from the first step on";
}

struct LevelCase
{
    int level;
    // The expected place for this level at the summit; it differs between the two levels tested.
    Point leftArrow;
    friend void PrintTo(const LevelCase &c, std::ostream *os) { *os << "level " << c.level; }
};

class ChoosingALevel : public testing::TestWithParam<LevelCase>
{
};

// A puzzle is dealt at level 0 first, so this checks a change of level in the middle of play and
// not just a first deal.
TEST_P(ChoosingALevel, DealsAtOnceAtThatLevel)
{
    const LevelCase &c = GetParam();
    GameSession session;
    session.newGame();
    const Change change = session.chooseLevel(c.level);
    EXPECT_TRUE(change.levelChanged);
    EXPECT_EQ(change.paint, BoardPaint::NewPuzzle);
    EXPECT_EQ(session.currentPuzzle().rowCount, LevelTable[c.level].rowCount);
    // The session's best sum is compared with one worked out separately by the oracle, so the test
    // needs no fixed number for each level.
    EXPECT_EQ(session.currentPuzzle().bestSum,
              oracle::BestSum(session.currentPuzzle().cells, LevelTable[c.level].rowCount));
    EXPECT_EQ(session.values(), LevelTable[c.level].values);
    EXPECT_EQ(session.arrows().left, c.leftArrow);
}

// Level 0 is left out because a session starts there, and choosing the level in play changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Levels, ChoosingALevel,
                         testing::Values(LevelCase{1, {359, 74}}, LevelCase{2, {352, 75}}));

TEST(GameSession, ChoosingTheLevelInPlayOrNoLevelChangesNothing)
{
    // Guards against re-picking the level in the selector throwing the descent away.
    GameSession session;
    session.newGame();
    Descend(session, {R, R});
    const Puzzle before = session.currentPuzzle();
    // 0 is the level in play; -1 and LevelCount are the nearest numbers outside the valid range on
    // either side.
    for (int level : {0, -1, LevelCount}) {
        EXPECT_FALSE(session.chooseLevel(level).any()) << "level " << level;
        EXPECT_EQ(session.currentPuzzle().pathRow, 2);
        EXPECT_EQ(session.currentPuzzle().cells, before.cells);
    }
}

// A left step keeps the column and a right step adds one, while the row always grows by one. The
// arrows follow by 58 pixels sideways and 79 down: after right, right, left they are at 58 + 58 -
// 58 = 58 across and 3 × 79 = 237 down.
TEST(GameSession, EachStepAddsTheNumberReachedAndMovesTheArrowsBelowIt)
{
    GameSession session;
    session.newGame();
    const Point start = session.arrows().left;
    struct Expected
    {
        Direction direction;
        int column;
        Value sum;
        Point leftArrow;
    };
    // The first puzzle: 8, then 7, then 4 along right, right, left.
    const std::array<Expected, 3> steps{{
        {R, 1, 8, Shifted(start, 58, 79)},
        {R, 2, 15, Shifted(start, 116, 158)},
        {L, 2, 19, Shifted(start, 58, 237)},
    }};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Change change = session.stepDown(steps[k].direction);
        // Must stop the test when nothing was reached, because the next lines read the cell.
        ASSERT_TRUE(change.reached) << "step " << k;
        EXPECT_EQ(change.reached->column, steps[k].column);
        EXPECT_EQ(change.reached->row, static_cast<int>(k) + 1);
        // The offer to restart appears with the first step and then stays, so only that step
        // reports a change.
        EXPECT_EQ(change.restartOfferedChanged, k == 0) << "step " << k;
        EXPECT_EQ(session.currentPuzzle().pathSum, steps[k].sum);
        EXPECT_EQ(session.arrows().left, steps[k].leftArrow);
        EXPECT_EQ(session.arrows().right.x - session.arrows().left.x, 64);
    }
    EXPECT_TRUE(session.restartOffered());
}

struct OutcomeCase
{
    const char *name;
    // A function and not a fixed list, since the route depends on numbers that exist only once the
    // test has dealt its puzzle.
    std::function<std::vector<Direction>(const Puzzle &)> route;
    Outcome outcome;
    friend void PrintTo(const OutcomeCase &c, std::ostream *os) { *os << c.name; }
};

class ReachingTheBottom : public testing::TestWithParam<OutcomeCase>
{
};

// Follows a whole round: last step, outcome shown, outcome closed, restart due, and back at the
// summit. The final step is held back so that the arrows can be read just before it. The route
// must not be empty, as its last element is taken off.
TEST_P(ReachingTheBottom, ShowsTheOutcomeWithTheArrowsLeftWhereTheyWere)
{
    const OutcomeCase &c = GetParam();
    GameSession session;
    session.newGame();
    std::vector<Direction> route = c.route(session.currentPuzzle());
    const Direction last = route.back();
    route.pop_back();
    Descend(session, route);
    const ArrowPlace before = session.arrows();
    const Change change = session.stepDown(last);
    EXPECT_EQ(change.finished, c.outcome);
    // The last step leaves the arrows beside the row above, since there is no further row for them
    // to point to.
    EXPECT_FALSE(change.arrowsChanged);
    EXPECT_EQ(session.arrows(), before);
    EXPECT_EQ(session.currentPhase(), Phase::OutcomeShown);
    EXPECT_FALSE(session.stepDown(L).any()) << "no step past the bottom row";

    // Closing the outcome does not restart at once. It hides the arrows and starts the clock, and
    // the board is set back only when restartDue is called.
    const Change closed = session.outcomeClosed();
    EXPECT_EQ(session.currentPhase(), Phase::RestartPending);
    EXPECT_FALSE(session.arrows().shown);
    EXPECT_EQ(closed.blinkClock, ClockCommand::Stop);
    EXPECT_EQ(closed.restartClock, ClockCommand::Start);

    // Read before the restart, to tell the same puzzle coming back from a new one being dealt.
    const Value best = session.currentPuzzle().bestSum;
    const Change restarted = session.restartDue();
    EXPECT_EQ(restarted.paint, BoardPaint::Restart);
    EXPECT_EQ(session.currentPhase(), Phase::Descending);
    EXPECT_EQ(session.arrows(), (ArrowPlace{true, ArrowPair::Red, {352, 73}, {416, 73}}));
    EXPECT_EQ(session.currentPuzzle().pathSum, 0);
    EXPECT_EQ(session.currentPuzzle().bestSum, best) << "the same puzzle comes back";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ReachingTheBottom,
    testing::Values(OutcomeCase{"best descent", oracle::BestRoute, Outcome::Won},
                    OutcomeCase{"another descent", LosingRoute, Outcome::Lost}),
    [](const testing::TestParamInfo<OutcomeCase> &param) {
        // The names come from the outcome because those in the cases contain spaces, which
        // GoogleTest does not accept in a test name.
        return param.param.outcome == Outcome::Won ? "Won" : "Lost";
    });

// Walks through the phases in order: nothing to blink before a deal, red and blue in turn during
// the descent, still blinking behind the outcome, and still again once it is closed.
TEST(GameSession, BlinkingSwapsThePairsOnlyWhileTheArrowsAreShown)
{
    GameSession session;
    EXPECT_FALSE(session.blinkDue().any()) << "no puzzle yet";
    session.newGame();
    EXPECT_TRUE(session.blinkDue().arrowsChanged);
    EXPECT_EQ(session.arrows().pair, ArrowPair::Blue);
    session.blinkDue();
    EXPECT_EQ(session.arrows().pair, ArrowPair::Red);
    Descend(session, oracle::BestRoute(session.currentPuzzle()));
    EXPECT_TRUE(session.blinkDue().arrowsChanged) << "they blink behind the outcome";
    session.outcomeClosed();
    EXPECT_FALSE(session.blinkDue().any()) << "hidden while the restart is pending";
}

// Here the player restarts in mid-descent, so there is no outcome and no delay: the board is set
// back within the call. The numbers are copied first to show that no new puzzle was dealt.
TEST(GameSession, RestartSendsTheSkierBackToTheSummitOfTheSamePuzzle)
{
    GameSession session;
    EXPECT_FALSE(session.restartDescent().any()) << "nothing to restart yet";
    session.newGame();
    Descend(session, {R, L, R});
    const Grid cells = session.currentPuzzle().cells;
    const Change change = session.restartDescent();
    EXPECT_EQ(change.paint, BoardPaint::Restart);
    EXPECT_EQ(change.blinkClock, ClockCommand::Start);
    EXPECT_EQ(session.currentPuzzle().pathRow, 0);
    EXPECT_EQ(session.currentPuzzle().cells, cells);
    EXPECT_EQ(session.currentPuzzle().pathSum, 0);
    EXPECT_TRUE(session.restartOffered()) << "once offered, it stays";
}

// Unlike closing the outcome, closing the rules leaves the arrows up, so the player can still step
// before the clock runs out. A second restartDue finds nothing pending and does nothing.
TEST(GameSession, RulesClosedRestartsShortlyOnlyWhenAPuzzleIsDealt)
{
    GameSession session;
    EXPECT_FALSE(session.rulesClosed().any());
    EXPECT_FALSE(session.restartIsPending());
    session.newGame();
    Descend(session, {R});
    EXPECT_EQ(session.rulesClosed().restartClock, ClockCommand::Start);
    EXPECT_TRUE(session.restartIsPending());
    EXPECT_TRUE(session.canStep()) << "the arrows stay while the restart is on its way";
    EXPECT_EQ(session.restartDue().paint, BoardPaint::Restart);
    EXPECT_FALSE(session.restartIsPending());
    EXPECT_FALSE(session.restartDue().any()) << "one restart per closing";
}

// What the player does while a restart is pending.
enum class Closed { Outcome, Rules };
// The order shows in failure messages, which print the act as a number: 0 is NewGame and 4 is
// Quit.
enum class Act { NewGame, Restart, LevelChange, Step, Quit };

struct PendingCase
{
    Closed closed;
    Act act;
    friend void PrintTo(const PendingCase &c, std::ostream *os)
    {
        *os << (c.closed == Closed::Outcome ? "outcome" : "rules") << " closed, then act "
            << static_cast<int>(c.act);
    }
};

class WhileARestartIsPending : public testing::TestWithParam<PendingCase>
{
};

// Brings the session to a pending restart in one of two ways, lets the player act, then fires the
// clock as if it had come late. That late call must leave the descent as the act left it.
TEST_P(WhileARestartIsPending, WhatThePlayerDidIsNotUndoneByTheClock)
{
    // Guards against the delayed restart wiping out a new deal, a restart, a
    // level change or a step taken in the meantime, or ticking after quitting.
    const PendingCase &c = GetParam();
    GameSession session;
    session.newGame();
    if (c.closed == Closed::Outcome) {
        Descend(session, LosingRoute(session.currentPuzzle()));
        session.outcomeClosed();
    } else {
        // Two steps put the skier on row 2, so a descent left alone can be told from one set back
        // to the summit.
        Descend(session, {R, R});
        session.rulesClosed();
    }
    ASSERT_TRUE(session.restartIsPending());

    Change change;
    // Where the descent stands after the act: quitting leaves it as it was.
    int expectedRow = 0;
    switch (c.act) {
    case Act::NewGame:
        change = session.newGame();
        break;
    case Act::Restart:
        change = session.restartDescent();
        break;
    case Act::LevelChange:
        change = session.chooseLevel(1);
        break;
    case Act::Step:
        // After the rules were closed this step first sets the board back, so it ends on row 1 and
        // not on row 3.
        change = session.stepDown(R);
        // After the outcome the arrows are gone: there is nothing to step with.
        expectedRow = 1;
        break;
    case Act::Quit:
        // Read before quitting, because the row depends on which window was closed: the bottom row
        // after an outcome, row 2 after the rules.
        expectedRow = session.currentPuzzle().pathRow;
        change = session.quit();
        break;
    }
    // The one pair in which the act does nothing: with the outcome closed there are no arrows, so
    // the step is refused and the restart stays pending.
    const bool stepIgnored = c.act == Act::Step && c.closed == Closed::Outcome;
    EXPECT_EQ(session.restartIsPending(), stepIgnored);
    if (!stepIgnored) {
        EXPECT_EQ(change.restartClock, ClockCommand::Stop);
    }
    if (c.act == Act::Quit) {
        EXPECT_EQ(change.blinkClock, ClockCommand::Stop);
    }
    // The restart is still to come here and would rightly set the board back, so the checks on a
    // late clock do not apply.
    if (stepIgnored)
        return;
    const Puzzle before = session.currentPuzzle();
    // The clock may already have fired when it is told to stop, so the session itself has to turn
    // the late call away.
    EXPECT_FALSE(session.restartDue().any());
    EXPECT_EQ(session.currentPuzzle().pathRow, expectedRow);
    EXPECT_EQ(session.currentPuzzle().pathSum, before.pathSum);
    EXPECT_EQ(session.currentPuzzle().cells, before.cells);
}

// Pairs both windows with all five acts, ten cases in all. The lambda is called on the spot, and
// ValuesIn keeps its own copy of the list, so the local vector may go.
INSTANTIATE_TEST_SUITE_P(Table, WhileARestartIsPending, [] {
    std::vector<PendingCase> cases;
    for (Closed closed : {Closed::Outcome, Closed::Rules})
        for (Act act : {Act::NewGame, Act::Restart, Act::LevelChange, Act::Step, Act::Quit})
            cases.push_back({closed, act});
    return testing::ValuesIn(cases);
}());

// The sum shows where the step was counted from. Left from the summit gives 1, whereas the same
// step taken on from right, right would give 19, as in the stepping test above.
TEST(GameSession, AStepWhileTheRulesRestartIsPendingCountsFromTheSummit)
{
    GameSession session;
    session.newGame();
    Descend(session, {R, R});
    session.rulesClosed();
    const Change change = session.stepDown(L);
    EXPECT_EQ(change.paint, BoardPaint::Restart) << "the board is set back first";
    ASSERT_TRUE(change.reached);
    EXPECT_EQ(change.reached->row, 1);
    EXPECT_EQ(session.currentPuzzle().pathSum, 1);
}

struct NothingToDoCase
{
    const char *name;
    // Brings a new session to a phase in which no arrow is shown.
    std::function<void(GameSession &)> setUp;
};

class StepsWithNoArrowShown : public testing::TestWithParam<NothingToDoCase>
{
};

// Both directions are tried, and the row and sum are compared as well, in case a step changed the
// puzzle without reporting it.
TEST_P(StepsWithNoArrowShown, ChangeNothing)
{
    GameSession session;
    GetParam().setUp(session);
    const Puzzle before = session.currentPuzzle();
    EXPECT_FALSE(session.canStep());
    for (Direction d : {L, R})
        EXPECT_FALSE(session.stepDown(d).any());
    EXPECT_EQ(session.currentPuzzle().pathRow, before.pathRow);
    EXPECT_EQ(session.currentPuzzle().pathSum, before.pathSum);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, StepsWithNoArrowShown,
    testing::Values(NothingToDoCase{"NoPuzzle", [](GameSession &) {}},
                    NothingToDoCase{"OutcomeShown",
                                    [](GameSession &s) {
                                        s.newGame();
                                        Descend(s, oracle::BestRoute(s.currentPuzzle()));
                                    }},
                    NothingToDoCase{"RestartPending",
                                    [](GameSession &s) {
                                        s.newGame();
                                        Descend(s, oracle::BestRoute(s.currentPuzzle()));
                                        s.outcomeClosed();
                                    }}),
    [](const testing::TestParamInfo<NothingToDoCase> &param) { return param.param.name; });

// Sums at this level are whole numbers of tenths: 22 stands for 2.2. After one step the sum is
// simply the number on the disc reached. No newGame is needed, since choosing the level deals.
TEST(GameSession, ExpertSumsAreKeptInTenths)
{
    GameSession session;
    session.chooseLevel(2);
    session.stepDown(R);
    EXPECT_EQ(session.values(), ValueKind::Tenths);
    EXPECT_EQ(session.currentPuzzle().cells[1][1], 22);
    EXPECT_EQ(session.currentPuzzle().pathSum, 22);
}

// What the session has been through before a disc is chosen.
enum class Before { Nothing, Dealt, RulesClosed, OutcomeShown, OutcomeClosed };

struct ReachCase
{
    const char *name;
    Before before;
    // Steps taken before the question is asked. The outcome cases leave it empty, because a full
    // losing route is then walked from the summit.
    std::vector<Direction> route;
    Cell disc;
    // Empty when the disc cannot be reached in one step.
    std::optional<Direction> direction;
    friend void PrintTo(const ReachCase &c, std::ostream *os) { *os << c.name; }
};

class ReachingADisc : public testing::TestWithParam<ReachCase>
{
};

// Asks the same question twice, by column and row and then by a tap at pixel level, so the two
// ways cannot drift apart.
TEST_P(ReachingADisc, OnlyTheTwoTheArrowsPointToAndOnlyWhileTheyAreShown)
{
    const ReachCase &c = GetParam();
    GameSession session;
    if (c.before != Before::Nothing)
        session.newGame();
    Descend(session, c.route);
    if (c.before == Before::OutcomeShown || c.before == Before::OutcomeClosed)
        Descend(session, LosingRoute(session.currentPuzzle()));
    if (c.before == Before::OutcomeClosed)
        session.outcomeClosed();
    // Comes after the route, since a step taken after the rules were closed would itself use up
    // the pending restart.
    if (c.before == Before::RulesClosed)
        session.rulesClosed();
    EXPECT_EQ(session.directionTo(c.disc.column, c.disc.row), c.direction);

    // A tap anywhere on that disc agrees; one that slips off it does not.
    const Box face = newPuzzleBox(session.geometry(), c.disc.column, c.disc.row);
    const Box disc = discBox(session.geometry(), c.disc.column, c.disc.row);
    const Point middle{face.left + 15, face.top + 15};
    EXPECT_EQ(session.directionOfTap(middle, {face.right - 1, face.bottom - 1}), c.direction);
    // The right edge of a box is not part of it, so disc.right is the first pixel outside. The
    // press was good, but the release off the disc cancels it.
    EXPECT_EQ(session.directionOfTap(middle, {disc.right, middle.y}), std::nullopt);
}

// From column c and row r the two discs in reach are c and c + 1 on row r + 1. After one right
// step the skier is at {1, 1}, so {1, 2} is left and {2, 2} is right. With the rules restart
// pending {1, 2} gives nothing, as the next step would start from the summit.
INSTANTIATE_TEST_SUITE_P(
    Table, ReachingADisc,
    testing::Values(
        ReachCase{"SummitDownLeft", Before::Dealt, {}, {0, 1}, L},
        ReachCase{"SummitDownRight", Before::Dealt, {}, {1, 1}, R},
        ReachCase{"TwoRowsDown", Before::Dealt, {}, {1, 2}, std::nullopt},
        ReachCase{"AfterARightStepDownLeft", Before::Dealt, {R}, {1, 2}, L},
        ReachCase{"AfterARightStepDownRight", Before::Dealt, {R}, {2, 2}, R},
        ReachCase{"TheSkiersOwnDisc", Before::Dealt, {R}, {1, 1}, std::nullopt},
        ReachCase{"ItsNeighbour", Before::Dealt, {R}, {0, 1}, std::nullopt},
        ReachCase{"TwoColumnsAway", Before::Dealt, {R, R}, {0, 3}, std::nullopt},
        ReachCase{"OneColumnLeftOfReach", Before::Dealt, {R, R}, {1, 3}, std::nullopt},
        ReachCase{"OneColumnRightOfReach", Before::Dealt, {L}, {2, 2}, std::nullopt},
        ReachCase{"AboveTheSkier", Before::Dealt, {L, L}, {0, 1}, std::nullopt},
        ReachCase{"TheLastRowDownRight", Before::Dealt, {R, R, L, L, R}, {4, 6}, R},
        ReachCase{"BeforeADeal", Before::Nothing, {}, {0, 1}, std::nullopt},
        ReachCase{"WhileTheRulesRestartIsPending", Before::RulesClosed, {R}, {1, 2}, std::nullopt},
        ReachCase{"WithTheOutcomeShown", Before::OutcomeShown, {}, {0, 1}, std::nullopt},
        ReachCase{"AfterTheOutcomeClosed", Before::OutcomeClosed, {}, {0, 1}, std::nullopt}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(GameSession, ATapReachesTheDiscsAtTheNineRowLevelsPlaces)
{
    GameSession session;
    session.chooseLevel(1);
    const Box left = newPuzzleBox(session.geometry(), 0, 1);
    const Box right = newPuzzleBox(session.geometry(), 1, 1);
    // Press and release may differ as long as both fall on the same disc: here the finger slides
    // by three pixels and still steps left.
    EXPECT_EQ(session.directionOfTap({left.left, left.top}, {left.left + 3, left.top + 3}), L);
    EXPECT_EQ(session.directionOfTap({right.left, right.top}, {right.left, right.top}), R);
    // Pressed on one reachable disc and released on the other: neither.
    EXPECT_EQ(session.directionOfTap({left.left, left.top}, {right.left, right.top}), std::nullopt);
}
