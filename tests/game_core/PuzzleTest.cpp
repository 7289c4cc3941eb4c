// SPDX-License-Identifier: GPL-3.0-or-later
#include "Puzzle.h"
#include "BestDescent.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace game_core;

namespace {

using Rows = std::vector<std::vector<Value>>;

// Turns the column-first grid, cells[j][r], into one list per row so that a test can compare a
// whole puzzle at once. Row r holds r + 1 cells and lands at index r - 1. The summit, cells[0][0],
// is left out because it carries no number.
Rows RowsOf(const Puzzle &p)
{
    Rows rows;
    for (int r = 1; r <= p.rowCount; ++r) {
        rows.emplace_back();
        for (int j = 0; j <= r; ++j)
            rows.back().push_back(p.cells[j][r]);
    }
    return rows;
}

// What a fresh random source deals at level 0, widest row last. The same draws also open the first
// level 1 puzzle, which adds three rows below these.
const Rows FirstBeginnerRows = {{1, 8},          {2, 3, 7},          {3, 2, 4, 4},
                                {1, 5, 1, 8, 1}, {3, 9, 4, 7, 3, 7}, {8, 7, 3, 2, 3, 5, 3}};

// The yardstick for bestSum: the oracle works it out from the cells and the row count alone,
// without looking at what the puzzle stored.
Value BruteForceBest(const Puzzle &p)
{
    return oracle::BestSum(p.cells, p.rowCount);
}

// Walks from the summit to the bottom row, reading one bit per step, lowest bit first: bit r - 1
// decides the step into row r, and a set bit means right. 0b000010 goes left, right, then left
// four times. It does not restart the descent, so the path must stand at the summit when it is
// called.
void Descend(Puzzle &p, unsigned pattern)
{
    for (int r = 1; r <= p.rowCount; ++r)
        p.stepDown(pattern & (1u << (r - 1)) ? Direction::Right : Direction::Left);
}

} // namespace

TEST(RandomSource, FirstDrawOfAFreshSourceIsZeroWhateverTheRange)
{
    for (int n : {1, 8, 9, 15, 1000}) {
        // Each range needs its own source, since one draw already moves the seed from its starting
        // state to 1.
        RandomSource source;
        EXPECT_EQ(source.drawBelow(n), 0) << "n = " << n;
        EXPECT_EQ(source.seed, 1u);
    }
}

// Follows the seed through three steps of seed * 134775813 + 1, then draws many more to check that
// the result stays from 0 to n - 1.
TEST(RandomSource, SeedWrapsModulo2To32AndDrawsStayInRange)
{
    RandomSource source;
    source.drawBelow(2);
    EXPECT_EQ(source.seed, 1u);
    source.drawBelow(2);
    EXPECT_EQ(source.seed, 134775814u);
    source.drawBelow(2);
    // The ull factors keep the whole product in 64 bits, and the cast then drops everything above
    // the low 32. That is the wrap the source must reproduce.
    EXPECT_EQ(source.seed, static_cast<std::uint32_t>(134775814ull * 134775813ull + 1ull));
    for (int i = 0; i < 10000; ++i) {
        const int draw = source.drawBelow(15);
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 15);
    }
}

// One level's first puzzle. Numbers and bestSum are in the level's own unit, so at level 2 a
// bestSum of 115 stands for 11.5.
struct FreshStartCase
{
    int level;
    int rowCount;
    Rows rows;
    int wholeBase;
    Value bestSum;
    friend void PrintTo(const FreshStartCase &c, std::ostream *os) { *os << "level " << c.level; }
};

class FreshStart : public testing::TestWithParam<FreshStartCase>
{
};

