// SPDX-License-Identifier: GPL-3.0-or-later
#include "Puzzle.h"
#include "BestDescent.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace game_core;

namespace {

using Rows = std::vector<std::vector<Value>>;

Rows RowsOf(const Puzzle &p)
{
    Rows rows;
    for (int r = 1; r <= p.RowCount; ++r) {
        rows.emplace_back();
        for (int j = 0; j <= r; ++j)
            rows.back().push_back(p.Cells[j][r]);
    }
    return rows;
}

const Rows FirstBeginnerRows = {{1, 8},          {2, 3, 7},          {3, 2, 4, 4},
                                {1, 5, 1, 8, 1}, {3, 9, 4, 7, 3, 7}, {8, 7, 3, 2, 3, 5, 3}};

Value BruteForceBest(const Puzzle &p)
{
    return oracle::BestSum(p.Cells, p.RowCount);
}

void Descend(Puzzle &p, unsigned pattern)
{
    for (int r = 1; r <= p.RowCount; ++r)
        p.StepDown(pattern & (1u << (r - 1)) ? Direction::Right : Direction::Left);
}

} // namespace

TEST(RandomSource, FirstDrawOfAFreshSourceIsZeroWhateverTheRange)
{
    for (int n : {1, 8, 9, 15, 1000}) {
        RandomSource source;
        EXPECT_EQ(source.DrawBelow(n), 0) << "n = " << n;
        EXPECT_EQ(source.Seed, 1u);
    }
}

TEST(RandomSource, SeedWrapsModulo2To32AndDrawsStayInRange)
{
    RandomSource source;
    source.DrawBelow(2);
    EXPECT_EQ(source.Seed, 1u);
    source.DrawBelow(2);
    EXPECT_EQ(source.Seed, 134775814u);
    source.DrawBelow(2);
    EXPECT_EQ(source.Seed, static_cast<std::uint32_t>(134775814ull * 134775813ull + 1ull));
    for (int i = 0; i < 10000; ++i) {
        const int draw = source.DrawBelow(15);
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 15);
    }
}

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

