// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descending.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace game_core;
using descending::Descend;
using descending::HelpedAt;
using descending::L;
using descending::R;

namespace {

// Where a tap lands, around the disc the right arrow points to after one
// step right; the hint asked for there, or not.
enum class Spot {
    Centre,
    RimInside,    // the right end of the ellipse
    RimOutside,   // one pixel beyond it
    LowerPart,    // under the number, where only the drawing was
    Tag,          // the middle of the hint's tag
    BetweenDiscs, // midway between the two discs below the skier
};

struct TapCase
{
    const char *name;
    Spot spot;
    bool hinted;
    std::optional<Direction> step;
    friend void PrintTo(const TapCase &c, std::ostream *os) { *os << c.name; }
};

Point pointAt(const GameSession &session, Spot spot)
{
    const LevelRow &g = session.geometry();
    const Box disc = discBox(g, 2, 2);
    const int middleY = disc.top + disc.height() / 2;
    switch (spot) {
    case Spot::Centre:
        return {(disc.left + disc.right) / 2, middleY};
    case Spot::RimInside:
        return {disc.right - 1, middleY};
    case Spot::RimOutside:
        return {disc.right, middleY};
    case Spot::LowerPart:
        return {(disc.left + disc.right) / 2, disc.bottom - 4};
    case Spot::Tag: {
        const Box tag = hintTagBox(g, 2, 2);
        return {(tag.left + tag.right) / 2, (tag.top + tag.bottom) / 2};
    }
    case Spot::BetweenDiscs:
        return {(discBox(g, 1, 2).right + disc.left) / 2, middleY};
    }
    return {};
}

class TappingAround : public testing::TestWithParam<std::tuple<int, TapCase>>
{
};

} // namespace

// Only a 30 × 30 box round the number answered, and never the hint's tag.
TEST_P(TappingAround, TheDrawnDiscOrItsTagStepsThereAndNothingElseDoes)
{
    const auto &[level, c] = GetParam();
    GameSession session = HelpedAt(level);
    Descend(session, {R});
    if (c.hinted)
        session.askHint();
    const Point p = pointAt(session, c.spot);
    EXPECT_EQ(session.directionOfTap(p, p), c.step) << "at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TappingAround,
    testing::Combine(
        testing::Range(0, LevelCount),
        testing::Values(TapCase{"Centre", Spot::Centre, false, R},
                        TapCase{"RimInside", Spot::RimInside, false, R},
                        TapCase{"RimOutside", Spot::RimOutside, false, std::nullopt},
                        TapCase{"LowerPart", Spot::LowerPart, false, R},
                        TapCase{"TagShown", Spot::Tag, true, R},
                        TapCase{"NoTagNoHint", Spot::Tag, false, std::nullopt},
                        TapCase{"BetweenDiscs", Spot::BetweenDiscs, false, std::nullopt},
                        TapCase{"BetweenDiscsWithAHint", Spot::BetweenDiscs, true, std::nullopt})),
    [](const auto &param) {
        return "Level" + std::to_string(std::get<0>(param.param)) + std::get<1>(param.param).name;
    });

TEST(DiscTaps, TheLeftDiscsTagStepsLeftAndAPressSlidingToTheOtherTagDoesNothing)
{
    GameSession session;
    session.chooseLevel(1);
    session.setHelp(true);
    session.askHint();
    const Box left = hintTagBox(session.geometry(), 0, 1);
    const Box right = hintTagBox(session.geometry(), 1, 1);
    const Point onLeft{left.left, left.bottom - 1};
    const Point onRight{right.right - 1, right.top};
    EXPECT_EQ(session.directionOfTap(onLeft, onLeft), L);
    EXPECT_EQ(session.directionOfTap(onRight, onRight), R);
    EXPECT_EQ(session.directionOfTap(onLeft, onRight), std::nullopt);
    // Pressed on the tag and released on its own disc: the same disc.
    const Box disc = discBox(session.geometry(), 0, 1);
    EXPECT_EQ(session.directionOfTap(onLeft, {(disc.left + disc.right) / 2, disc.top + 3}), L);
}

TEST(DiscTaps, AStaleTagAnswersNoMoreOnceTheSkierMoved)
{
    GameSession session;
    session.chooseLevel(1);
    session.setHelp(true);
    session.askHint();
    const Box tag = hintTagBox(session.geometry(), 1, 1);
    const Point p{(tag.left + tag.right) / 2, (tag.top + tag.bottom) / 2};
    session.stepDown(L);
    EXPECT_EQ(session.directionOfTap(p, p), std::nullopt);
}

// The arrows move only for help, never at Débutant, where nothing reaches
// under them, and come back to the very same place when help goes off.
TEST(HelpedArrows, MoveOnTheNineRowBoardOnlyAndComeBack)
{
    for (int level = 0; level < LevelCount; ++level) {
        GameSession session;
        session.chooseLevel(level);
        if (level == 0)
            session.newGame();
        Descend(session, {R, L});
        const ArrowPlace unhelped = session.arrows();
        const Change on = session.setHelp(true);
        EXPECT_TRUE(on.arrowsChanged);
        const ArrowPlace helped = session.arrows();
        const bool nineRows = session.geometry().picture == BoardPicture::NineRows;
        EXPECT_EQ(helped == unhelped, level == 0) << "level " << level;
        if (nineRows) {
            EXPECT_LT(helped.left.y, unhelped.left.y);
            EXPECT_LT(helped.left.x, unhelped.left.x);
            EXPECT_GT(helped.right.x, unhelped.right.x);
        }
        session.stepDown(R);
        session.setHelp(false);
        GameSession plain;
        plain.chooseLevel(level);
        if (level == 0)
            plain.newGame();
        Descend(plain, {R, L, R});
        EXPECT_EQ(session.arrows(), plain.arrows()) << "level " << level;
    }
}
