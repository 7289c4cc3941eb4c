// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestDescent.h"
#include "Descending.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <array>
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

// The way a child traces by hand, from totals worked out here by trying
// every way down from each disc: at each row the disc below with the larger
// total, the left one when both are equal.
std::array<int, GridSize> WayByHand(const Puzzle &p)
{
    // The zeros matter: way[0] is the summit, in column 0, where the walk starts, and the entries
    // past rowCount must stay 0 because the tests compare whole arrays.
    std::array<int, GridSize> way{};
    for (int r = 1; r <= p.rowCount; ++r) {
        // From column c, the two discs below are c and c + 1 in the next row, so the column either
        // stays or grows by one.
        const int left = way[r - 1];
        const Value l = oracle::BestFrom(p.cells, p.rowCount, left, r);
        const Value rr = oracle::BestFrom(p.cells, p.rowCount, left + 1, r);
        // The strict comparison is what sends a tie to the left.
        way[r] = rr > l ? left + 1 : left;
    }
    return way;
}

struct PuzzleCase
{
    const char *name;
    int level;
    // HelpedAt deals the first puzzle, so SetUp deals one fewer than this: 4 means three calls of
    // newGame.
    int deals; // how many puzzles are dealt first; the last one is played
    friend void PrintTo(const PuzzleCase &c, std::ostream *os) { *os << c.name; }
};

class TheMethod : public testing::TestWithParam<PuzzleCase>
{
protected:
    // Built before SetUp runs; the parameter is already available while the fixture is being
    // constructed.
    GameSession session = HelpedAt(GetParam().level);
    void SetUp() override
    {
        for (int deal = 1; deal < GetParam().deals; ++deal)
            session.newGame();
    }
};

} // namespace

TEST_P(TheMethod, ShowsOneRowAPressFromTheBottomThenTheBestSumThenTheWayThenGoes)
{
    const Puzzle &p = session.currentPuzzle();
    ASSERT_FALSE(session.method().has_value()) << "nothing before it is asked for";
    // With six rows, press 1 shows row 6 and press 2 shows rows 5 and 6. The whole board is
    // checked after each press, so a row shown too early fails as well as one missing.
    for (int shown = 1; shown <= p.rowCount; ++shown) {
        const Change change = session.advanceMethod();
        ASSERT_TRUE(change.methodChanged);
        ASSERT_TRUE(session.method().has_value());
        const Method &m = *session.method();
        EXPECT_EQ(m.stage(), Method::Stage::Rows);
        EXPECT_EQ(m.topRowShown(), p.rowCount + 1 - shown) << "bottom row first, then upwards";
        for (int r = 1; r <= p.rowCount; ++r) {
            // Row r has r + 1 discs, at places 0 to r.
            for (int j = 0; j <= r; ++j) {
                EXPECT_EQ(m.totalShown(j, r), r > p.rowCount - shown)
                    << "press " << shown << ", place " << j << " of row " << r;
                // A total is read only once it is shown; the check above already fails if the
                // wrong ones are.
                if (m.totalShown(j, r)) {
                    EXPECT_EQ(m.total(j, r), oracle::BestFrom(p.cells, p.rowCount, j, r))
                        << "press " << shown << ", place " << j << " of row " << r;
                }
            }
        }
        EXPECT_FALSE(m.found());
    }

    // The rows alone do not announce the best sum, even when the last one is up: that takes a
    // press of its own, and the way another. A full round is therefore rowCount + 3 presses, the
    // last of which clears.
    ASSERT_TRUE(session.advanceMethod().methodChanged);
    EXPECT_EQ(session.method()->stage(), Method::Stage::Found);
    // Checked against the exhaustive search and against the puzzle's own figure, so an error
    // common to the method and the puzzle would still show.
    EXPECT_EQ(session.method()->bestSum(), oracle::BestSum(p.cells, p.rowCount));
    EXPECT_EQ(session.method()->bestSum(), p.bestSum) << "the best sum shown on the game";

    ASSERT_TRUE(session.advanceMethod().methodChanged);
    EXPECT_EQ(session.method()->stage(), Method::Stage::Traced);
    const std::array<int, GridSize> way = session.method()->way();
    EXPECT_EQ(way, WayByHand(p));
    Value sum = 0;
    // Starts at row 1 because the summit adds nothing to the sum. Cells are indexed by column,
    // then row.
    for (int r = 1; r <= p.rowCount; ++r)
        sum += p.cells[way[r]][r];
    EXPECT_EQ(sum, p.bestSum) << "the larger totals lead down a best way";

    const Change cleared = session.advanceMethod();
    EXPECT_TRUE(cleared.methodChanged);
    EXPECT_FALSE(session.method().has_value()) << "the press after the way takes it all away";
    // The press that clears must not also show a row, so it takes this further press to be back at
    // one row.
    ASSERT_TRUE(session.advanceMethod().methodChanged);
    EXPECT_EQ(session.method()->rowsShown(), 1) << "and the next starts again at the bottom";
}

