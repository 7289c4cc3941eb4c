// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessagePlace.h"
#include "Descending.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

using namespace game_core;

namespace {

// Area the two boxes share, 0 when they merely touch. Both sides must be checked as positive:
// boxes apart in both directions give two negative numbers, whose product would look like a real
// area. Widening before the multiplication keeps the product out of int.
std::int64_t Overlap(const Box &a, const Box &b)
{
    const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? std::int64_t{width} * height : 0;
}

// The margin counts as part of the box, so a place nearer than MessageGap already overlaps, and
// one exactly MessageGap away does not.
Box Grown(const Box &b)
{
    return {b.left - MessageGap, b.top - MessageGap, b.right + MessageGap, b.bottom + MessageGap};
}

// Adds up disc by disc, so ground where two grown discs meet counts twice. An empty list gives 0,
// which leaves the board as the sole thing to compare places by.
std::int64_t Hidden(const Box &place, const std::vector<Box> &inSight)
{
    std::int64_t hidden = 0;
    for (const Box &box : inSight)
        hidden += Overlap(place, Grown(box));
    return hidden;
}

// Edges may coincide: a place flush with the border of the screen is inside.
bool Inside(const Box &place, const Box &screen)
{
    return place.left >= screen.left && place.top >= screen.top && place.right <= screen.right &&
           place.bottom <= screen.bottom;
}

struct Scene
{
    const char *name;
    // The place the message would take by itself. Its size has to survive the placement; its
    // position is where the nearest free place is measured from.
    Box usual;
    Box screen;
    Box board;
    std::vector<Box> inSight;
    Box expected;
    friend void PrintTo(const Scene &s, std::ostream *os) { *os << s.name; }
};

class MessagePlace : public testing::TestWithParam<Scene>
{
};

// Two discs of a six-row board at 100 %, as a window maximized under a title
// bar 24 px high shows them.
const std::vector<Box> TwoDiscs{{302, 227, 372, 285}, {650, 464, 720, 522}};

} // namespace

TEST_P(MessagePlace, GoesBesideTheBoardElseWhereItHidesLeast)
{
    const Scene &s = GetParam();
    const Box place = messagePlace(s.usual, s.screen, s.board, s.inSight);
    EXPECT_EQ(place, s.expected);
    // The size is checked apart from the position because a message wider than the screen must be
    // moved, not shrunk.
    EXPECT_EQ(place.width(), s.usual.width());
    EXPECT_EQ(place.height(), s.usual.height());
}

// The usual message is 435 by 179. On the right it starts 8 past the board: 800 + 8 = 808, ending
// at 1243. On the left it ends at 1000 - 8 = 992 and starts at 557, since 1808 + 435 would pass
// 1920. Below, 624 + 8 = 632 and 632 + 179 = 811 fits in 1080. On the full board the second disc,
// with its margin, ends at 808, so a move of 125 to the right clears both discs, against 131
// downwards.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MessagePlace,
    testing::Values(Scene{"room on the right, at the same height",
                          {683, 377, 1118, 556},
                          {0, 0, 1920, 1080},
                          {0, 24, 800, 624},
                          TwoDiscs,
                          {808, 377, 1243, 556}},
                    Scene{"room on the left only",
                          {683, 377, 1118, 556},
                          {0, 0, 1920, 1080},
                          {1000, 24, 1800, 624},
                          {{1302, 227, 1372, 285}, {1650, 464, 1720, 522}},
                          {557, 377, 992, 556}},
                    Scene{"room below only, the nearest to the usual place",
                          {683, 377, 1118, 556},
                          {0, 0, 1400, 1080},
                          {0, 24, 1400, 624},
                          TwoDiscs,
                          {683, 632, 1118, 811}},
                    Scene{
                        "no room beside: on the board, clear of the discs, nearest the usual place",
                        {683, 377, 1118, 556},
                        {0, 0, 1400, 1050},
                        {0, 0, 1400, 1050},
                        {{600, 300, 700, 400}, {700, 400, 800, 500}},
                        {808, 377, 1243, 556}},
                    Scene{"clear of nothing: left where it is",
                          {683, 377, 1118, 556},
                          {0, 0, 1400, 1050},
                          {0, 0, 1400, 1050},
                          {},
                          {683, 377, 1118, 556}},
                    Scene{"wider than the screen: against its top left corner",
                          {683, 377, 2683, 556},
                          {0, 0, 1920, 1080},
                          {0, 24, 800, 624},
                          TwoDiscs,
                          {0, 632, 2000, 811}}));

