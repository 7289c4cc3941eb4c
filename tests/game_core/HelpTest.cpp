// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestDescent.h"
#include "Descending.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

using namespace game_core;

namespace {

using descending::Descend;
using descending::HelpedAt;
using descending::L;
using descending::R;

// The skier sent from the summit to place j of row r: j steps right, then left.
void GoTo(GameSession &session, int j, int r)
{
    // Starting afresh makes the result independent of where the skier stood. For j = 1 and r = 3
    // the steps are R, L, L, through column 1 of rows 1, 2 and 3. Callers keep 0 <= j <= r; with r
    // = 0 he stays at the summit.
    session.restartDescent();
    for (int k = 0; k < r; ++k)
        session.stepDown(k < j ? R : L);
}

// The first run's Débutant puzzle: row 1 is 1 8, row 2 is 2 3 7, row 3 is
// 3 2 4 4; best sum 37. The best sums from each disc down, by hand:
//   row 1: 27 37; row 2: 26 26 29; row 3: 24 23 22 22.
struct HintCase
{
    const char *where;
    std::vector<Direction> route;
    // The best sum of a descent that continues through the left disc, with that disc's own number
    // included: on the first puzzle, 1 + 26 = 27 from the summit.
    Value fromLeft;
    Value fromRight;
    BetterDisc better;
    friend void PrintTo(const HintCase &c, std::ostream *os) { *os << c.where; }
};

class HintsOnTheFirstPuzzle : public testing::TestWithParam<HintCase>
{
};

} // namespace

TEST_P(HintsOnTheFirstPuzzle, FirstTheSumsThenTheBetterDiscThenNothingMore)
{
    const HintCase &c = GetParam();
    GameSession session = HelpedAt(0);
    Descend(session, c.route);
    // Walking to a place must not give a hint by itself, or the two requests below would start
    // from the wrong stage.
    ASSERT_FALSE(session.hint().has_value()) << "none before one is asked for";

    Change change = session.askHint();
    EXPECT_TRUE(change.hintChanged);
    // The better disc is filled in from the first hint on; what the second one changes is the
    // level, which says how much has been given.
    EXPECT_EQ(session.hint(), (Hint{HintLevel::Sums, c.fromLeft, c.fromRight, c.better}));
    change = session.askHint();
    EXPECT_TRUE(change.hintChanged);
    EXPECT_EQ(session.hint(), (Hint{HintLevel::BetterDisc, c.fromLeft, c.fromRight, c.better}));
    change = session.askHint();
    EXPECT_EQ(change.hintWithheld, HintWithheld::BothGiven) << "a third one says there is no more";
    // Clears the one field expected to be set, so that any() then proves nothing else changed.
    // HintWithheld is part of what any() reports.
    change.hintWithheld = HintWithheld::No;
    EXPECT_FALSE(change.any()) << "never more than two hints for one place";
    EXPECT_EQ(session.hint()->level, HintLevel::BetterDisc);
}

// From the 8, the discs below are the 3 and the 7, worth 3 + 23 = 26 and 7 + 22 = 29, so right is
// better. Equal sums, as from the 1 (26 and 26), must give Both and not favour a side. The routes
// cover a left win, a right win and ties.
INSTANTIATE_TEST_SUITE_P(
    Places, HintsOnTheFirstPuzzle,
    testing::Values(HintCase{"summit", {}, 27, 37, BetterDisc::Right},
                    HintCase{"on the 1", {L}, 26, 26, BetterDisc::Both},
                    HintCase{"on the 8", {R}, 26, 29, BetterDisc::Right},
                    HintCase{"on the 2 of row 2", {L, L}, 24, 23, BetterDisc::Left},
                    HintCase{"on the 7 of row 2", {R, R}, 22, 22, BetterDisc::Both}));