INSTANTIATE_TEST_SUITE_P(Levels, TheMethod,
                         testing::Values(PuzzleCase{"Debutant, first puzzle", 0, 1},
                                         PuzzleCase{"Debutant, fourth puzzle", 0, 4},
                                         PuzzleCase{"Confirme, first puzzle", 1, 1},
                                         PuzzleCase{"Confirme, seventh puzzle", 1, 7},
                                         PuzzleCase{"Expert, first puzzle", 2, 1},
                                         PuzzleCase{"Expert, fifth puzzle", 2, 5}));

// Every puzzle of a long table: totals and way against the ones worked out
// by hand, and the table holds what makes the method hard to get right.
TEST(Method, AgreesWithEveryWayDownTriedOnManyPuzzles)
{
    // These record whether the table contained the difficult cases. They are checked after the
    // loops, so that a change in the puzzles dealt cannot quietly leave the test with easy ones.
    bool wayMetATie = false;
    bool tenthsMet = false;
    int largestTotal = 0;
    for (int level = 0; level < LevelCount; ++level) {
        GameSession session = HelpedAt(level);
        // newGame runs after the body, so deal 0 is the puzzle HelpedAt dealt and p is bound anew
        // on each turn.
        for (int deal = 0; deal < 40; ++deal, session.newGame()) {
            const Puzzle &p = session.currentPuzzle();
            // Built straight from the puzzle, without the session's presses, so totals and way can
            // be read before anything is shown.
            const Method m(p);
            for (int r = 1; r <= p.rowCount; ++r) {
                for (int j = 0; j <= r; ++j) {
                    ASSERT_EQ(m.total(j, r), oracle::BestFrom(p.cells, p.rowCount, j, r))
                        << "level " << level << ", deal " << deal << ", place " << j << " of row "
                        << r;
                    // Level 2 keeps its values in tenths: a total of 125 stands for 12.5, and a
                    // remainder by 10 means there is a decimal to show.
                    tenthsMet |= level == 2 && m.total(j, r) % 10 != 0;
                    largestTotal = max(largestTotal, m.total(j, r));
                }
            }
            ASSERT_EQ(m.way(), WayByHand(p)) << "level " << level << ", deal " << deal;
            for (int r = 1; r <= p.rowCount; ++r) {
                // The tie has to lie on the way itself, between the two discs under the one
                // reached in row r - 1; equal totals elsewhere would not test the choice.
                const int left = m.way()[r - 1];
                wayMetATie |= m.total(left, r) == m.total(left + 1, r);
            }
        }
    }
    EXPECT_TRUE(wayMetATie) << "no puzzle of the table makes the way choose between equal totals";
    EXPECT_TRUE(tenthsMet) << "no total of the table has tenths";
    EXPECT_GT(largestTotal, 60) << "the nine-row board's large totals are not in the table";
}

// Regression: a way that took the right disc on equal totals traced another
// best way than the one the child is told to follow.
TEST(Method, OnEqualTotalsTheWayTakesTheLeftDisc)
{
    // Built by hand, so bestBelow has to be filled too. It holds a disc's own value plus the
    // better total under it: 4 + 5 = 9 for both discs of row 1, and the bare values in the last
    // row.
    Puzzle p;
    p.rowCount = 2;
    p.cells[0][1] = 4;
    p.cells[1][1] = 4;
    p.cells[0][2] = 1;
    p.cells[1][2] = 5;
    p.cells[2][2] = 5;
    // Totals: row 2 is 1 5 5; row 1 is 9 9.
    for (int j = 0; j <= 2; ++j)
        p.bestBelow[j][2] = p.cells[j][2];
    p.bestBelow[0][1] = 9;
    p.bestBelow[1][1] = 9;
    p.bestBelow[0][0] = 9;
    Method m(p);
    // Row 1 ties at 9 and 9, so the way stays in column 0, where row 2 offers 1 or 5 and it moves
    // to column 1. Taking the right disc on ties would give columns 1 and 2 instead, with the same
    // sum of 9.
    EXPECT_EQ(m.way()[1], 0);
    EXPECT_EQ(m.way()[2], 1);
}

namespace {

struct ClearingCase
{
    const char *operation;
    std::function<Change(GameSession &)> run;
    // Whether the rows already shown survive the operation.
    bool kept;
    friend void PrintTo(const ClearingCase &c, std::ostream *os) { *os << c.operation; }
};

class AMethodShown : public testing::TestWithParam<ClearingCase>
{
};

} // namespace

