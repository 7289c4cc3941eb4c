// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeachingDeal.h"
#include "BestDescent.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

using namespace game_core;

namespace {

// The sum of always stepping to the larger number below, the left one on a
// tie, followed here as a child would, row by row.
Value NaiveWay(const Puzzle &p)
{
    unsigned turns = 0;
    int column = 0;
    for (int r = 1; r <= p.rowCount; ++r) {
        if (p.cells[column + 1][r] > p.cells[column][r]) {
            turns |= 1U << (r - 1);
            ++column;
        }
    }
    return oracle::DescentSum(p.cells, p.rowCount, turns);
}

// The numbers on the board; the grid keeps older ones below the bottom row.
std::vector<std::vector<Value>> Board(const Puzzle &p)
{
    std::vector<std::vector<Value>> rows;
    for (int r = 1; r <= p.rowCount; ++r) {
        rows.emplace_back();
        for (int j = 0; j <= r; ++j)
            rows.back().push_back(p.cells[j][r]);
    }
    return rows;
}

// Seeds spread over the whole 32-bit range, both ends included.
std::vector<std::uint32_t> SpreadSeeds(int count)
{
    std::vector<std::uint32_t> seeds{0U, 0xFFFFFFFFU};
    for (std::uint32_t i = 1; seeds.size() < static_cast<std::size_t>(count); ++i)
        seeds.push_back(i * 2654435761U); // Knuth's multiplier: a new seed each time
    return seeds;
}

struct LevelRule
{
    int level;
    bool naiveWayLoses;
    bool oneBestDescent;
    Value low; // the range of every number, in tenths at Expert above its decade
    Value high;
    friend void PrintTo(const LevelRule &c, std::ostream *os) { *os << "level " << c.level; }
};

class TeachingDeal : public testing::TestWithParam<LevelRule>
{
};

} // namespace

TEST_P(TeachingDeal, EveryFreshPuzzleTeachesAndKeepsItsLevelsNumbers)
{
    const LevelRule &rule = GetParam();
    const int rows = LevelTable[rule.level].rowCount;
    const bool tenths = LevelTable[rule.level].values == ValueKind::Tenths;
    for (std::uint32_t seed : SpreadSeeds(10000)) {
        Puzzle p;
        p.random.seed = seed;
        dealTeachingPuzzle(p, rule.level, rows);
        ASSERT_EQ(p.rowCount, rows);
        const Value best = oracle::BestSum(p.cells, rows);
        ASSERT_EQ(p.bestSum, best) << "seed " << seed;
        if (rule.naiveWayLoses) {
            ASSERT_LT(NaiveWay(p), best) << "seed " << seed;
        }
        if (rule.oneBestDescent) {
            ASSERT_EQ(oracle::BestDescentCount(p.cells, rows), 1) << "seed " << seed;
        }
        ASSERT_GE(p.wholeBase, 1);
        ASSERT_LE(p.wholeBase, 8);
        const Value shift = tenths ? 10 * p.wholeBase : 0;
        for (int r = 1; r <= rows; ++r) {
            for (int j = 0; j <= r; ++j) {
                ASSERT_GE(p.cells[j][r], rule.low + shift) << "seed " << seed;
                ASSERT_LE(p.cells[j][r], rule.high + shift) << "seed " << seed;
            }
        }
        ASSERT_EQ(p.pathRow, 0);
        ASSERT_EQ(p.pathSum, 0);
    }
}

// Guards against a rule stricter than it says, which would deal only a part
// of the puzzles that teach: the deal keeps exactly those the oracle keeps.
TEST_P(TeachingDeal, KeepsExactlyThePuzzlesThatTeach)
{
    const LevelRule &rule = GetParam();
    const int rows = LevelTable[rule.level].rowCount;
    Puzzle p;
    int kept = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        p.newPuzzle(rule.level, rows);
        const bool naiveLoses = NaiveWay(p) < p.bestSum;
        const bool oneBest = oracle::BestDescentCount(p.cells, rows) == 1;
        const bool expected =
            (!rule.naiveWayLoses || naiveLoses) && (!rule.oneBestDescent || oneBest);
        ASSERT_EQ(teaches(p, rule.level), expected) << "round " << round;
        ASSERT_EQ(naiveSum(p), NaiveWay(p)) << "round " << round;
        ASSERT_EQ(bestDescentCount(p), oracle::BestDescentCount(p.cells, rows))
            << "round " << round;
        (expected ? kept : refused) += 1;
    }
    // Both kinds met, so the comparison above decided something either way.
    EXPECT_GT(kept, 0);
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, TeachingDeal,
                         testing::Values(LevelRule{0, false, true, 1, 9},
                                         LevelRule{1, true, true, 1, 9},
                                         LevelRule{2, true, false, 0, 14}));