// Every place of every puzzle of the table, against every way down from the
// two discs below it tried one by one.
TEST(Hints, EveryPlaceGivesTheBestSumsThroughBothDiscsBelowIt)
{
    // Remembers whether a tie turned up, so the test cannot pass without having tried the Both
    // branch.
    bool tieMet = false;
    for (int level = 0; level < LevelCount; ++level) {
        GameSession session = HelpedAt(level);
        // The session comes with a first puzzle, so newGame runs after a deal has been checked,
        // not before it.
        for (int deal = 0; deal < 12; ++deal, session.newGame()) {
            const Puzzle &p = session.currentPuzzle();
            for (int r = 0; r < p.rowCount; ++r) {
                for (int j = 0; j <= r; ++j) {
                    // Restarts the descent for each place, which also clears the hint of the
                    // previous place; otherwise the two requests below could be refused as already
                    // given.
                    GoTo(session, j, r);
                    session.askHint();
                    session.askHint();
                    // The discs below place (j, r) are columns j and j + 1 of row r + 1. The
                    // oracle's sums are found apart from the session's, so the two can disagree.
                    const Value left = oracle::BestFrom(p.cells, p.rowCount, j, r + 1);
                    const Value right = oracle::BestFrom(p.cells, p.rowCount, j + 1, r + 1);
                    const BetterDisc better = left == right  ? BetterDisc::Both
                                              : left > right ? BetterDisc::Left
                                                             : BetterDisc::Right;
                    // Fatal, because one wrong table would otherwise print a failure for a great
                    // many places.
                    ASSERT_EQ(session.hint(), (Hint{HintLevel::BetterDisc, left, right, better}))
                        << "level " << level << ", deal " << deal << ", place " << j << " of row "
                        << r;
                    tieMet |= better == BetterDisc::Both;
                }
            }
        }
    }
    EXPECT_TRUE(tieMet) << "the table has no place where both discs lead as far";
}

TEST(Hints, TheBestSumFromTheSummitIsTheBestSumShown)
{
    for (int level = 0; level < LevelCount; ++level) {
        const GameSession session = HelpedAt(level);
        const Puzzle &p = session.currentPuzzle();
        // Indexed by column, then row. The summit adds no number of its own, so its entry is the
        // larger of the two sums below it: 37 from 27 and 37 on the first puzzle.
        EXPECT_EQ(p.bestBelow[0][0], p.bestSum) << "level " << level;
        for (int j = 0; j <= p.rowCount; ++j)
            EXPECT_EQ(p.bestBelow[j][p.rowCount], p.cells[j][p.rowCount]);
    }
}

namespace {

// An operation, and whether a hint given just before it is still shown after it.
struct HintAfterCase
{
    const char *operation;
    // Returns the change of the operation so the test can check the announcement as well as the
    // session's state.
    std::function<Change(GameSession &)> run;
    bool hintKept;
    friend void PrintTo(const HintAfterCase &c, std::ostream *os) { *os << c.operation; }
};

class AHintGiven : public testing::TestWithParam<HintAfterCase>
{
};

} // namespace

TEST_P(AHintGiven, GoesWhenTheSkierLeavesHisPlaceOrHelpGoesOff)
{
    const HintAfterCase &c = GetParam();
    GameSession session = HelpedAt(0);
    // A step away from the summit first, so that a restart really moves the skier.
    Descend(session, {R});
    session.askHint();
    // Both hints are used up before the operation. A hint at the Sums level afterwards then proves
    // that the count began again.
    session.askHint();
    const Change change = c.run(session);
    EXPECT_EQ(session.hint().has_value(), c.hintKept);
    // Removal and announcement must agree: a hint that vanishes without hintChanged would leave
    // its tags on the screen, for a caller that repaints on that flag.
    EXPECT_EQ(change.hintChanged, !c.hintKept);
    if (!c.hintKept) {
        // Needed by the case that turned help off; the others already have it on and are left
        // unchanged.
        session.setHelp(true);
        ASSERT_TRUE(session.askHint().hintChanged);
        EXPECT_EQ(session.hint()->level, HintLevel::Sums) << "the next place starts afresh";
    }
}

