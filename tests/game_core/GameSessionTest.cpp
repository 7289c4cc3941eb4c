// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"
#include "BestDescent.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace game_core;

namespace {

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

void Descend(GameSession &session, const std::vector<Direction> &route)
{
    for (Direction d : route)
        session.StepDown(d);
}

// A route that misses the best sum of the puzzle in play.
std::vector<Direction> LosingRoute(const Puzzle &p)
{
    for (unsigned turns = 0; turns < (1U << p.RowCount); ++turns) {
        if (oracle::DescentSum(p.Cells, p.RowCount, turns) != p.BestSum)
            return oracle::Route(turns, p.RowCount);
    }
    return {};
}

Point Shifted(Point p, int dx, int dy)
{
    return {p.X + dx, p.Y + dy};
}

} // namespace

TEST(GameSession, StartsWithNoPuzzleNoArrowsAndNoRestart)
{
    const GameSession session;
    EXPECT_EQ(session.CurrentPhase(), Phase::NoPuzzle);
    EXPECT_EQ(session.Level(), 0);
    EXPECT_FALSE(session.Arrows().Shown);
    EXPECT_FALSE(session.RestartOffered());
    EXPECT_FALSE(session.CanStep());
    EXPECT_EQ(session.BestSumText(), "0");
    EXPECT_EQ(session.PathSumText(), "0");
}

TEST(GameSession, NewGameDealsAndShowsTheRedArrowsBelowTheSummit)
{
    GameSession session;
    const Change change = session.NewGame();
    EXPECT_EQ(change.Paint, BoardPaint::NewPuzzle);
    EXPECT_TRUE(change.BestSumChanged && change.PathSumChanged && change.ArrowsChanged);
    EXPECT_EQ(change.BlinkClock, ClockCommand::Start);
    EXPECT_EQ(change.RestartClock, ClockCommand::Stop);
    EXPECT_EQ(session.CurrentPhase(), Phase::Descending);
    EXPECT_EQ(session.BestSumText(), "37") << "the first puzzle of every run";
    EXPECT_EQ(session.Arrows(), (ArrowPlace{true, ArrowPair::Red, {352, 73}, {416, 73}}));
    EXPECT_FALSE(session.RestartOffered()) << "offered only from the first step on";
}

struct LevelCase
{
    int level;
    Point leftArrow;
    friend void PrintTo(const LevelCase &c, std::ostream *os) { *os << "level " << c.level; }
};

class ChoosingALevel : public testing::TestWithParam<LevelCase>
{
};

TEST_P(ChoosingALevel, DealsAtOnceAtThatLevel)
{
    const LevelCase &c = GetParam();
    GameSession session;
    session.NewGame();
    const Change change = session.ChooseLevel(c.level);
    EXPECT_TRUE(change.LevelChanged);
    EXPECT_EQ(change.Paint, BoardPaint::NewPuzzle);
    EXPECT_EQ(session.CurrentPuzzle().RowCount, LevelTable[c.level].RowCount);
    EXPECT_EQ(session.BestSumText(), ValueText(oracle::BestSum(session.CurrentPuzzle().Cells,
                                                               LevelTable[c.level].RowCount),
                                               LevelTable[c.level].Values));
    EXPECT_EQ(session.Arrows().Left, c.leftArrow);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChoosingALevel,
                         testing::Values(LevelCase{1, {359, 74}}, LevelCase{2, {352, 75}}));

TEST(GameSession, ChoosingTheLevelInPlayOrNoLevelChangesNothing)
{
    // Guards against re-picking the level in the selector throwing the descent away.
    GameSession session;
    session.NewGame();
    Descend(session, {R, R});
    const Puzzle before = session.CurrentPuzzle();
    for (int level : {0, -1, LevelCount}) {
        EXPECT_FALSE(session.ChooseLevel(level).Any()) << "level " << level;
        EXPECT_EQ(session.CurrentPuzzle().PathRow, 2);
        EXPECT_EQ(session.CurrentPuzzle().Cells, before.Cells);
    }
}

TEST(GameSession, EachStepAddsTheNumberReachedAndMovesTheArrowsBelowIt)
{
    GameSession session;
    session.NewGame();
    const Point start = session.Arrows().Left;
    struct Expected
    {
        Direction direction;
        int column;
        std::string sum;
        Point leftArrow;
    };
    // The first puzzle: 8, then 7, then 4 along right, right, left.
    const std::array<Expected, 3> steps{{
        {R, 1, "8", Shifted(start, 58, 79)},
        {R, 2, "15", Shifted(start, 116, 158)},
        {L, 2, "19", Shifted(start, 58, 237)},
    }};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Change change = session.StepDown(steps[k].direction);
        ASSERT_TRUE(change.Reached) << "step " << k;
        EXPECT_EQ(change.Reached->Column, steps[k].column);
        EXPECT_EQ(change.Reached->Row, static_cast<int>(k) + 1);
        EXPECT_EQ(change.RestartOfferedChanged, k == 0) << "step " << k;
        EXPECT_EQ(session.PathSumText(), steps[k].sum);
        EXPECT_EQ(session.Arrows().Left, steps[k].leftArrow);
        EXPECT_EQ(session.Arrows().Right.X - session.Arrows().Left.X, 64);
    }
    EXPECT_TRUE(session.RestartOffered());
}

