// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using namespace game_core;

namespace {

// A level asked for at start, kept or not, with a code's puzzle or not: what
// is dealt first, what COMMENCER deals after it, and whether the player's
// own choice of level is taken.
struct Case
{
    // Runs from 0 to LevelCount - 1. A new session already stands at level 0, which is why asking
    // for 0 is expected to change nothing.
    int asked;
    bool kept;
    std::optional<int> codeLevel; // --puzzle, at this level

    friend void PrintTo(const Case &c, std::ostream *os)
    {
        *os << "level " << c.asked << (c.kept ? " kept" : "");
        if (c.codeLevel)
            *os << ", a code at level " << *c.codeLevel;
    }
};

class LevelAsked : public testing::TestWithParam<Case>
{
};

// Gives LevelCount * 2 * (1 + LevelCount) cases: for a level and a kept flag, one case without a
// code, then one per code level, the asked level included.
std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (int asked = 0; asked < LevelCount; ++asked)
        for (bool kept : {false, true}) {
            cases.push_back({asked, kept, std::nullopt});
            for (int code = 0; code < LevelCount; ++code)
                cases.push_back({asked, kept, code});
        }
    return cases;
}

} // namespace

TEST_P(LevelAsked, DealsAtTheLevelAskedAfterAnyCodesPuzzle)
{
    const Case &c = GetParam();
    GameSession session;
    const Change asked = session.askLevel(c.asked, c.kept);
    // Asking changes the level at once but deals nothing: the phase stays NoPuzzle until startWith
    // or newGame is called.
    EXPECT_EQ(asked.levelChanged, c.asked != 0);
    EXPECT_EQ(asked.paint, BoardPaint::None) << "nothing is dealt before the player asks";
    EXPECT_EQ(session.currentPhase(), Phase::NoPuzzle);
    EXPECT_EQ(session.level(), c.asked);
    EXPECT_EQ(session.levelKept(), c.kept);

    if (c.codeLevel) {
        session.startWith(PuzzleCode{*c.codeLevel, 77U});
        EXPECT_EQ(session.level(), *c.codeLevel) << "the code's puzzle comes first, at its level";
        EXPECT_EQ(session.currentPuzzle().rowCount, session.geometry().rowCount);
    }
    const Change next = session.newGame();
    EXPECT_EQ(session.level(), c.asked);
    // With level 1 asked and a code at level 2, startWith moves the session to 2 and newGame
    // brings it back to 1, which is a change. With a code at level 1, or no code, the session is
    // already at 1 and newGame reports none.
    EXPECT_EQ(next.levelChanged, c.codeLevel.has_value() && *c.codeLevel != c.asked);
    EXPECT_EQ(session.currentPuzzle().rowCount, LevelTable[std::size_t(c.asked)].rowCount);
    EXPECT_EQ(session.dealsFreshPuzzles(), c.codeLevel.has_value());
    if (c.codeLevel) {
        EXPECT_EQ(session.puzzleCode()->level, c.asked);
    }

    // The remainder wraps the last level round to 0, so the index stays valid and differs from the
    // asked one as long as there are two levels or more.
    const int other = (c.asked + 1) % LevelCount;
    const Change chosen = session.chooseLevel(other);
    // A kept level refuses the choice outright: the Change is empty and the level stays, also
    // through the newGame that follows.
    EXPECT_EQ(chosen.any(), !c.kept);
    EXPECT_EQ(session.level(), c.kept ? c.asked : other);
    // Once the player chose, COMMENCER stays at the player's level.
    session.newGame();
    EXPECT_EQ(session.level(), c.kept ? c.asked : other);
}

INSTANTIATE_TEST_SUITE_P(GameSession, LevelAsked, testing::ValuesIn(AllCases()));

TEST(LevelAsked, DealsTheSamePuzzlesAsTheLevelChosenInTheGame)
{
    // Starts at 1 because choosing level 0 in a new session changes no level and so deals nothing
    // to compare. chooseLevel deals by itself on a change, whereas askLevel needs the newGame
    // after it.
    for (int level = 1; level < LevelCount; ++level) {
        GameSession asked;
        asked.askLevel(level, true);
        asked.newGame();
        GameSession chosen;
        chosen.chooseLevel(level);
        EXPECT_EQ(asked.currentPuzzle().cells, chosen.currentPuzzle().cells) << level;
    }
}

TEST(LevelAsked, ALevelThereIsNotIsRefused)
{
    GameSession session;
    // These are the values just outside the range on both sides. Kept is passed as true so that
    // levelKept() staying false shows the flag is refused along with the level.
    for (int level : {-1, LevelCount}) {
        EXPECT_FALSE(session.askLevel(level, true).any()) << level;
        EXPECT_FALSE(session.levelKept());
        EXPECT_EQ(session.level(), 0);
    }
}