// Scenes small enough to try every place: what the placement hides of the
// discs is the least any place hides, and when that is nothing, it hides the
// least of the board any such place does; always on the screen.
TEST(MessagePlaceSearch, HidesNoMoreThanEveryPlaceTriedOneByOne)
{
    // The fixed seed gives the same scenes on each run, so the scene number in a failure message
    // is enough to find it again.
    std::mt19937 random(20261218);
    // Gives 0 to n - 1, so n must be above zero. Taking the remainder directly keeps the numbers
    // the same across standard libraries, which a standard distribution would not promise.
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    bool someCovered = false;
    bool someClear = false;
    for (int scene = 0; scene < 300; ++scene) {
        // The screen is at least 60 by 50 and the message at most 39 by 27. The message therefore
        // fits, and the arguments of below for its corner stay positive, at least 21 and 23.
        const Box screen{0, 0, 60 + below(40), 50 + below(30)};
        const int width = 10 + below(30);
        const int height = 8 + below(20);
        // Holds just the top left corner; window below adds the size and is what gets passed to
        // the placement.
        const Box usual{below(screen.right - width), below(screen.bottom - height), 0, 0};
        const Box window{usual.left, usual.top, usual.left + width, usual.top + height};
        // Left and top are at most 19 while right is at least 30 and bottom at least 25, so the
        // board is never empty. It may reach past the screen, for instance to 79 on a screen 60
        // wide.
        const Box board{below(20), below(20), 30 + below(50), 25 + below(40)};
        std::vector<Box> inSight;
        // The count, 0 to 6, is drawn once in the initializer. Discs start within the board and
        // are 2 to 9 pixels a side, so they can overlap one another or stick out of the board.
        for (int n = below(7); n > 0; --n) {
            const int x = board.left + below(board.width());
            const int y = board.top + below(board.height());
            inSight.push_back({x, y, x + 2 + below(8), y + 2 + below(8)});
        }
        // Starting from the largest value makes the first place tried become the best so far,
        // whatever it hides.
        std::int64_t leastHidden = std::numeric_limits<std::int64_t>::max();
        std::int64_t leastBoard = std::numeric_limits<std::int64_t>::max();
        for (int top = screen.top; top + height <= screen.bottom; ++top) {
            for (int left = screen.left; left + width <= screen.right; ++left) {
                const Box place{left, top, left + width, top + height};
                const std::int64_t hidden = Hidden(place, inSight);
                const std::int64_t onBoard = Overlap(place, Grown(board));
                // The discs come first and the board merely settles ties: hiding 0 of the discs
                // and 90 of the board beats hiding 5 and 0, but loses to 0 and 40.
                if (hidden < leastHidden || (hidden == leastHidden && onBoard < leastBoard)) {
                    leastHidden = hidden;
                    leastBoard = onBoard;
                }
            }
        }
        // What is hidden is compared, not the position, because several places can tie for the
        // least.
        const Box place = messagePlace(window, screen, board, inSight);
        ASSERT_TRUE(Inside(place, screen)) << "scene " << scene;
        ASSERT_EQ(Hidden(place, inSight), leastHidden) << "scene " << scene;
        ASSERT_EQ(Overlap(place, Grown(board)), leastBoard) << "scene " << scene;
        // These two flags prove that the random table reaches both hard situations. Without them
        // the test could pass on scenes that all have free room.
        someCovered |= leastHidden > 0;
        someClear |= leastHidden == 0 && leastBoard > 0;
    }
    EXPECT_TRUE(someCovered) << "no scene where every place hides a disc";
    EXPECT_TRUE(someClear) << "no scene where the message must lie on the board";
}

TEST(DiscsInSight, NoneWithoutHelp)
{
    GameSession session;
    session.newGame();
    // Help is left off, as in a new session, so even after six steps down the list must stay
    // empty.
    descending::Descend(session, std::vector<Direction>(6, Direction::Left));
    EXPECT_TRUE(discsInSight(session).empty());
}

// With help on, after a loss: the child's descent and the best way, each
// disc once; while the child follows the rings again, the same best way and
// the steps taken so far.
TEST(DiscsInSight, TheDescentAndTheBestWayEachDiscOnce)
{
    for (int level = 0; level < LevelCount; ++level) {
        GameSession session;
        session.setHelp(true);
        session.chooseLevel(level);
        // Choosing another level deals by itself, but level 0 is the one a new session stands at,
        // so its first puzzle has to be asked for.
        if (level == 0)
            session.newGame();
        const Puzzle &p = session.currentPuzzle();
        // Going left at each row keeps the descent in column 0, which is what makes the expected
        // cells easy to write down.
        descending::Descend(
            session, std::vector<Direction>(static_cast<std::size_t>(p.rowCount), Direction::Left));
        // The best way is expected after a loss, so a puzzle won by going left throughout must
        // stop the test here, before bestWayShown() is dereferenced.
        ASSERT_EQ(p.descentOutcome(), Outcome::Lost);
        const BestWay way = *session.bestWayShown();
        std::vector<Cell> expected;
        for (int r = 1; r <= p.rowCount; ++r) {
            expected.push_back({0, r});
            // Where the best way also passes through column 0, the descent has already put that
            // disc in the list. With way columns 0 and 1 in rows 1 and 2, the list is {0,1},
            // {0,2}, {1,2}.
            if (way.columns[static_cast<std::size_t>(r)] != 0)
                expected.push_back({way.columns[static_cast<std::size_t>(r)], r});
        }
        std::vector<Cell> found = discsInSight(session);
        // Both lists are sorted so that the order of discsInSight does not matter. Sorting keeps
        // duplicates, so a disc listed twice still fails the comparison.
        const auto order = [](Cell a, Cell b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        };
        std::sort(found.begin(), found.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(found, expected) << "level " << level;
    }
}