TEST(FreshPuzzles, TheFixedSequenceIsTheDefaultAndHasNoCode)
{
    GameSession session;
    EXPECT_FALSE(session.dealsFreshPuzzles());
    session.newGame();
    EXPECT_EQ(session.currentPuzzle().bestSum, 37) << "the first puzzle of every run";
    EXPECT_FALSE(session.puzzleCode().has_value());
}

TEST(FreshPuzzles, EachDealIsNamedByTheStateItStartedFrom)
{
    GameSession session;
    session.dealFreshPuzzles(20240917U);
    EXPECT_FALSE(session.puzzleCode().has_value()) << "a code before any deal";
    std::uint32_t before = 20240917U;
    for (int level : {0, 1, 2, 2, 0}) {
        // Choosing the level in play deals nothing: COMMENCER does.
        if (session.level() == level)
            session.newGame();
        else
            session.chooseLevel(level);
        ASSERT_TRUE(session.puzzleCode().has_value());
        EXPECT_EQ(*session.puzzleCode(), (PuzzleCode{level, before}));
        Puzzle replayed;
        replayed.random.seed = before;
        dealTeachingPuzzle(replayed, level, LevelTable[level].rowCount);
        EXPECT_EQ(Board(session.currentPuzzle()), Board(replayed)) << "level " << level;
        before = session.currentPuzzle().random.seed;
    }
}

TEST(FreshPuzzles, ACodeDealsItsPuzzleAndTheSameOnesAfterIt)
{
    GameSession played;
    played.dealFreshPuzzles(777U);
    played.chooseLevel(1);
    std::vector<std::vector<std::vector<Value>>> dealt;
    std::vector<PuzzleCode> codes;
    for (int deal = 0; deal < 4; ++deal) {
        played.newGame();
        dealt.push_back(Board(played.currentPuzzle()));
        codes.push_back(*played.puzzleCode());
    }

    GameSession shared;
    const Change change = shared.startWith(codes[1]);
    EXPECT_TRUE(change.levelChanged);
    EXPECT_EQ(change.paint, BoardPaint::NewPuzzle);
    EXPECT_EQ(shared.currentPhase(), Phase::Descending);
    EXPECT_EQ(shared.level(), 1);
    EXPECT_TRUE(shared.dealsFreshPuzzles());
    EXPECT_EQ(Board(shared.currentPuzzle()), dealt[1]);
    for (int deal = 2; deal < 4; ++deal) {
        shared.newGame();
        EXPECT_EQ(Board(shared.currentPuzzle()), dealt[deal]) << "deal " << deal;
        EXPECT_EQ(*shared.puzzleCode(), codes[deal]);
    }
}

TEST(FreshPuzzles, ACodeAtTheLevelInPlayDealsWithoutChangingIt)
{
    GameSession session;
    const Change change = session.startWith(PuzzleCode{0, 5U});
    EXPECT_FALSE(change.levelChanged);
    EXPECT_EQ(change.paint, BoardPaint::NewPuzzle);
    EXPECT_TRUE(change.bestSumChanged);
    EXPECT_EQ(*session.puzzleCode(), (PuzzleCode{0, 5U}));
}

// Guards against a code built by hand with a level there is not.
TEST(FreshPuzzles, ACodeWithNoLevelChangesNothing)
{
    for (int level : {-1, 3}) {
        GameSession session;
        EXPECT_FALSE(session.startWith(PuzzleCode{level, 5U}).any()) << level;
        EXPECT_EQ(session.currentPhase(), Phase::NoPuzzle);
        EXPECT_FALSE(session.dealsFreshPuzzles());
    }
}