// The expected numbers hold only for a Puzzle built here and dealt once: any earlier draw would
// shift the sequence. A new deal must also leave the path at the summit with a sum of 0.
TEST_P(FreshStart, FirstPuzzleOfTheRunIsAlwaysTheSame)
{
    const FreshStartCase &c = GetParam();
    Puzzle puzzle;
    puzzle.newPuzzle(c.level, c.rowCount);
    EXPECT_EQ(puzzle.wholeBase, c.wholeBase);
    EXPECT_EQ(RowsOf(puzzle), c.rows);
    EXPECT_EQ(puzzle.bestSum, c.bestSum);
    EXPECT_EQ(puzzle.cells[0][0], 0);
    EXPECT_EQ(puzzle.pathRow, 0);
    EXPECT_EQ(puzzle.pathColumn, 0);
    EXPECT_EQ(puzzle.pathSum, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FreshStart,
                         testing::Values(FreshStartCase{0, 6, FirstBeginnerRows, 1, 37},
                                         FreshStartCase{
                                             1, 9,
                                             [] {
                                                 // Level 1 draws its first six rows exactly as level
                                                 // 0 does, so only rows seven to nine, of 8, 9 and 10
                                                 // cells, are spelled out.
                                                 Rows rows = FirstBeginnerRows;
                                                 rows.push_back({8, 3, 5, 2, 8, 3, 7, 9});
                                                 rows.push_back({5, 8, 8, 1, 2, 2, 5, 1, 6});
                                                 rows.push_back({1, 7, 6, 7, 7, 6, 2, 7, 6, 9});
                                                 return rows;
                                             }(),
                                             1, 54},
                                         FreshStartCase{2,
                                                        6,
                                                        {{10, 22},
                                                         {13, 14, 20},
                                                         {14, 12, 15, 16},
                                                         {11, 17, 11, 22, 10},
                                                         {14, 23, 15, 21, 14, 20},
                                                         {22, 20, 14, 12, 14, 16, 13}},
                                                        1,
                                                        115}));

// Dealing twice on one Puzzle must carry the seed over. If newPuzzle reset it, the second deal
// would repeat FirstBeginnerRows.
TEST(newPuzzle, SecondPuzzleOfTheRunContinuesTheSequence)
{
    Puzzle puzzle;
    puzzle.newPuzzle(0, 6);
    puzzle.newPuzzle(0, 6);
    const Rows expected = {{3, 5},          {2, 8, 3},          {7, 9, 5, 8},
                           {8, 1, 2, 2, 5}, {1, 6, 1, 7, 6, 7}, {7, 6, 2, 7, 6, 9, 6}};
    EXPECT_EQ(RowsOf(puzzle), expected);
    EXPECT_EQ(puzzle.bestSum, 38);
}

// The callback reads the grid while the deal is still running, so each value must be stored before
// its cell is reported. Cells come row by row from the top, left to right within a row.
TEST(newPuzzle, ReportsEachCellRightAfterItsValueIsDrawn)
{
    Puzzle puzzle;
    std::vector<std::pair<int, int>> order;
    Rows seenValues(6);
    puzzle.newPuzzle(0, 6, [&](int j, int r) {
        order.emplace_back(j, r);
        seenValues[r - 1].push_back(puzzle.cells[j][r]);
    });
    std::vector<std::pair<int, int>> expectedOrder;
    for (int r = 1; r <= 6; ++r)
        for (int j = 0; j <= r; ++j)
            expectedOrder.emplace_back(j, r);
    EXPECT_EQ(order, expectedOrder);
    EXPECT_EQ(seenValues, FirstBeginnerRows);
}

// One Puzzle is dealt 900 times across the three levels, so each deal starts from a new seed and
// on a grid already used by another level, sometimes a taller one.
TEST(newPuzzle, BestSumIsTheLargestOfAllDescents)
{
    Puzzle puzzle;
    for (int round = 0; round < 300; ++round) {
        for (auto [level, rowCount] : {std::pair{0, 6}, {1, 9}, {2, 6}}) {
            puzzle.newPuzzle(level, rowCount);
            ASSERT_EQ(puzzle.bestSum, BruteForceBest(puzzle))
                << "level " << level << ", round " << round;
        }
    }
}

TEST(newPuzzle, ValuesStayInTheirLevelRange)
{
    Puzzle puzzle;
    for (int round = 0; round < 200; ++round) {
        for (int level : {0, 2}) {
            puzzle.newPuzzle(level, 6);
            ASSERT_GE(puzzle.wholeBase, 1);
            ASSERT_LE(puzzle.wholeBase, 8);
            // Expert numbers are tenths spread over 15 values above the puzzle's own base:
            // wholeBase 1 allows 10 to 24, wholeBase 8 allows 80 to 94. Whole numbers run from 1
            // to 9 whatever the base.
            const Value low = valuesOf(level) == ValueKind::Tenths ? 10 * puzzle.wholeBase : 1;
            const Value high =
                valuesOf(level) == ValueKind::Tenths ? 10 * puzzle.wholeBase + 14 : 9;
            for (const auto &row : RowsOf(puzzle)) {
                for (Value v : row) {
                    ASSERT_GE(v, low);
                    ASSERT_LE(v, high);
                }
            }
        }
    }
}

// Takes the winning route one step at a time: 8 + 7 + 4 + 8 + 7 + 3 = 37, the best sum. The
// outcome must stay undecided before each step, and only the sixth step may report the bottom.
TEST(Descent, BestDescentOfTheFirstPuzzleWins)
{
    Puzzle puzzle;
    puzzle.newPuzzle(0, 6);
    const std::vector<Direction> route = {Direction::Right, Direction::Right, Direction::Left,
                                          Direction::Right, Direction::Left,  Direction::Right};
    const std::vector<Value> reached = {8, 7, 4, 8, 7, 3};
    for (std::size_t k = 0; k < route.size(); ++k) {
        EXPECT_EQ(puzzle.descentOutcome(), Outcome::Undecided);
        const auto step = puzzle.stepDown(route[k]);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->cellValue, reached[k]);
        EXPECT_EQ(step->row, static_cast<int>(k) + 1);
        EXPECT_EQ(step->column, puzzle.pathColumn);
        EXPECT_EQ(step->bottomReached, k + 1 == route.size());
    }
    EXPECT_EQ(puzzle.pathSum, 37);
    EXPECT_EQ(puzzle.pathColumn, 4);
    EXPECT_EQ(puzzle.descentOutcome(), Outcome::Won);
}

