// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace game_core;

TEST(LevelTable, HoldsTheThreeLevelsInSelectorOrder)
{
    ASSERT_EQ(LevelCount, 3);
    EXPECT_EQ(LevelTable[0].rowCount, 6);
    EXPECT_EQ(LevelTable[1].rowCount, 9);
    EXPECT_EQ(LevelTable[2].rowCount, 6);
    EXPECT_EQ(LevelTable[1].picture, BoardPicture::NineRows);
    EXPECT_EQ(LevelTable[0].picture, LevelTable[2].picture);
    EXPECT_FALSE(isLevel(-1));
    EXPECT_FALSE(isLevel(3));
}

TEST(LevelTable, ExpertDiffersFromBeginnerOnlyInTenthsAndArrowTop)
{
    LevelRow expert = LevelTable[2];
    EXPECT_EQ(expert.values, ValueKind::Tenths);
    EXPECT_EQ(LevelTable[0].values, ValueKind::Whole);
    EXPECT_EQ(LevelTable[1].values, ValueKind::Whole);
    EXPECT_EQ(expert.arrowTop, LevelTable[0].arrowTop + 2);
    expert.arrowTop = LevelTable[0].arrowTop;
    const LevelRow &b = LevelTable[0];
    EXPECT_EQ(
        std::tie(expert.rowCount, expert.stepX, expert.stepY, expert.originX, expert.originY,
                 expert.arrowLeftX, expert.arrowRightX),
        std::tie(b.rowCount, b.stepX, b.stepY, b.originX, b.originY, b.arrowLeftX, b.arrowRightX));
}

struct CellCase
{
    int level;
    int j;
    int r;
    Point position;
    friend void PrintTo(const CellCase &c, std::ostream *os)
    {
        *os << "level " << c.level << " (" << c.j << "," << c.r << ")";
    }
};

class CellPositions : public testing::TestWithParam<CellCase>
{
};

TEST_P(CellPositions, CentreEachRowUnderTheSummit)
{
    const CellCase &c = GetParam();
    EXPECT_EQ(cellPosition(LevelTable[c.level], c.j, c.r), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellPositions,
    testing::Values(CellCase{0, 0, 1, {322, 103}}, CellCase{0, 1, 1, {438, 103}},
                    CellCase{0, 0, 6, {32, 498}}, CellCase{0, 3, 6, {380, 498}},
                    CellCase{0, 6, 6, {728, 498}}, CellCase{1, 0, 1, {345, 95}},
                    CellCase{1, 1, 1, {423, 95}}, CellCase{1, 0, 9, {33, 495}},
                    CellCase{1, 9, 9, {735, 495}}, CellCase{2, 0, 1, {322, 103}}));

TEST(geometry, RowsRunInEvenSteps)
{
    for (const LevelRow &g : LevelTable) {
        for (int r = 1; r <= g.rowCount; ++r) {
            for (int j = 1; j <= r; ++j) {
                const Point left = cellPosition(g, j - 1, r);
                const Point right = cellPosition(g, j, r);
                ASSERT_EQ(right.x - left.x, g.stepX);
                ASSERT_EQ(right.y, left.y);
            }
        }
    }
}

struct BoxCase
{
    const char *name;
    Box actual;
    Box expected;
    friend void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }
};

class Boxes : public testing::TestWithParam<BoxCase>
{
};

TEST_P(Boxes, CoverTheirCell)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Boxes,
    testing::Values(
        BoxCase{"new, level 0, (0,1)", newPuzzleBox(LevelTable[0], 0, 1), {322, 103, 352, 133}},
        BoxCase{"new, level 1, (9,9)", newPuzzleBox(LevelTable[1], 9, 9), {735, 495, 765, 525}},
        BoxCase{"restart, level 0, (0,1)", restartBox(LevelTable[0], 0, 1), {322, 103, 439, 183}},
        BoxCase{"restart, level 1, (2,4)", restartBox(LevelTable[1], 2, 4), {384, 245, 463, 296}}));

struct TextOriginCase
{
    int geometryLevel;
    int selectedLevel;
    Point origin;
    friend void PrintTo(const TextOriginCase &c, std::ostream *os)
    {
        *os << "geometry " << c.geometryLevel << ", selected " << c.selectedLevel;
    }
};

class TextOrigins : public testing::TestWithParam<TextOriginCase>
{
};

TEST_P(TextOrigins, FollowTheSelectedLevel)
{
    const TextOriginCase &c = GetParam();
    EXPECT_EQ(textOrigin(LevelTable[c.geometryLevel], c.selectedLevel, 0, 1), c.origin);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextOrigins,
                         testing::Values(TextOriginCase{0, 0, {332, 110}},
                                         TextOriginCase{2, 2, {322, 110}},
                                         TextOriginCase{0, 2, {322, 110}},
                                         TextOriginCase{2, 0, {332, 110}},
                                         TextOriginCase{1, 1, {355, 102}}));

TEST(arrows, StartAtTheirLevelPlaces)
{
    EXPECT_EQ(arrowStart(LevelTable[0], Direction::Left), (Point{352, 73}));
    EXPECT_EQ(arrowStart(LevelTable[0], Direction::Right), (Point{416, 73}));
    EXPECT_EQ(arrowStart(LevelTable[1], Direction::Left), (Point{359, 74}));
    EXPECT_EQ(arrowStart(LevelTable[1], Direction::Right), (Point{415, 74}));
    EXPECT_EQ(arrowStart(LevelTable[2], Direction::Left), (Point{352, 75}));
}