TEST_P(AMethodShown, GoesWhenTheDescentOrTheBoardMovesOnOrHelpGoesOff)
{
    const ClearingCase &c = GetParam();
    GameSession session = HelpedAt(1);
    // One step is taken first, so that a restart has something to undo and the board is in
    // mid-descent.
    Descend(session, {R});
    // Two presses rather than one, so that a method wrongly started afresh, with one row, can be
    // told from one that was kept.
    session.advanceMethod();
    session.advanceMethod();
    const Change change = c.run(session);
    EXPECT_EQ(session.method().has_value(), c.kept);
    EXPECT_EQ(change.methodChanged, !c.kept) << "said once when it goes, never when it stays";
    if (c.kept) {
        EXPECT_EQ(session.method()->rowsShown(), 2) << "kept as far as it was shown";
    }
}

// The session is at level 1, so choosing level 0 deals another board and clears the method, while
// choosing level 1 changes nothing and keeps it.
INSTANTIATE_TEST_SUITE_P(
    Operations, AMethodShown,
    testing::Values(
        ClearingCase{"a step", [](GameSession &s) { return s.stepDown(L); }, false},
        ClearingCase{"a restart", [](GameSession &s) { return s.restartDescent(); }, false},
        ClearingCase{"a new puzzle", [](GameSession &s) { return s.newGame(); }, false},
        ClearingCase{"another level", [](GameSession &s) { return s.chooseLevel(0); }, false},
        ClearingCase{"help turned off", [](GameSession &s) { return s.setHelp(false); }, false},
        ClearingCase{"a hint", [](GameSession &s) { return s.askHint(); }, true},
        ClearingCase{"the arrows blinking", [](GameSession &s) { return s.blinkDue(); }, true},
        ClearingCase{"the level in play chosen", [](GameSession &s) { return s.chooseLevel(1); },
                     true},
        ClearingCase{"the return to the summit after the rules",
                     [](GameSession &s) {
                         // The two changes are added together so that a methodChanged reported by
                         // either call reaches the check.
                         Change change = s.rulesClosed();
                         change += s.restartDue();
                         return change;
                     },
                     true}));

TEST(Method, ShowsAfterALossAndGoesOnWithTheNextDescent)
{
    GameSession session = HelpedAt(0);
    const Puzzle &p = session.currentPuzzle();
    // Each value of turns encodes one route, a bit per row, so 1 << rowCount values cover them
    // all. The first route whose sum is not the best is played, which makes the descent a loss.
    for (unsigned turns = 0; turns < (1U << p.rowCount); ++turns) {
        if (oracle::DescentSum(p.cells, p.rowCount, turns) != p.bestSum) {
            Descend(session, oracle::Route(turns, p.rowCount));
            break;
        }
    }
    // Also catches the case where no losing route was found and nothing was played.
    ASSERT_EQ(session.currentPhase(), Phase::OutcomeShown);
    // Closing the outcome leaves the restart pending until restartDue, and the method is asked for
    // in between. The restart must then keep it, and the first step of the new descent take it
    // away.
    session.outcomeClosed();
    EXPECT_TRUE(session.advanceMethod().methodChanged) << "shown while the restart is pending";
    session.restartDue();
    ASSERT_TRUE(session.method().has_value()) << "the skier's return keeps it";
    EXPECT_TRUE(session.stepDown(L).methodChanged);
    EXPECT_FALSE(session.method().has_value());
}

TEST(Method, IsNeitherShownByDefaultNorWithHelpOff)
{
    GameSession session;
    EXPECT_FALSE(session.advanceMethod().any()) << "help off before a deal";
    session.newGame();
    EXPECT_FALSE(session.advanceMethod().any()) << "help off, as at start";
    EXPECT_FALSE(session.method().has_value());
    session.setHelp(true);
    // Puts a method on show, so that turning help off has something to remove.
    session.advanceMethod();
    session.setHelp(false);
    EXPECT_FALSE(session.method().has_value());
    EXPECT_FALSE(session.advanceMethod().any());
}

TEST(Method, AskedBeforeAnyDealSaysWhatToDoFirst)
{
    GameSession session;
    session.setHelp(true);
    const Change change = session.advanceMethod();
    // With help on, the refusal is not silent: the change carries the reason, while methodChanged
    // stays false because nothing was shown. With help off, the same press gives an empty change.
    EXPECT_EQ(change.hintWithheld, HintWithheld::NoPuzzleYet);
    EXPECT_FALSE(change.methodChanged);
    EXPECT_FALSE(session.method().has_value());
}