// The two kept cases that name a setting pass the value already in force, help on and level 0, and
// must behave as if nothing was asked. A blink of the arrows moves no one, so the hint stays as
// well.
INSTANTIATE_TEST_SUITE_P(
    Operations, AHintGiven,
    testing::Values(
        HintAfterCase{"a step", [](GameSession &s) { return s.stepDown(L); }, false},
        HintAfterCase{"a restart", [](GameSession &s) { return s.restartDescent(); }, false},
        HintAfterCase{"a new puzzle", [](GameSession &s) { return s.newGame(); }, false},
        HintAfterCase{"another level", [](GameSession &s) { return s.chooseLevel(1); }, false},
        HintAfterCase{"help turned off", [](GameSession &s) { return s.setHelp(false); }, false},
        HintAfterCase{"help asked on again", [](GameSession &s) { return s.setHelp(true); }, true},
        HintAfterCase{"the arrows blinking", [](GameSession &s) { return s.blinkDue(); }, true},
        HintAfterCase{"the level in play chosen", [](GameSession &s) { return s.chooseLevel(0); },
                      true}));

namespace {

// Brings a new session into a state where a hint is refused without a word, in contrast to the
// refusals that carry a HintWithheld reason.
struct NoHintCase
{
    const char *when;
    std::function<void(GameSession &)> play;
    friend void PrintTo(const NoHintCase &c, std::ostream *os) { *os << c.when; }
};

class NoHint : public testing::TestWithParam<NoHintCase>
{
};

} // namespace