TEST_P(FreshStart, FirstPuzzleOfTheRunIsAlwaysTheSame)
{
    const FreshStartCase &c = GetParam();
    Puzzle puzzle;
    puzzle.NewPuzzle(c.level, c.rowCount);
    EXPECT_EQ(puzzle.WholeBase, c.wholeBase);
    EXPECT_EQ(RowsOf(puzzle), c.rows);
    EXPECT_EQ(puzzle.BestSum, c.bestSum);
    EXPECT_EQ(puzzle.Cells[0][0], 0);
    EXPECT_EQ(puzzle.PathRow, 0);
    EXPECT_EQ(puzzle.PathColumn, 0);
    EXPECT_EQ(puzzle.PathSum, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FreshStart,
                         testing::Values(FreshStartCase{0, 6, FirstBeginnerRows, 1, 37},
                                         FreshStartCase{
                                             1, 9,
                                             [] {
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

TEST(NewPuzzle, SecondPuzzleOfTheRunContinuesTheSequence)
{
    Puzzle puzzle;
    puzzle.NewPuzzle(0, 6);
    puzzle.NewPuzzle(0, 6);
    const Rows expected = {{3, 5},          {2, 8, 3},          {7, 9, 5, 8},
                           {8, 1, 2, 2, 5}, {1, 6, 1, 7, 6, 7}, {7, 6, 2, 7, 6, 9, 6}};
    EXPECT_EQ(RowsOf(puzzle), expected);
    EXPECT_EQ(puzzle.BestSum, 38);
}

TEST(NewPuzzle, ReportsEachCellRightAfterItsValueIsDrawn)
{
    Puzzle puzzle;
    std::vector<std::pair<int, int>> order;
    Rows seenValues(6);
    puzzle.NewPuzzle(0, 6, [&](int j, int r) {
        order.emplace_back(j, r);
        seenValues[r - 1].push_back(puzzle.Cells[j][r]);
    });
    std::vector<std::pair<int, int>> expectedOrder;
    for (int r = 1; r <= 6; ++r)
        for (int j = 0; j <= r; ++j)
            expectedOrder.emplace_back(j, r);
    EXPECT_EQ(order, expectedOrder);
    EXPECT_EQ(seenValues, FirstBeginnerRows);
}

TEST(NewPuzzle, BestSumIsTheLargestOfAllDescents)
{
    Puzzle puzzle;
    for (int round = 0; round < 300; ++round) {
        for (auto [level, rowCount] : {std::pair{0, 6}, {1, 9}, {2, 6}}) {
            puzzle.NewPuzzle(level, rowCount);
            ASSERT_EQ(puzzle.BestSum, BruteForceBest(puzzle))
                << "level " << level << ", round " << round;
        }
    }
}

TEST(NewPuzzle, ValuesStayInTheirLevelRange)
{
    Puzzle puzzle;
    for (int round = 0; round < 200; ++round) {
        for (int level : {0, 2}) {
            puzzle.NewPuzzle(level, 6);
            ASSERT_GE(puzzle.WholeBase, 1);
            ASSERT_LE(puzzle.WholeBase, 8);
            const Value low = ValuesOf(level) == ValueKind::Tenths ? 10 * puzzle.WholeBase : 1;
            const Value high =
                ValuesOf(level) == ValueKind::Tenths ? 10 * puzzle.WholeBase + 14 : 9;
            for (const auto &row : RowsOf(puzzle)) {
                for (Value v : row) {
                    ASSERT_GE(v, low);
                    ASSERT_LE(v, high);
                }
            }
        }
    }
}

TEST(Descent, BestDescentOfTheFirstPuzzleWins)
{
    Puzzle puzzle;
    puzzle.NewPuzzle(0, 6);
    const std::vector<Direction> route = {Direction::Right, Direction::Right, Direction::Left,
                                          Direction::Right, Direction::Left,  Direction::Right};
    const std::vector<Value> reached = {8, 7, 4, 8, 7, 3};
    for (std::size_t k = 0; k < route.size(); ++k) {
        EXPECT_EQ(puzzle.DescentOutcome(), Outcome::Undecided);
        const auto step = puzzle.StepDown(route[k]);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->CellValue, reached[k]);
        EXPECT_EQ(step->Row, static_cast<int>(k) + 1);
        EXPECT_EQ(step->Column, puzzle.PathColumn);
        EXPECT_EQ(step->BottomReached, k + 1 == route.size());
    }
    EXPECT_EQ(puzzle.PathSum, 37);
    EXPECT_EQ(puzzle.PathColumn, 4);
    EXPECT_EQ(puzzle.DescentOutcome(), Outcome::Won);
}

// Guards against a path that cannot be shown again once its board is redrawn.
TEST(Descent, RemembersTheColumnOfEveryRowReached)
{
    Puzzle puzzle;
    puzzle.NewPuzzle(0, 6);
    for (const Direction d : {Direction::Right, Direction::Right, Direction::Left, Direction::Right,
                              Direction::Left, Direction::Right})
        ASSERT_TRUE(puzzle.StepDown(d).has_value());
    const std::array<int, 7> route{0, 1, 2, 2, 3, 3, 4};
    for (int r = 0; r <= 6; ++r)
        EXPECT_EQ(puzzle.PathColumns[r], route[r]) << "row " << r;

    puzzle.RestartDescent();
    ASSERT_TRUE(puzzle.StepDown(Direction::Left).has_value());
    EXPECT_EQ(puzzle.PathColumns[0], 0);
    EXPECT_EQ(puzzle.PathColumns[1], 0);
}

TEST(Descent, OneBelowTheBestSumLoses)
{
    Puzzle puzzle;
    puzzle.NewPuzzle(0, 6);
    unsigned pattern = 0;
    while (pattern < 64 &&
           oracle::DescentSum(puzzle.Cells, puzzle.RowCount, pattern) != puzzle.BestSum - 1)
        ++pattern;
    ASSERT_LT(pattern, 64u) << "the first puzzle has a descent worth 36";
    Descend(puzzle, pattern);
    EXPECT_EQ(puzzle.PathSum, 36);
    EXPECT_EQ(puzzle.DescentOutcome(), Outcome::Lost);
}

TEST(Descent, ExpertOutcomeComparesTenthsExactly)
{
    Puzzle puzzle;
    puzzle.NewPuzzle(2, 6);
    for (unsigned pattern = 0; pattern < 64; ++pattern) {
        puzzle.RestartDescent();
        Descend(puzzle, pattern);
        const Outcome expected = oracle::DescentSum(puzzle.Cells, puzzle.RowCount, pattern) == 115
                                     ? Outcome::Won
                                     : Outcome::Lost;
        ASSERT_EQ(puzzle.DescentOutcome(), expected) << "pattern " << pattern;
    }
}

TEST(Descent, RestartKeepsThePuzzleAndClearsThePath)
{
    Puzzle puzzle;
    puzzle.NewPuzzle(1, 9);
    const Puzzle before = puzzle;
    Descend(puzzle, 0b101101011u);
    ASSERT_TRUE(puzzle.Finished());
    puzzle.RestartDescent();
    EXPECT_EQ(puzzle.Cells, before.Cells);
    EXPECT_EQ(puzzle.Best, before.Best);
    EXPECT_EQ(puzzle.BestSum, before.BestSum);
    EXPECT_EQ(puzzle.Random.Seed, before.Random.Seed);
    EXPECT_EQ(puzzle.PathSum, 0);
    EXPECT_EQ(puzzle.PathRow, 0);
    EXPECT_EQ(puzzle.PathColumn, 0);
    EXPECT_FALSE(puzzle.Finished());
}

// Guards against a stale trail: cells of an earlier descent must not count as reached.
TEST(Descent, OnlyTheCellsOfTheCurrentDescentAreOnIt)
{
    Puzzle puzzle;
    puzzle.NewPuzzle(1, 9);
    Descend(puzzle, 0b111111111u);
    puzzle.RestartDescent();
    const unsigned pattern = 0b000010110u; // left, right, right, left, right, then left
    const int steps = 6;
    for (int r = 1; r <= steps; ++r)
        puzzle.StepDown(pattern & (1u << (r - 1)) ? Direction::Right : Direction::Left);

    int j = 0;
    for (int r = 0; r <= puzzle.RowCount; ++r) {
        if (r > 0 && (pattern & (1u << (r - 1))))
            ++j;
        for (int place = 0; place <= r; ++place) {
            const bool expected = r <= steps && place == j;
            EXPECT_EQ(puzzle.OnDescent(place, r), expected) << "cell " << place << ", row " << r;
        }
    }
    puzzle.RestartDescent();
    EXPECT_TRUE(puzzle.OnDescent(0, 0));
    EXPECT_FALSE(puzzle.OnDescent(0, 1));
    EXPECT_FALSE(puzzle.OnDescent(1, 1));
}

// Guards against stepping past the bottom row reading or writing outside the grid.
TEST(Descent, StepAtTheBottomOrWithoutAPuzzleChangesNothing)
{
    Puzzle empty;
    EXPECT_FALSE(empty.StepDown(Direction::Right).has_value());
    EXPECT_EQ(empty.PathRow, 0);
    EXPECT_EQ(empty.PathSum, 0);
    EXPECT_EQ(empty.DescentOutcome(), Outcome::Undecided);

    Puzzle puzzle;
    puzzle.NewPuzzle(0, 6);
    Descend(puzzle, 0b111111u);
    const Value sum = puzzle.PathSum;
    for (Direction d : {Direction::Left, Direction::Right}) {
        EXPECT_FALSE(puzzle.StepDown(d).has_value());
        EXPECT_EQ(puzzle.PathRow, 6);
        EXPECT_EQ(puzzle.PathColumn, 6);
        EXPECT_EQ(puzzle.PathSum, sum);
    }
}

struct ValueTextCase
{
    Value value;
    int level;
    const char *text;
    friend void PrintTo(const ValueTextCase &c, std::ostream *os)
    {
        *os << c.value << " at level " << c.level;
    }
};

class ValueTextFormat : public testing::TestWithParam<ValueTextCase>
{
};

TEST_P(ValueTextFormat, MatchesWhatTheScreenShows)
{
    const ValueTextCase &c = GetParam();
    EXPECT_EQ(ValueText(c.value, c.level), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFormat,
                         testing::Values(ValueTextCase{37, 0, "37"}, ValueTextCase{0, 0, "0"},
                                         ValueTextCase{9, 1, "9"}, ValueTextCase{120, 1, "120"},
                                         ValueTextCase{120, 2, "12"}, ValueTextCase{10, 2, "1"},
                                         ValueTextCase{94, 2, "9,4"}, ValueTextCase{0, 2, "0"},
                                         ValueTextCase{115, 2, "11,5"},
                                         ValueTextCase{564, 2, "56,4"},
                                         ValueTextCase{7, 2, "0,7"}));