// Guards against a path that cannot be shown again once its board is redrawn.
TEST(Descent, RemembersTheColumnOfEveryRowReached)
{
    Puzzle puzzle;
    puzzle.newPuzzle(0, 6);
    for (const Direction d : {Direction::Right, Direction::Right, Direction::Left, Direction::Right,
                              Direction::Left, Direction::Right})
        ASSERT_TRUE(puzzle.stepDown(d).has_value());
    // A step right adds one to the column and a step left keeps it, so right, right, left, right,
    // left, right gives 1, 2, 2, 3, 3, 4 after the summit's 0.
    const std::array<int, 7> route{0, 1, 2, 2, 3, 3, 4};
    for (int r = 0; r <= 6; ++r)
        EXPECT_EQ(puzzle.pathColumns[r], route[r]) << "row " << r;

    // The first descent left column 1 in row 1. A step left after the restart must overwrite it
    // with 0.
    puzzle.restartDescent();
    ASSERT_TRUE(puzzle.stepDown(Direction::Left).has_value());
    EXPECT_EQ(puzzle.pathColumns[0], 0);
    EXPECT_EQ(puzzle.pathColumns[1], 0);
}

// Searches the 64 possible descents, two choices at each of six rows, for one worth 36 against a
// best of 37. The nearest miss must still lose.
TEST(Descent, OneBelowTheBestSumLoses)
{
    Puzzle puzzle;
    puzzle.newPuzzle(0, 6);
    unsigned pattern = 0;
    while (pattern < 64 &&
           oracle::DescentSum(puzzle.cells, puzzle.rowCount, pattern) != puzzle.bestSum - 1)
        ++pattern;
    ASSERT_LT(pattern, 64u) << "the first puzzle has a descent worth 36";
    Descend(puzzle, pattern);
    EXPECT_EQ(puzzle.pathSum, 36);
    EXPECT_EQ(puzzle.descentOutcome(), Outcome::Lost);
}

// Tries all 64 descents of the first Expert puzzle. Sums are whole counts of tenths, so 114 and
// 115 stay distinct and only 115, that is 11.5, wins.
TEST(Descent, ExpertOutcomeComparesTenthsExactly)
{
    Puzzle puzzle;
    puzzle.newPuzzle(2, 6);
    for (unsigned pattern = 0; pattern < 64; ++pattern) {
        puzzle.restartDescent();
        Descend(puzzle, pattern);
        const Outcome expected = oracle::DescentSum(puzzle.cells, puzzle.rowCount, pattern) == 115
                                     ? Outcome::Won
                                     : Outcome::Lost;
        ASSERT_EQ(puzzle.descentOutcome(), expected) << "pattern " << pattern;
    }
}