struct OutcomeCase
{
    const char *name;
    std::function<std::vector<Direction>(const Puzzle &)> route;
    Outcome outcome;
    friend void PrintTo(const OutcomeCase &c, std::ostream *os) { *os << c.name; }
};

class ReachingTheBottom : public testing::TestWithParam<OutcomeCase>
{
};

TEST_P(ReachingTheBottom, ShowsTheOutcomeWithTheArrowsLeftWhereTheyWere)
{
    const OutcomeCase &c = GetParam();
    GameSession session;
    session.NewGame();
    std::vector<Direction> route = c.route(session.CurrentPuzzle());
    const Direction last = route.back();
    route.pop_back();
    Descend(session, route);
    const ArrowPlace before = session.Arrows();
    const Change change = session.StepDown(last);
    EXPECT_EQ(change.Finished, c.outcome);
    EXPECT_FALSE(change.ArrowsChanged);
    EXPECT_EQ(session.Arrows(), before);
    EXPECT_EQ(session.CurrentPhase(), Phase::OutcomeShown);
    EXPECT_FALSE(session.StepDown(L).Any()) << "no step past the bottom row";

    const Change closed = session.OutcomeClosed();
    EXPECT_EQ(session.CurrentPhase(), Phase::RestartPending);
    EXPECT_FALSE(session.Arrows().Shown);
    EXPECT_EQ(closed.BlinkClock, ClockCommand::Stop);
    EXPECT_EQ(closed.RestartClock, ClockCommand::Start);

    const std::string best = session.BestSumText();
    const Change restarted = session.RestartDue();
    EXPECT_EQ(restarted.Paint, BoardPaint::Restart);
    EXPECT_EQ(session.CurrentPhase(), Phase::Descending);
    EXPECT_EQ(session.Arrows(), (ArrowPlace{true, ArrowPair::Red, {352, 73}, {416, 73}}));
    EXPECT_EQ(session.PathSumText(), "0");
    EXPECT_EQ(session.BestSumText(), best) << "the same puzzle comes back";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ReachingTheBottom,
    testing::Values(OutcomeCase{"best descent", oracle::BestRoute, Outcome::Won},
                    OutcomeCase{"another descent", LosingRoute, Outcome::Lost}),
    [](const testing::TestParamInfo<OutcomeCase> &param) {
        return param.param.outcome == Outcome::Won ? "Won" : "Lost";
    });

TEST(GameSession, BlinkingSwapsThePairsOnlyWhileTheArrowsAreShown)
{
    GameSession session;
    EXPECT_FALSE(session.BlinkDue().Any()) << "no puzzle yet";
    session.NewGame();
    EXPECT_TRUE(session.BlinkDue().ArrowsChanged);
    EXPECT_EQ(session.Arrows().Pair, ArrowPair::Blue);
    session.BlinkDue();
    EXPECT_EQ(session.Arrows().Pair, ArrowPair::Red);
    Descend(session, oracle::BestRoute(session.CurrentPuzzle()));
    EXPECT_TRUE(session.BlinkDue().ArrowsChanged) << "they blink behind the outcome";
    session.OutcomeClosed();
    EXPECT_FALSE(session.BlinkDue().Any()) << "hidden while the restart is pending";
}

TEST(GameSession, RestartSendsTheSkierBackToTheSummitOfTheSamePuzzle)
{
    GameSession session;
    EXPECT_FALSE(session.RestartDescent().Any()) << "nothing to restart yet";
    session.NewGame();
    Descend(session, {R, L, R});
    const Grid cells = session.CurrentPuzzle().Cells;
    const Change change = session.RestartDescent();
    EXPECT_EQ(change.Paint, BoardPaint::Restart);
    EXPECT_EQ(change.BlinkClock, ClockCommand::Start);
    EXPECT_EQ(session.CurrentPuzzle().PathRow, 0);
    EXPECT_EQ(session.CurrentPuzzle().Cells, cells);
    EXPECT_EQ(session.PathSumText(), "0");
    EXPECT_TRUE(session.RestartOffered()) << "once offered, it stays";
}

TEST(GameSession, RulesClosedRestartsShortlyOnlyWhenAPuzzleIsDealt)
{
    GameSession session;
    EXPECT_FALSE(session.RulesClosed().Any());
    EXPECT_FALSE(session.RestartIsPending());
    session.NewGame();
    Descend(session, {R});
    EXPECT_EQ(session.RulesClosed().RestartClock, ClockCommand::Start);
    EXPECT_TRUE(session.RestartIsPending());
    EXPECT_TRUE(session.CanStep()) << "the arrows stay while the restart is on its way";
    EXPECT_EQ(session.RestartDue().Paint, BoardPaint::Restart);
    EXPECT_FALSE(session.RestartIsPending());
    EXPECT_FALSE(session.RestartDue().Any()) << "one restart per closing";
}