TEST(arrows, FollowTheDescentLeftThenRight)
{
    const LevelRow &g = LevelTable[0];
    Point left = arrowStart(g, Direction::Left);
    Point right = arrowStart(g, Direction::Right);
    const auto move = [](Point p, Point d) { return Point{p.x + d.x, p.y + d.y}; };

    left = move(left, arrowMove(g, Direction::Left));
    right = move(right, arrowMove(g, Direction::Left));
    EXPECT_EQ(left, (Point{294, 152}));
    EXPECT_EQ(right, (Point{358, 152}));

    left = move(left, arrowMove(g, Direction::Right));
    right = move(right, arrowMove(g, Direction::Right));
    EXPECT_EQ(left, (Point{352, 231}));
    EXPECT_EQ(right, (Point{416, 231}));
}

TEST(arrows, StraddleTheCellReachedAtEveryLevel)
{
    // Below cell (j, r) the left arrow sits under its left half, whatever
    // the route that led there.
    for (const LevelRow &g : LevelTable) {
        Point left = arrowStart(g, Direction::Left);
        int j = 0;
        for (int r = 1; r < g.rowCount; ++r) {
            const Direction d = r % 3 == 0 ? Direction::Left : Direction::Right;
            j += d == Direction::Right ? 1 : 0;
            const Point delta = arrowMove(g, d);
            left = {left.x + delta.x, left.y + delta.y};
            const Point cell = cellPosition(g, j, r);
            const Point summitOffset = {g.arrowLeftX - g.originX, g.arrowTop - g.originY};
            ASSERT_EQ(left.x - cell.x, summitOffset.x)
                << "level with " << g.rowCount << " rows, row " << r;
            ASSERT_EQ(left.y - cell.y, summitOffset.y)
                << "level with " << g.rowCount << " rows, row " << r;
        }
    }
}

struct DiscAtCase
{
    const char *name;
    int level;
    Point point;
    std::optional<Cell> disc;
    friend void PrintTo(const DiscAtCase &c, std::ostream *os) { *os << c.name; }
};

class DiscsUnderAPoint : public testing::TestWithParam<DiscAtCase>
{
};

TEST_P(DiscsUnderAPoint, AreFoundByTheirFaceOnly)
{
    const DiscAtCase &c = GetParam();
    const LevelRow &g = LevelTable[c.level];
    EXPECT_EQ(discAt(g, g.rowCount, c.point), c.disc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscsUnderAPoint,
    testing::Values(DiscAtCase{"FirstDiscTopLeft", 0, {322, 103}, Cell{0, 1}},
                    DiscAtCase{"FirstDiscBottomRight", 0, {351, 132}, Cell{0, 1}},
                    DiscAtCase{"JustRightOfTheFirstDisc", 0, {352, 110}, std::nullopt},
                    DiscAtCase{"JustBelowTheFirstDisc", 0, {330, 133}, std::nullopt},
                    DiscAtCase{"TheSummitHasNoNumber", 0, {390, 30}, std::nullopt},
                    DiscAtCase{"BottomRightOfTheSixRowBoard", 0, {740, 510}, Cell{6, 6}},
                    DiscAtCase{"NineRowMiddle", 1, {400, 260}, Cell{2, 4}},
                    DiscAtCase{"NineRowBottomRight", 1, {764, 524}, Cell{9, 9}},
                    DiscAtCase{"BetweenTwoNineRowDiscs", 1, {380, 110}, std::nullopt},
                    DiscAtCase{"FarOutside", 0, {-5, 900}, std::nullopt}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(discs, BelowTheRowsInPlayAreNotFound)
{
    // A six-row puzzle on the nine-row geometry would have no seventh row.
    const LevelRow &g = LevelTable[1];
    const Box seventh = newPuzzleBox(g, 3, 7);
    EXPECT_EQ(discAt(g, 6, {seventh.left, seventh.top}), std::nullopt);
    EXPECT_EQ(discAt(g, 7, {seventh.left, seventh.top}), (Cell{3, 7}));
    EXPECT_EQ(discAt(g, 0, {330, 110}), std::nullopt) << "no puzzle, no disc";
}

TEST(arrows, AnswerOnAtLeast24By24AroundTheirWholePicture)
{
    const Point corner{352, 73};
    const Box target = arrowTarget(corner);
    EXPECT_GE(target.width(), 24);
    EXPECT_GE(target.height(), 24);
    const Box picture{corner.x, corner.y, corner.x + ArrowWidth, corner.y + ArrowHeight};
    EXPECT_TRUE(target.contains({picture.left, picture.top}));
    EXPECT_TRUE(target.contains({picture.right - 1, picture.bottom - 1}));
}

TEST(arrows, AnswerNowhereOnADiscAtAnyLevelAndStep)
{
    // A tap meant for a disc must never be taken by an arrow, nor the reverse.
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow &g = LevelTable[level];
        const Point rightMove = arrowMove(g, Direction::Right);
        const Point leftMove = arrowMove(g, Direction::Left);
        // The skier on (j, r): j steps right and r − j steps left, in any order.
        for (int r = 0; r < g.rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                const Point move{j * rightMove.x + (r - j) * leftMove.x,
                                 j * rightMove.y + (r - j) * leftMove.y};
                for (Direction d : {Direction::Left, Direction::Right}) {
                    const Point start = arrowStart(g, d);
                    const Box target = arrowTarget({start.x + move.x, start.y + move.y});
                    for (int dr = 0; dr <= g.rowCount; ++dr) {
                        for (int dj = 0; dj <= dr; ++dj) {
                            ASSERT_FALSE(target.overlaps(newPuzzleBox(g, dj, dr)))
                                << "level " << level << ", skier on (" << j << "," << r
                                << "), arrow " << (d == Direction::Left ? "left" : "right")
                                << " over disc (" << dj << "," << dr << ")";
                        }
                    }
                }
            }
        }
    }
}