TEST(Descent, RestartKeepsThePuzzleAndClearsThePath)
{
    Puzzle puzzle;
    puzzle.newPuzzle(1, 9);
    // A full copy taken before the descent, so that the grid, the best route and the seed can all
    // be compared after the restart. An unchanged seed means that replaying a puzzle does not
    // alter the ones dealt after it.
    const Puzzle before = puzzle;
    Descend(puzzle, 0b101101011u);
    ASSERT_TRUE(puzzle.finished());
    puzzle.restartDescent();
    EXPECT_EQ(puzzle.cells, before.cells);
    EXPECT_EQ(puzzle.best, before.best);
    EXPECT_EQ(puzzle.bestSum, before.bestSum);
    EXPECT_EQ(puzzle.random.seed, before.random.seed);
    EXPECT_EQ(puzzle.pathSum, 0);
    EXPECT_EQ(puzzle.pathRow, 0);
    EXPECT_EQ(puzzle.pathColumn, 0);
    EXPECT_FALSE(puzzle.finished());
}

// Guards against a stale trail: cells of an earlier descent must not count as reached.
TEST(Descent, OnlyTheCellsOfTheCurrentDescentAreOnIt)
{
    Puzzle puzzle;
    puzzle.newPuzzle(1, 9);
    // Nine steps right mark the right-hand edge down to the bottom, leaving a stored column in
    // every row for the shorter descent to trip over.
    Descend(puzzle, 0b111111111u);
    puzzle.restartDescent();
    const unsigned pattern = 0b000010110u; // left, right, right, left, right, then left
    const int steps = 6;
    for (int r = 1; r <= steps; ++r)
        puzzle.stepDown(pattern & (1u << (r - 1)) ? Direction::Right : Direction::Left);

    // Recounts the expected column from the pattern instead of reading pathColumns. The six steps
    // pass through columns 0, 1, 2, 2, 3, 3, and in rows 7 to 9 no cell may count as reached.
    int j = 0;
    for (int r = 0; r <= puzzle.rowCount; ++r) {
        // Row 0 has no step leading to it, and without the r > 0 test the shift count would be -1,
        // which is undefined.
        if (r > 0 && (pattern & (1u << (r - 1))))
            ++j;
        for (int place = 0; place <= r; ++place) {
            const bool expected = r <= steps && place == j;
            EXPECT_EQ(puzzle.onDescent(place, r), expected) << "cell " << place << ", row " << r;
        }
    }
    puzzle.restartDescent();
    EXPECT_TRUE(puzzle.onDescent(0, 0));
    EXPECT_FALSE(puzzle.onDescent(0, 1));
    EXPECT_FALSE(puzzle.onDescent(1, 1));
}

// Guards against stepping past the bottom row reading or writing outside the grid.
TEST(Descent, StepAtTheBottomOrWithoutAPuzzleChangesNothing)
{
    // A Puzzle that was never dealt has no row to step into, so the step is refused and the
    // outcome stays undecided rather than won or lost.
    Puzzle empty;
    EXPECT_FALSE(empty.stepDown(Direction::Right).has_value());
    EXPECT_EQ(empty.pathRow, 0);
    EXPECT_EQ(empty.pathSum, 0);
    EXPECT_EQ(empty.descentOutcome(), Outcome::Undecided);

    Puzzle puzzle;
    puzzle.newPuzzle(0, 6);
    // Six steps right end in column 6 of row 6, the last cell of the board. Both directions must
    // then be refused, with row, column and sum left as they were.
    Descend(puzzle, 0b111111u);
    const Value sum = puzzle.pathSum;
    for (Direction d : {Direction::Left, Direction::Right}) {
        EXPECT_FALSE(puzzle.stepDown(d).has_value());
        EXPECT_EQ(puzzle.pathRow, 6);
        EXPECT_EQ(puzzle.pathColumn, 6);
        EXPECT_EQ(puzzle.pathSum, sum);
    }
}