TEST_P(NoHint, IsGivenAndNothingChanges)
{
    // Built directly, not by HelpedAt, because some cases need help off or no puzzle dealt.
    GameSession session;
    GetParam().play(session);
    // Not even a reason for withholding may be set, since any() would report it.
    EXPECT_FALSE(session.askHint().any());
    EXPECT_FALSE(session.hint().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoHint,
    testing::Values(NoHintCase{"with help off, as at start",
                               [](GameSession &s) {
                                   s.newGame();
                                   Descend(s, {R});
                               }},
                    NoHintCase{"with help off, before the first deal", [](GameSession &) {}},
                    NoHintCase{"on the bottom row",
                               [](GameSession &s) {
                                   s.setHelp(true);
                                   s.newGame();
                                   // Six steps reach the bottom of a six-row puzzle, where there
                                   // are no discs left to compare.
                                   Descend(s, std::vector<Direction>(6, L));
                               }},
                    NoHintCase{"while the skier goes back after the message", [](GameSession &s) {
                                   s.setHelp(true);
                                   s.newGame();
                                   Descend(s, std::vector<Direction>(6, L));
                                   // The restart is still pending here: restartDue has not been
                                   // called, so the skier is not yet back at the summit and no
                                   // hint is due.
                                   s.outcomeClosed();
                               }}));

// A hint asked for with help on before any deal: nothing to give, and the
// child is told what to do first.
TEST(Hints, AskedBeforeTheFirstDealSayThereIsNoPuzzleYet)
{
    GameSession session;
    session.setHelp(true);
    Change change = session.askHint();
    // With help on, the refusal gives its reason; the same request with help off returns an empty
    // change.
    EXPECT_EQ(change.hintWithheld, HintWithheld::NoPuzzleYet);
    change.hintWithheld = HintWithheld::No;
    EXPECT_FALSE(change.any()) << "nothing else changes";
    EXPECT_FALSE(session.hint().has_value());
    // Shows that the early request left nothing behind that would block or use up a later hint.
    session.newGame();
    EXPECT_EQ(session.askHint().hintWithheld, HintWithheld::No) << "once dealt, hints come";
}

TEST(Help, IsOffUntilTurnedOnAndSaysEachTurn)
{
    GameSession session;
    EXPECT_FALSE(session.helpOn());
    EXPECT_TRUE(session.toggleHelp().helpChanged);
    EXPECT_TRUE(session.helpOn());
    // Setting the value already in force is not a change, unlike toggleHelp, which reports one on
    // both turns here.
    EXPECT_FALSE(session.setHelp(true).any()) << "already on";
    const Change off = session.toggleHelp();
    EXPECT_TRUE(off.helpChanged);
    // Turning help off removes hints and the best way, but it may announce their removal only if
    // they were on show.
    EXPECT_FALSE(off.hintChanged || off.bestWayChanged) << "nothing was shown";
    EXPECT_FALSE(session.helpOn());
}

// Regression: a hint asked for just after the rules closed was about the
// place the skier was about to leave for the summit.
TEST(Hints, AskedWhileTheSkierIsSentBackAreAboutTheSummit)
{
    GameSession session = HelpedAt(0);
    // Puts the skier on the 7 of row 2, where a hint would read 22, 22 and Both. The summit's 27,
    // 37 and Right cannot be confused with that.
    Descend(session, {R, R});
    // Leaves a restart pending instead of moving the skier at once.
    session.rulesClosed();
    const Change change = session.askHint();
    // The request carries out the pending restart itself, before it works out the hint. The clock
    // must be stopped with it, or the restart would come due a second time and wipe the new hint.
    EXPECT_EQ(change.paint, BoardPaint::Restart);
    EXPECT_EQ(change.restartClock, ClockCommand::Stop);
    EXPECT_EQ(session.currentPuzzle().pathRow, 0);
    EXPECT_EQ(session.hint(), (Hint{HintLevel::Sums, 27, 37, BetterDisc::Right}));
}

namespace {

struct BestWayCase
{
    const char *descent;
    std::vector<Direction> route;
    std::vector<int> columns; // of the best way, rows 1 to 6
    // The first row where the descent and the best way stand in different columns.
    int partedRow;
    friend void PrintTo(const BestWayCase &c, std::ostream *os) { *os << c.descent; }
};

class BestWayOnTheFirstPuzzle : public testing::TestWithParam<BestWayCase>
{
};

} // namespace

// The first puzzle has two descents worth 37: 8 7 4 8 7 3 through either 4 of row 3.
TEST_P(BestWayOnTheFirstPuzzle, StaysWithTheDescentLongestThenKeepsLeft)
{
    const BestWayCase &c = GetParam();
    GameSession session = HelpedAt(0);
    Descend(session, c.route);
    const std::optional<BestWay> way = session.bestWayShown();
    ASSERT_TRUE(way.has_value());
    // Index 0 is the summit, so rows 1 to 6 are the entries from begin() + 1 up to, but not
    // including, begin() + 7.
    EXPECT_EQ(std::vector<int>(way->columns.begin() + 1, way->columns.begin() + 7), c.columns);
    EXPECT_EQ(way->partedRow, c.partedRow);
}

// All-right passes columns 1 2 3 4 and shares 1 2 3 with the way through the right 4, so that way
// is shown and they part at row 4. Down the left edge nothing is shared with either way, the
// parting is at row 1, and the tie goes to the left one, 1 2 2 3 3 4. The last case stays with it
// until row 6, where it ends in column 3 instead of 4.
INSTANTIATE_TEST_SUITE_P(
    Descents, BestWayOnTheFirstPuzzle,
    testing::Values(BestWayCase{"down the left edge", {L, L, L, L, L, L}, {1, 2, 2, 3, 3, 4}, 1},
                    BestWayCase{"through the right 4", {R, R, R, R, R, R}, {1, 2, 3, 3, 3, 4}, 4},
                    BestWayCase{"through the left 4", {R, R, L, L, L, L}, {1, 2, 2, 3, 3, 4}, 4},
                    BestWayCase{"off at the last row", {R, R, L, R, L, L}, {1, 2, 2, 3, 3, 4}, 6}));

// Every descent of every puzzle of the table, against every best descent
// tried one by one.
TEST(BestWay, AfterEveryLossIsTheBestDescentThatStaysLongestWithIt)
{
    bool tieBroken = false;
    for (int level = 0; level < LevelCount; ++level) {
        GameSession session = HelpedAt(level);
        for (int deal = 0; deal < 4; ++deal, session.newGame()) {
            const Puzzle &p = session.currentPuzzle();
            // One best descent chosen without regard to the path skied. A shown way that differs
            // from it proves that the choice depends on the descent.
            const auto oneBest =
                oracle::Columns(oracle::BestTurns(p.cells, p.rowCount), p.rowCount);
            // Each number stands for one route, a turn per row, so 6 rows give 64 descents and 9
            // give 512.
            for (unsigned turns = 0; turns < (1U << p.rowCount); ++turns) {
                session.restartDescent();
                // Runs the whole route and keeps the change of the final step, the one that ends
                // the descent and should announce the best way.
                const Change last = [&] {
                    Change c;
                    for (Direction d : oracle::Route(turns, p.rowCount))
                        c = session.stepDown(d);
                    return c;
                }();
                const std::optional<BestWay> way = session.bestWayShown();
                // Read after the steps through p, which refers to the session's puzzle and so
                // shows the path just skied.
                const bool lost = p.pathSum != p.bestSum;
                if (!lost) {
                    // Only a win that followed the rings of the last loss keeps them.
                    if (way) {
                        // Rings survive a restart, so they can still be up from an earlier loss. A
                        // win may then be compared with them over rows 1 to rowCount; index 0 is
                        // the summit and is skipped.
                        ASSERT_TRUE(std::equal(way->columns.begin() + 1,
                                               way->columns.begin() + p.rowCount + 1,
                                               p.pathColumns.begin() + 1))
                            << "level " << level << ", turns " << turns;
                    }
                    continue;
                }
                ASSERT_TRUE(way.has_value()) << "level " << level << ", turns " << turns;
                EXPECT_TRUE(last.bestWayChanged);
                // Must be called while p still holds the lost path, since the expected way is the
                // one closest to it.
                const oracle::Way expected = oracle::BestWayBeside(p);
                ASSERT_EQ(way->columns, expected.columns)
                    << "level " << level << ", deal " << deal << ", turns " << turns;
                ASSERT_EQ(way->partedRow, expected.partedRow);
                // Keeps the test from passing on puzzles that each have a single best descent,
                // where the tie-breaking rule would go untried.
                tieBroken |= way->columns != oneBest;
            }
        }
    }
    EXPECT_TRUE(tieBroken) << "the table never chooses among several best descents";
}

namespace {

struct ShownCase
{
    const char *when;
    std::function<Change(GameSession &)> run; // after a lost descent with help on
    bool shown;
    // Concerns the change that run returns, not the earlier steps inside it whose changes are
    // dropped. Help turned off and on again shows the rings at the end and also reports them as
    // changed.
    bool changed;
    friend void PrintTo(const ShownCase &c, std::ostream *os) { *os << c.when; }
};

class TheBestWay : public testing::TestWithParam<ShownCase>
{
};

} // namespace

TEST_P(TheBestWay, IsShownFromTheLossUntilTheChildLeavesItOrHelpGoesOff)
{
    const ShownCase &c = GetParam();
    GameSession session = HelpedAt(0);
    // Six steps left lose on the first puzzle and leave the way 1 2 2 3 3 4 on show, which the
    // cases below rely on.
    Descend(session, {L, L, L, L, L, L});
    ASSERT_TRUE(session.bestWayShown().has_value());
    const Change change = c.run(session);
    EXPECT_EQ(session.bestWayShown().has_value(), c.shown);
    EXPECT_EQ(change.bestWayChanged, c.changed);
}

namespace {

// After OK and the delayed restart, the skier back at the summit.
Change BackAtTheSummit(GameSession &s)
{
    // Order matters: closing the message sets up the restart, and restartDue then carries it out.
    // The two changes are added so that a caller sees the effect of both.
    Change change = s.outcomeClosed();
    change += s.restartDue();
    return change;
}

// The step from where the skier stands onto the best way's disc of the next
// row, or onto the other disc when off is true.
Change StepAlongTheWay(GameSession &s, bool off = false)
{
    const Puzzle &p = s.currentPuzzle();
    // Needs a best way on show and a row still below the skier, since it reads the way without
    // checking either.
    const int next = s.bestWayShown()->columns[static_cast<std::size_t>(p.pathRow + 1)];
    // From column c a step leads to c or c + 1, so the way goes right exactly when its next column
    // is one more. This holds as long as the skier is still on the way.
    const bool right = next == p.pathColumn + 1;
    // Comparing the two flags flips the direction when off is set. From the summit the way goes to
    // column 1, so right is true: R with off false, L with off true.
    return s.stepDown(right != off ? R : L);
}

} // namespace

// The first puzzle's best way beside the left edge is 8 7 4 8 7 3, columns
// 1 2 2 3 3 4: the 1 of row 1 is off it.
INSTANTIATE_TEST_SUITE_P(
    Table, TheBestWay,
    testing::Values(
        ShownCase{"the message open", [](GameSession &s) { return s.blinkDue(); }, true, false},
        ShownCase{"the message closed", [](GameSession &s) { return s.outcomeClosed(); }, true,
                  false},
        ShownCase{"back at the summit", BackAtTheSummit, true, false},
        ShownCase{"sent back by the rules, then a step onto it",
                  [](GameSession &s) {
                      // The changes of the preparation are dropped on purpose; the case is about
                      // the last step alone.
                      BackAtTheSummit(s);
                      StepAlongTheWay(s);
                      s.rulesClosed();
                      // Taken from the summit, R leads to column 1 of row 1, where the way begins,
                      // so the rings stay.
                      return s.stepDown(R);
                  },
                  true, false},
        ShownCase{"sent back by the rules, then a step off it",
                  [](GameSession &s) {
                      BackAtTheSummit(s);
                      StepAlongTheWay(s);
                      s.rulesClosed();
                      // The opposite step leads to column 0, which is not on the way, so the rings
                      // go at once.
                      return s.stepDown(L);
                  },
                  false, true},
        ShownCase{"restarted from its button",
                  [](GameSession &s) {
                      BackAtTheSummit(s);
                      s.stepDown(R);
                      return s.restartDescent();
                  },
                  true, false},
        ShownCase{"the rules read mid-way",
                  [](GameSession &s) {
                      BackAtTheSummit(s);
                      StepAlongTheWay(s);
                      // The restart is left pending and then falls due by itself, the path taken
                      // when nobody touches the board after closing the rules.
                      s.rulesClosed();
                      return s.restartDue();
                  },
                  true, false},
        ShownCase{"a hint asked for on it",
                  [](GameSession &s) {
                      BackAtTheSummit(s);
                      StepAlongTheWay(s);
                      return s.askHint();
                  },
                  true, false},
        ShownCase{"three steps on it",
                  [](GameSession &s) {
                      BackAtTheSummit(s);
                      // Adds up the three changes so that the check covers all the steps and not
                      // just the last.
                      Change change = StepAlongTheWay(s);
                      change += StepAlongTheWay(s);
                      change += StepAlongTheWay(s);
                      return change;
                  },
                  true, false},
        ShownCase{"a step off it at row 3",
                  [](GameSession &s) {
                      BackAtTheSummit(s);
                      StepAlongTheWay(s);
                      StepAlongTheWay(s);
                      // The way stays in column 2 from row 2 to row 3, which is a left step.
                      // Turning off it therefore means R, to column 3.
                      return StepAlongTheWay(s, true);
                  },
                  false, true},
        ShownCase{"a new puzzle", [](GameSession &s) { return s.newGame(); }, false, true},
        ShownCase{"another level", [](GameSession &s) { return s.chooseLevel(2); }, false, true},
        ShownCase{"the level in play chosen", [](GameSession &s) { return s.chooseLevel(0); }, true,
                  false},
        ShownCase{"help turned off", [](GameSession &s) { return s.setHelp(false); }, false, true},
        ShownCase{"help turned off after OK",
                  [](GameSession &s) {
                      BackAtTheSummit(s);
                      return s.setHelp(false);
                  },
                  false, true},
        ShownCase{"help off, then on again",
                  [](GameSession &s) { return (s.setHelp(false), s.setHelp(true)); }, true, true},
        ShownCase{"help off, a step off it, help on again",
                  [](GameSession &s) {
                      // With help off the way is hidden, not forgotten: the case above brings it
                      // back by turning help on. Here the skier steps off it meanwhile, so there
                      // is nothing to bring back.
                      s.setHelp(false);
                      BackAtTheSummit(s);
                      // Written as a plain step because StepAlongTheWay reads the way on show, and
                      // none is shown while help is off.
                      s.stepDown(L);
                      return s.setHelp(true);
                  },
                  false, false}));

// Every lost descent of puzzles of every level: the child sent back follows
// the best way down to one row and steps off it there; the rings go at that
// step and not before.
TEST(BestWay, StaysForEveryStepOnItAndGoesAtTheFirstStepOff)
{
    for (int level = 0; level < LevelCount; ++level) {
        GameSession session = HelpedAt(level);
        for (int deal = 0; deal < 2; ++deal, session.newGame()) {
            const Puzzle &p = session.currentPuzzle();
            for (unsigned turns = 0; turns < (1U << p.rowCount); ++turns) {
                session.restartDescent();
                Descend(session, oracle::Route(turns, p.rowCount));
                if (p.pathSum == p.bestSum)
                    continue;
                // Taken before the skier goes back, because the restart clears the path that the
                // expected way is measured against.
                const oracle::Way expected = oracle::BestWayBeside(p);
                // Spreads the row of departure over 1 to rowCount without another loop. With 6
                // rows, turns = 7 gives 1 + 7 % 6 = 2.
                const int offAt = 1 + static_cast<int>(turns % static_cast<unsigned>(p.rowCount));
                BackAtTheSummit(session);
                for (int r = 1; r <= offAt; ++r) {
                    // Fatal, and ahead of the step, because the next lines read the way without
                    // testing it.
                    ASSERT_TRUE(session.bestWayShown().has_value())
                        << "level " << level << ", turns " << turns << ", row " << r;
                    ASSERT_EQ(session.bestWayShown()->columns, expected.columns);
                    const Change change = StepAlongTheWay(session, r == offAt);
                    // True at the departure row alone: earlier steps must report no change, and
                    // this one must report it at once.
                    ASSERT_EQ(change.bestWayChanged, r == offAt)
                        << "level " << level << ", turns " << turns << ", row " << r;
                }
                // Off it at the bottom row, the descent may be lost again
                // (or win, beside another best way): a best way beside the
                // new loss is shown.
                ASSERT_EQ(session.bestWayShown().has_value(), p.descentOutcome() == Outcome::Lost);
            }
        }
    }
}

// Followed to the bottom, the best way wins; its rings are still there to
// see, and the next descent may follow them again.
TEST(BestWay, FollowedToTheBottomWinsAndStays)
{
    GameSession session = HelpedAt(1);
    // Level 1 has nine rows, so nine steps finish the descent.
    Descend(session, std::vector<Direction>(9, L));
    ASSERT_EQ(session.currentPuzzle().descentOutcome(), Outcome::Lost);
    // A copy, kept to compare with what is shown after the win.
    const std::optional<BestWay> way = session.bestWayShown();
    BackAtTheSummit(session);
    Change last;
    for (int r = 1; r <= 9; ++r)
        last = StepAlongTheWay(session);
    EXPECT_EQ(last.finished, Outcome::Won);
    // Winning along the rings neither removes nor redraws them, so nothing is announced.
    EXPECT_FALSE(last.bestWayChanged);
    ASSERT_TRUE(session.bestWayShown().has_value());
    EXPECT_EQ(session.bestWayShown()->columns, way->columns);
    // The restart after a win must spare the rings just as the one after a loss does.
    BackAtTheSummit(session);
    EXPECT_TRUE(session.bestWayShown().has_value());
}

TEST(BestWay, IsNeverShownWithHelpOffOrAfterAWin)
{
    GameSession unhelped;
    unhelped.newGame();
    // The same losing descent that brings up the best way in the tests above, so help being off is
    // the one difference.
    Descend(unhelped, {L, L, L, L, L, L});
    EXPECT_EQ(unhelped.currentPuzzle().descentOutcome(), Outcome::Lost);
    EXPECT_FALSE(unhelped.bestWayShown().has_value());

    // No descent was lost in this session before the win, so there are no earlier rings that could
    // remain on show.
    GameSession won = HelpedAt(0);
    Change last;
    for (Direction d : oracle::BestRoute(won.currentPuzzle()))
        last = won.stepDown(d);
    EXPECT_EQ(last.finished, Outcome::Won);
    EXPECT_FALSE(last.bestWayChanged);
    EXPECT_FALSE(won.bestWayShown().has_value());
}