// What the player does while a restart is pending.
enum class Closed { Outcome, Rules };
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

TEST_P(WhileARestartIsPending, WhatThePlayerDidIsNotUndoneByTheClock)
{
    // Guards against the delayed restart wiping out a new deal, a restart, a
    // level change or a step taken in the meantime, or ticking after quitting.
    const PendingCase &c = GetParam();
    GameSession session;
    session.NewGame();
    if (c.closed == Closed::Outcome) {
        Descend(session, LosingRoute(session.CurrentPuzzle()));
        session.OutcomeClosed();
    } else {
        Descend(session, {R, R});
        session.RulesClosed();
    }
    ASSERT_TRUE(session.RestartIsPending());

    Change change;
    // Where the descent stands after the act: quitting leaves it as it was.
    int expectedRow = 0;
    switch (c.act) {
    case Act::NewGame:
        change = session.NewGame();
        break;
    case Act::Restart:
        change = session.RestartDescent();
        break;
    case Act::LevelChange:
        change = session.ChooseLevel(1);
        break;
    case Act::Step:
        change = session.StepDown(R);
        // After the outcome the arrows are gone: there is nothing to step with.
        expectedRow = 1;
        break;
    case Act::Quit:
        expectedRow = session.CurrentPuzzle().PathRow;
        change = session.Quit();
        break;
    }
    const bool stepIgnored = c.act == Act::Step && c.closed == Closed::Outcome;
    EXPECT_EQ(session.RestartIsPending(), stepIgnored);
    if (!stepIgnored) {
        EXPECT_EQ(change.RestartClock, ClockCommand::Stop);
    }
    if (c.act == Act::Quit) {
        EXPECT_EQ(change.BlinkClock, ClockCommand::Stop);
    }
    if (stepIgnored)
        return;
    const Puzzle before = session.CurrentPuzzle();
    EXPECT_FALSE(session.RestartDue().Any());
    EXPECT_EQ(session.CurrentPuzzle().PathRow, expectedRow);
    EXPECT_EQ(session.CurrentPuzzle().PathSum, before.PathSum);
    EXPECT_EQ(session.CurrentPuzzle().Cells, before.Cells);
}

INSTANTIATE_TEST_SUITE_P(Table, WhileARestartIsPending, [] {
    std::vector<PendingCase> cases;
    for (Closed closed : {Closed::Outcome, Closed::Rules})
        for (Act act : {Act::NewGame, Act::Restart, Act::LevelChange, Act::Step, Act::Quit})
            cases.push_back({closed, act});
    return testing::ValuesIn(cases);
}());

TEST(GameSession, AStepWhileTheRulesRestartIsPendingCountsFromTheSummit)
{
    GameSession session;
    session.NewGame();
    Descend(session, {R, R});
    session.RulesClosed();
    const Change change = session.StepDown(L);
    EXPECT_EQ(change.Paint, BoardPaint::Restart) << "the board is set back first";
    ASSERT_TRUE(change.Reached);
    EXPECT_EQ(change.Reached->Row, 1);
    EXPECT_EQ(session.PathSumText(), "1");
}

struct NothingToDoCase
{
    const char *name;
    std::function<void(GameSession &)> setUp;
};

class StepsWithNoArrowShown : public testing::TestWithParam<NothingToDoCase>
{
};

TEST_P(StepsWithNoArrowShown, ChangeNothing)
{
    GameSession session;
    GetParam().setUp(session);
    const Puzzle before = session.CurrentPuzzle();
    EXPECT_FALSE(session.CanStep());
    for (Direction d : {L, R})
        EXPECT_FALSE(session.StepDown(d).Any());
    EXPECT_EQ(session.CurrentPuzzle().PathRow, before.PathRow);
    EXPECT_EQ(session.CurrentPuzzle().PathSum, before.PathSum);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, StepsWithNoArrowShown,
    testing::Values(NothingToDoCase{"NoPuzzle", [](GameSession &) {}},
                    NothingToDoCase{"OutcomeShown",
                                    [](GameSession &s) {
                                        s.NewGame();
                                        Descend(s, oracle::BestRoute(s.CurrentPuzzle()));
                                    }},
                    NothingToDoCase{"RestartPending",
                                    [](GameSession &s) {
                                        s.NewGame();
                                        Descend(s, oracle::BestRoute(s.CurrentPuzzle()));
                                        s.OutcomeClosed();
                                    }}),
    [](const testing::TestParamInfo<NothingToDoCase> &param) { return param.param.name; });

TEST(GameSession, ExpertSumsAreWrittenInTenths)
{
    GameSession session;
    session.ChooseLevel(2);
    session.StepDown(R);
    EXPECT_EQ(session.CellText(1, 1), "2,2");
    EXPECT_EQ(session.PathSumText(), "2,2");
}
