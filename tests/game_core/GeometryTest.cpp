// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"

#include <gtest/gtest.h>

using namespace game_core;

TEST(LevelTable, HoldsTheThreeLevelsInSelectorOrder)
{
    ASSERT_EQ(LevelCount, 3);
    EXPECT_EQ(LevelTable[0].SelectorText, "Débutant");
    EXPECT_EQ(LevelTable[1].SelectorText, "Confirmé");
    EXPECT_EQ(LevelTable[2].SelectorText, "Expert");
    EXPECT_EQ(LevelTable[1].Picture, BoardPicture::NineRows);
    EXPECT_EQ(LevelTable[0].Picture, LevelTable[2].Picture);
    EXPECT_FALSE(IsLevel(-1));
    EXPECT_FALSE(IsLevel(3));
}

TEST(LevelTable, ExpertDiffersFromBeginnerOnlyInTenthsAndArrowTop)
{
    LevelRow expert = LevelTable[2];
    EXPECT_EQ(expert.Values, ValueKind::Tenths);
    EXPECT_EQ(LevelTable[0].Values, ValueKind::Whole);
    EXPECT_EQ(LevelTable[1].Values, ValueKind::Whole);
    EXPECT_EQ(expert.ArrowTop, LevelTable[0].ArrowTop + 2);
    expert.ArrowTop = LevelTable[0].ArrowTop;
    expert.SelectorText = LevelTable[0].SelectorText;
    const LevelRow &b = LevelTable[0];
    EXPECT_EQ(
        std::tie(expert.RowCount, expert.StepX, expert.StepY, expert.OriginX, expert.OriginY,
                 expert.ArrowLeftX, expert.ArrowRightX),
        std::tie(b.RowCount, b.StepX, b.StepY, b.OriginX, b.OriginY, b.ArrowLeftX, b.ArrowRightX));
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
    EXPECT_EQ(CellPosition(LevelTable[c.level], c.j, c.r), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellPositions,
    testing::Values(CellCase{0, 0, 1, {322, 103}}, CellCase{0, 1, 1, {438, 103}},
                    CellCase{0, 0, 6, {32, 498}}, CellCase{0, 3, 6, {380, 498}},
                    CellCase{0, 6, 6, {728, 498}}, CellCase{1, 0, 1, {345, 95}},
                    CellCase{1, 1, 1, {423, 95}}, CellCase{1, 0, 9, {33, 495}},
                    CellCase{1, 9, 9, {735, 495}}, CellCase{2, 0, 1, {322, 103}}));

TEST(Geometry, RowsRunInEvenSteps)
{
    for (const LevelRow &g : LevelTable) {
        for (int r = 1; r <= g.RowCount; ++r) {
            for (int j = 1; j <= r; ++j) {
                const Point left = CellPosition(g, j - 1, r);
                const Point right = CellPosition(g, j, r);
                ASSERT_EQ(right.X - left.X, g.StepX);
                ASSERT_EQ(right.Y, left.Y);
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
        BoxCase{"new, level 0, (0,1)", NewPuzzleBox(LevelTable[0], 0, 1), {322, 103, 352, 133}},
        BoxCase{"new, level 1, (9,9)", NewPuzzleBox(LevelTable[1], 9, 9), {735, 495, 765, 525}},
        BoxCase{"restart, level 0, (0,1)", RestartBox(LevelTable[0], 0, 1), {322, 103, 439, 183}},
        BoxCase{"restart, level 1, (2,4)", RestartBox(LevelTable[1], 2, 4), {384, 245, 463, 296}}));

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
    EXPECT_EQ(TextOrigin(LevelTable[c.geometryLevel], c.selectedLevel, 0, 1), c.origin);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextOrigins,
                         testing::Values(TextOriginCase{0, 0, {332, 110}},
                                         TextOriginCase{2, 2, {322, 110}},
                                         TextOriginCase{0, 2, {322, 110}},
                                         TextOriginCase{2, 0, {332, 110}},
                                         TextOriginCase{1, 1, {355, 102}}));

TEST(Arrows, StartAtTheirLevelPlaces)
{
    EXPECT_EQ(ArrowStart(LevelTable[0], Direction::Left), (Point{352, 73}));
    EXPECT_EQ(ArrowStart(LevelTable[0], Direction::Right), (Point{416, 73}));
    EXPECT_EQ(ArrowStart(LevelTable[1], Direction::Left), (Point{359, 74}));
    EXPECT_EQ(ArrowStart(LevelTable[1], Direction::Right), (Point{415, 74}));
    EXPECT_EQ(ArrowStart(LevelTable[2], Direction::Left), (Point{352, 75}));
}

TEST(Arrows, FollowTheDescentLeftThenRight)
{
    const LevelRow &g = LevelTable[0];
    Point left = ArrowStart(g, Direction::Left);
    Point right = ArrowStart(g, Direction::Right);
    const auto move = [](Point p, Point d) { return Point{p.X + d.X, p.Y + d.Y}; };

    left = move(left, ArrowMove(g, Direction::Left));
    right = move(right, ArrowMove(g, Direction::Left));
    EXPECT_EQ(left, (Point{294, 152}));
    EXPECT_EQ(right, (Point{358, 152}));

    left = move(left, ArrowMove(g, Direction::Right));
    right = move(right, ArrowMove(g, Direction::Right));
    EXPECT_EQ(left, (Point{352, 231}));
    EXPECT_EQ(right, (Point{416, 231}));
}

TEST(Arrows, StraddleTheCellReachedAtEveryLevel)
{
    // Below cell (j, r) the left arrow sits under its left half, whatever
    // the route that led there.
    for (const LevelRow &g : LevelTable) {
        Point left = ArrowStart(g, Direction::Left);
        int j = 0;
        for (int r = 1; r < g.RowCount; ++r) {
            const Direction d = r % 3 == 0 ? Direction::Left : Direction::Right;
            j += d == Direction::Right ? 1 : 0;
            const Point delta = ArrowMove(g, d);
            left = {left.X + delta.X, left.Y + delta.Y};
            const Point cell = CellPosition(g, j, r);
            const Point summitOffset = {g.ArrowLeftX - g.OriginX, g.ArrowTop - g.OriginY};
            ASSERT_EQ(left.X - cell.X, summitOffset.X) << g.SelectorText << " row " << r;
            ASSERT_EQ(left.Y - cell.Y, summitOffset.Y) << g.SelectorText << " row " << r;
        }
    }
}
