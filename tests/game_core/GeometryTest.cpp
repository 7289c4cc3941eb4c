// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>

using namespace game_core;

// Checks the board geometry as plain arithmetic on the rows of LevelTable: where cells, numbers,
// arrows, tags, rings and totals lie, and which disc answers at a given point. Early tests compare
// fixed pixel values; later ones walk the levels place by place and demand that the boxes of
// different marks stay apart. A place is named by column j and row r, with r = 0 for the summit
// and 0 <= j <= r. Boxes are half-open: right and bottom lie one pixel past the last one covered.
// No state passes from one test to another.
TEST(LevelTable, HoldsTheThreeLevelsInSelectorOrder)
{
    // Fatal on purpose: the lines below index the table up to 2, so a shorter table must stop the
    // test here.
    ASSERT_EQ(LevelCount, 3);
    EXPECT_EQ(LevelTable[0].rowCount, 6);
    EXPECT_EQ(LevelTable[1].rowCount, 9);
    EXPECT_EQ(LevelTable[2].rowCount, 6);
    EXPECT_EQ(LevelTable[1].picture, BoardPicture::NineRows);
    EXPECT_EQ(LevelTable[0].picture, LevelTable[2].picture);
    // The two values just outside the valid range 0 to 2, one on either side.
    EXPECT_FALSE(isLevel(-1));
    EXPECT_FALSE(isLevel(3));
}

TEST(LevelTable, ExpertDiffersFromBeginnerOnlyInTenthsAndArrowTop)
{
    // A copy, not a reference, because arrowTop is overwritten below to cancel the one accepted
    // layout difference.
    LevelRow expert = LevelTable[2];
    EXPECT_EQ(expert.values, ValueKind::Tenths);
    EXPECT_EQ(LevelTable[0].values, ValueKind::Whole);
    EXPECT_EQ(LevelTable[1].values, ValueKind::Whole);
    // Two pixels lower than on level 0: the left arrow starts at y = 75 there against y = 73.
    EXPECT_EQ(expert.arrowTop, LevelTable[0].arrowTop + 2);
    expert.arrowTop = LevelTable[0].arrowTop;
    const LevelRow &b = LevelTable[0];
    // Once arrowTop is levelled, the remaining layout fields must match as a group. A new layout
    // field in LevelRow has to be added to both ties, or a difference in it would pass unnoticed.
    EXPECT_EQ(
        std::tie(expert.rowCount, expert.stepX, expert.stepY, expert.originX, expert.originY,
                 expert.arrowLeftX, expert.arrowRightX),
        std::tie(b.rowCount, b.stepX, b.stepY, b.originX, b.originY, b.arrowLeftX, b.arrowRightX));
}

// One expected top-left corner for place (j, r) of a level. GoogleTest finds PrintTo by
// argument-dependent lookup and uses it to describe the case when a test fails.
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

// A row down moves the first cell half a step left, and a column adds a whole step. On level 0 the
// steps are 116 across and 79 down from a summit at (380, 24), so (3, 6) gives x = 380 - 6 * 58 +
// 3 * 116 = 380 and y = 24 + 6 * 79 = 498. On level 1 they are 78 and 50. First, middle and last
// places are listed so that a wrong step shows at one end or the other.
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
            // Starts at 1 so that the left neighbour j - 1 exists. Row r holds r + 1 places, hence
            // j may equal r.
            for (int j = 1; j <= r; ++j) {
                const Point left = cellPosition(g, j - 1, r);
                const Point right = cellPosition(g, j, r);
                ASSERT_EQ(right.x - left.x, g.stepX);
                ASSERT_EQ(right.y, left.y);
            }
        }
    }
}

// Holds a box already computed next to the one expected. The geometry calls run while the
// parameter list is built, before the test body, so one body can compare boxes that come from
// different functions.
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

// The box for a new puzzle is 30 by 30 from the cell's corner at both levels. The restart box is
// one pixel more than a whole step each way: 117 by 80 on level 0, where the steps are 116 and 79,
// and 79 by 51 on level 1, where they are 78 and 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, Boxes,
    testing::Values(
        BoxCase{"new, level 0, (0,1)", newPuzzleBox(LevelTable[0], 0, 1), {322, 103, 352, 133}},
        BoxCase{"new, level 1, (9,9)", newPuzzleBox(LevelTable[1], 9, 9), {735, 495, 765, 525}},
        BoxCase{"restart, level 0, (0,1)", restartBox(LevelTable[0], 0, 1), {322, 103, 439, 183}},
        BoxCase{"restart, level 1, (2,4)", restartBox(LevelTable[1], 2, 4), {384, 245, 463, 296}}));

// Keeps the level that supplies the geometry apart from the level that is selected, since
// textOrigin takes both and they may differ.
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

// The text starts 7 pixels below the cell's corner in these cases. Its x offset follows the
// selected level, not the geometry: 10 pixels for levels 0 and 1, none for level 2. Cell (0, 1) at
// x = 322 therefore gives 332 or 322, and the two mixed cases fail if the wrong argument is
// consulted.
INSTANTIATE_TEST_SUITE_P(Cases, TextOrigins,
                         testing::Values(TextOriginCase{0, 0, {332, 110}},
                                         TextOriginCase{2, 2, {322, 110}},
                                         TextOriginCase{0, 2, {322, 110}},
                                         TextOriginCase{2, 0, {332, 110}},
                                         TextOriginCase{1, 1, {355, 102}}));

// The two corners lie 64 pixels apart on level 0 (352 and 416) and 56 apart on level 1 (359 and
// 415). Level 2 repeats the left x of level 0 with its own top, 75.
TEST(arrows, StartAtTheirLevelPlaces)
{
    EXPECT_EQ(arrowStart(LevelTable[0], Direction::Left), (Point{352, 73}));
    EXPECT_EQ(arrowStart(LevelTable[0], Direction::Right), (Point{416, 73}));
    EXPECT_EQ(arrowStart(LevelTable[1], Direction::Left), (Point{359, 74}));
    EXPECT_EQ(arrowStart(LevelTable[1], Direction::Right), (Point{415, 74}));
    EXPECT_EQ(arrowStart(LevelTable[2], Direction::Left), (Point{352, 75}));
}

// Traces a left step, then a right step, from the summit of level 0. The moves are (-58, 79) and
// (58, 79), so x returns to its start while y grows by 158, from 73 to 231.
TEST(arrows, FollowTheDescentLeftThenRight)
{
    const LevelRow &g = LevelTable[0];
    Point left = arrowStart(g, Direction::Left);
    Point right = arrowStart(g, Direction::Right);
    const auto move = [](Point p, Point d) { return Point{p.x + d.x, p.y + d.y}; };

    left = move(left, arrowMove(g, Direction::Left));
    // Both arrows take the same move, the one for the direction skied, so the gap of 64 pixels
    // between them is kept.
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
        // Accumulates the moves one by one instead of computing the place from j and r, so that an
        // error in a single move would add up and show further down.
        Point left = arrowStart(g, Direction::Left);
        int j = 0;
        // Stops before the last row, which has no discs below it for an arrow to point to.
        for (int r = 1; r < g.rowCount; ++r) {
            // A fixed zigzag of two steps right and one left, which mixes directions without
            // hugging an edge. On six rows it runs R R L R R, ending in column 4 of row 5.
            const Direction d = r % 3 == 0 ? Direction::Left : Direction::Right;
            j += d == Direction::Right ? 1 : 0;
            const Point delta = arrowMove(g, d);
            left = {left.x + delta.x, left.y + delta.y};
            const Point cell = cellPosition(g, j, r);
            // The arrow's offset from the summit cell must hold at the cells reached too. On level
            // 0, one step right puts the arrow at (410, 152) and cell (1, 1) is at (438, 103), an
            // offset of (-28, 49).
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
    // Becomes part of the test's name through the generator passed to the suite, so it must be
    // unique and hold only letters, digits and underscores.
    const char *name;
    int level;
    Point point;
    // Empty when no disc answers at the point.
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

// Points are in board pixels. The first number's box on level 0 spans 322 to 351 across, so x =
// 351 is its last pixel and x = 352 is already outside it but still on the disc. The empty results
// cover the gaps beside and below a disc, the summit, and a point off the board, which must give
// no cell rather than a nearest one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscsUnderAPoint,
    testing::Values(DiscAtCase{"FirstDiscTopLeft", 0, {322, 103}, Cell{0, 1}},
                    DiscAtCase{"FirstDiscBottomRight", 0, {351, 132}, Cell{0, 1}},
                    DiscAtCase{"RightOfTheFirstNumberOnTheRim", 0, {352, 110}, Cell{0, 1}},
                    DiscAtCase{"BelowTheFirstNumber", 0, {330, 133}, Cell{0, 1}},
                    DiscAtCase{"JustRightOfTheFirstDisc", 0, {366, 121}, std::nullopt},
                    DiscAtCase{"JustBelowTheFirstDisc", 0, {337, 144}, std::nullopt},
                    DiscAtCase{"TheSummitHasNoNumber", 0, {390, 30}, std::nullopt},
                    DiscAtCase{"BottomRightOfTheSixRowBoard", 0, {740, 510}, Cell{6, 6}},
                    DiscAtCase{"NineRowMiddle", 1, {400, 260}, Cell{2, 4}},
                    DiscAtCase{"NineRowBottomRight", 1, {764, 524}, Cell{9, 9}},
                    DiscAtCase{"NineRowRimRightOfTheNumber", 1, {380, 110}, Cell{0, 1}},
                    DiscAtCase{"BetweenTwoNineRowDiscs", 1, {400, 111}, std::nullopt},
                    DiscAtCase{"BetweenTwoNineRowRows", 1, {361, 135}, std::nullopt},
                    DiscAtCase{"FarOutside", 0, {-5, 900}, std::nullopt}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(discs, BelowTheRowsInPlayAreNotFound)
{
    // A six-row puzzle on the nine-row geometry would have no seventh row.
    const LevelRow &g = LevelTable[1];
    const Box seventh = newPuzzleBox(g, 3, 7);
    // The same point, (345, 395), is asked for twice, and just the number of rows in play changes
    // the answer. The geometry's own nine rows play no part in the limit.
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
    // The picture hangs from the corner to the right and downwards. The touch target may be
    // larger, but it must hold this whole box.
    const Box picture{corner.x, corner.y, corner.x + ArrowWidth, corner.y + ArrowHeight};
    EXPECT_TRUE(target.contains({picture.left, picture.top}));
    // One pixel back from right and bottom, because those edges are not part of the box.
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
                // Steps simply add up, so their order does not matter and the counts are enough.
                // On level 0, place (1, 2) is one step each way: x = 58 - 58 = 0 and y = 79 + 79 =
                // 158.
                const Point move{j * rightMove.x + (r - j) * leftMove.x,
                                 j * rightMove.y + (r - j) * leftMove.y};
                for (Direction d : {Direction::Left, Direction::Right}) {
                    const Point start = arrowStart(g, d);
                    const Box target = arrowTarget({start.x + move.x, start.y + move.y});
                    // Begins at row 0, so the summit's own box must stay clear of the arrows as
                    // well as the boxes of the numbered rows.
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

// Only a 30 × 30 box round the number answered: a tap on a disc's rim or its
// lower part, where a finger lands as often, was lost.
struct DrawnPointCase
{
    const char *name;
    // Where, in 1/100ths of the disc's box from its top-left corner.
    int x;
    int y;
    // Also decides the expected answer: the disc itself when true, no disc at all when false. A
    // point just outside one disc must therefore not land on its neighbour.
    bool onDisc;
    friend void PrintTo(const DrawnPointCase &c, std::ostream *os) { *os << c.name; }
};

class DrawnDiscPoints : public testing::TestWithParam<DrawnPointCase>
{
};

TEST_P(DrawnDiscPoints, AnswerWhereTheEllipseIsDrawnAtEveryLevel)
{
    const DrawnPointCase &c = GetParam();
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow &g = LevelTable[level];
        // A disc at the left edge, one in the middle, the last one.
        for (const Cell cell : {Cell{0, 1}, Cell{2, 4}, Cell{g.rowCount, g.rowCount}}) {
            // The points are laid out relative to this box, so one table of cases serves discs of
            // different sizes at all levels.
            const Box box = discBox(g, cell.column, cell.row);
            // 0 and 100 name the box's first and last pixel; beyond, outside.
            const auto at = [](int from, int size, int hundredths) {
                // Exactly one pixel before the box, whatever the negative value; -1 is a marker
                // here, not a distance to scale.
                if (hundredths < 0)
                    return from - 1;
                // Right and bottom are exclusive, so from + size is the first pixel outside.
                if (hundredths > 100)
                    return from + size;
                // Scales over size - 1 so that 100 lands on the last pixel and not one past it.
                // With a side of 40, 50 gives 39 * 50 / 100 = 19 after truncation and 100 gives
                // 39.
                return from + (size - 1) * hundredths / 100;
            };
            const Point p{at(box.left, box.width(), c.x), at(box.top, box.height(), c.y)};
            // The explicit optional gives both branches a common type; a bare Cell and nullopt
            // have none, and the expression would not compile.
            const std::optional<Cell> expected =
                c.onDisc ? std::optional<Cell>(cell) : std::nullopt;
            EXPECT_EQ(discAt(g, g.rowCount, p), expected)
                << "level " << level << ", disc (" << cell.column << "," << cell.row << "), point "
                << p.x << "," << p.y;
        }
    }
}

// Rim cases come in pairs one pixel apart. The diagonal ones tell an ellipse from its box: at (82,
// 82) the point is 0.32 from the centre each way against a half-axis of 0.5, and 2 * 0.64 squared
// is about 0.82, below 1 and so inside. At (5, 95) the same sum is 1.62, outside.
INSTANTIATE_TEST_SUITE_P(Table, DrawnDiscPoints,
                         testing::Values(DrawnPointCase{"Centre", 50, 50, true},
                                         DrawnPointCase{"LeftRimJustInside", 0, 50, true},
                                         DrawnPointCase{"LeftRimJustOutside", -1, 50, false},
                                         DrawnPointCase{"RightRimJustInside", 100, 50, true},
                                         DrawnPointCase{"RightRimJustOutside", 101, 50, false},
                                         DrawnPointCase{"TopRimJustInside", 50, 0, true},
                                         DrawnPointCase{"TopRimJustOutside", 50, -1, false},
                                         DrawnPointCase{"BottomRimJustInside", 50, 100, true},
                                         DrawnPointCase{"BottomRimJustOutside", 50, 101, false},
                                         DrawnPointCase{"LowerPart", 50, 88, true},
                                         DrawnPointCase{"LowerRightOnTheRim", 82, 82, true},
                                         DrawnPointCase{"BoxCornerOffTheEllipse", 2, 2, false},
                                         DrawnPointCase{"LowerLeftBoxCornerOffTheEllipse", 5, 95,
                                                        false}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(discs, AreLargeTargetsThatNeverTouch)
{
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow &g = LevelTable[level];
        for (int r = 1; r <= g.rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                const Box disc = discBox(g, j, r);
                // The shorter side counts, as a disc need not be as wide as it is tall.
                EXPECT_GE(std::min(disc.width(), disc.height()), 24) << "a finger's target";
                EXPECT_TRUE(disc.contains({newPuzzleBox(g, j, r).left, newPuzzleBox(g, j, r).top}));
                // Right neighbour and the two discs below. Looking forward only is enough for
                // touching neighbours, since the left and upper ones were checked when the loop
                // stood on them.
                for (const Cell next : {Cell{j + 1, r}, Cell{j, r + 1}, Cell{j + 1, r + 1}}) {
                    // Drops the neighbours that do not exist: past the end of the row, or below
                    // the last row.
                    if (next.row <= g.rowCount && next.column <= next.row) {
                        EXPECT_FALSE(disc.overlaps(discBox(g, next.column, next.row)))
                            << "level " << level << " (" << j << "," << r << ")";
                    }
                }
            }
        }
    }
}

// Calls f(j, r) for every place the skier stands on while descending: the
// summit and every disc above the last row.
template<typename F>
void forEachSkierPlace(const LevelRow &g, F f)
{
    // The last row is left out because no step, arrow or hint starts from there. Six rows give 1 +
    // 2 + ... + 6 = 21 places, nine give 45.
    for (int r = 0; r < g.rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            f(j, r);
    }
}

// On the nine-row board the hint's tags covered the tops of the next row's
// discs.
TEST(hintTags, CoverNoDiscAndNoRingAtAnyLevelAndPlace)
{
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow &g = LevelTable[level];
        forEachSkierPlace(g, [&](int sj, int sr) {
            // The two discs a step can reach from (sj, sr): a left step keeps the column, a right
            // step adds one. They exist because sr stops short of the last row.
            const Cell hinted[] = {{sj, sr + 1}, {sj + 1, sr + 1}};
            for (const Cell tagged : hinted) {
                const Box tag = hintTagBox(g, tagged.column, tagged.row);
                // Equality is allowed on the right and bottom since those edges are exclusive.
                EXPECT_TRUE(tag.left >= 0 && tag.top >= 0 && tag.right <= BoardWidth &&
                            tag.bottom <= BoardHeight)
                    << "level " << level << ", on the board";
                // Includes the tagged disc itself, so a tag may not lie on the very disc it
                // describes.
                for (int r = 1; r <= g.rowCount; ++r) {
                    for (int j = 0; j <= r; ++j) {
                        EXPECT_FALSE(tag.overlaps(discBox(g, j, r)))
                            << "level " << level << ", skier (" << sj << "," << sr << "), tag of ("
                            << tagged.column << "," << tagged.row << ") over disc (" << j << ","
                            << r << ")";
                    }
                }
                // Either disc below may wear the hint's ring.
                for (const Cell ringed : hinted)
                    EXPECT_FALSE(tag.overlaps(ringBox(g, ringed.column, ringed.row)))
                        << "level " << level << ", skier (" << sj << "," << sr << ")";
            }
            // Both tags can be up together, so they must also leave each other readable.
            EXPECT_FALSE(hintTagBox(g, sj, sr + 1).overlaps(hintTagBox(g, sj + 1, sr + 1)));
        });
    }
}

// With help on, the blinking arrows on the nine-row board covered the top of
// the ring round a disc below.
TEST(arrows, WithHelpCoverNoDiscNorTheRingsBelowAtAnyLevelAndPlace)
{
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow &g = LevelTable[level];
        forEachSkierPlace(g, [&](int sj, int sr) {
            for (Direction d : {Direction::Left, Direction::Right}) {
                const Point start = arrowStart(g, d);
                // With help on, the arrows are drawn away from their usual start by this shift,
                // which is added on top of the moves of the descent.
                const Point shift = helpArrowShift(g, d);
                const Point left = arrowMove(g, Direction::Left);
                const Point right = arrowMove(g, Direction::Right);
                const Point corner{start.x + shift.x + sj * right.x + (sr - sj) * left.x,
                                   start.y + shift.y + sj * right.y + (sr - sj) * left.y};
                // The drawn picture, not the larger touch target, because what matters here is
                // what is hidden from view.
                const Box picture{corner.x, corner.y, corner.x + ArrowWidth,
                                  corner.y + ArrowHeight};
                for (int r = 1; r <= g.rowCount; ++r) {
                    for (int j = 0; j <= r; ++j)
                        EXPECT_FALSE(picture.overlaps(discBox(g, j, r)))
                            << "level " << level << ", skier (" << sj << "," << sr << ")";
                }
                // The ring is an ellipse: no pixel of the picture inside its outer edge.
                for (int j : {sj, sj + 1}) {
                    const Box ring = ringBox(g, j, sr + 1);
                    int covered = 0;
                    for (int y = picture.top; y < picture.bottom; ++y) {
                        // Boxes may overlap at a ring's empty corners, so overlap of boxes would
                        // be too strict a test. Counting pixels inside the ellipse leaves those
                        // corners free.
                        for (int x = picture.left; x < picture.right; ++x)
                            covered += ring.contains({x, y}) && insideEllipse(ring, {x, y});
                    }
                    EXPECT_EQ(covered, 0) << "level " << level << ", skier (" << sj << "," << sr
                                          << "), ring of (" << j << "," << sr + 1 << ")";
                }
            }
        });
    }
}

namespace {

// Whether every pixel of the pill drawn in box (round at both ends) has its
// centre inside the ellipse drawn in disc.
bool PillInsideEllipse(const Box &box, const Box &disc)
{
    // Half the height, rounded down, so the ends are as round as the pill is tall. An empty box
    // runs no loop and counts as inside.
    const int radius = box.height() / 2;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // The pill's round ends: the corners outside them are not drawn.
            const int cx = x < box.left + radius     ? box.left + radius
                           : x >= box.right - radius ? box.right - radius - 1
                                                     : x;
            // Distances are taken from the nearest point of the pill's middle line: the centre of
            // the left or right end, or the pixel's own x between them, where dx is 0.
            const int cy = box.top + radius;
            const int dx = x - cx;
            const int dy = y - cy;
            // With a radius of 6, the box's top-left pixel has dx = dy = -6 and 72 > 36, so it is
            // skipped; the leftmost pixel on the middle line has 36, which is not greater, and is
            // tested.
            if (dx * dx + dy * dy > radius * radius)
                continue;
            if (!insideEllipse(disc, {x, y}))
                return false;
        }
    }
    return true;
}

} // namespace

// The method's totals sit on the top of their disc, where nothing else of
// help ever goes: never over another disc, a ring round another disc, a
// hint's tag, the bar under a reached number, another total or an arrow.
TEST(methodMarks, StayOnTheirDiscClearOfEveryOtherMarkAtEveryLevel)
{
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow &g = LevelTable[level];
        for (int r = 1; r <= g.rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                const Box mark = methodMarkBox(g, j, r);
                EXPECT_TRUE(PillInsideEllipse(mark, discBox(g, j, r)))
                    << "level " << level << ", disc (" << j << "," << r << ")";
                EXPECT_FALSE(mark.overlaps(pathMarkBox(g, j, r)));
                // Limits how far the total may reach into the number's text. On level 0 the text
                // of row 1 starts at y = 110, so the total must end by 114.
                EXPECT_LE(mark.bottom, textOrigin(g, level, j, r).y + 4)
                    << "above the number, level " << level;
                for (int rr = 1; rr <= g.rowCount; ++rr) {
                    for (int jj = 0; jj <= rr; ++jj) {
                        // Placed before the skip below, so the total must also clear the tag of
                        // its own disc.
                        EXPECT_FALSE(mark.overlaps(hintTagBox(g, jj, rr)))
                            << "level " << level << ", (" << j << "," << r << ") and the tag of ("
                            << jj << "," << rr << ")";
                        // A disc's own ring surrounds its total, and a total overlaps itself, so
                        // the last two checks make sense just for other discs.
                        if (jj == j && rr == r)
                            continue;
                        EXPECT_FALSE(mark.overlaps(ringBox(g, jj, rr)))
                            << "level " << level << ", (" << j << "," << r << ") and the ring of ("
                            << jj << "," << rr << ")";
                        EXPECT_FALSE(mark.overlaps(methodMarkBox(g, jj, rr)));
                    }
                }
            }
        }
    }
}

// The best sum the method finds is written beside the skier on the summit:
// on the board, clear of every disc and ring, every tag and every place the
// arrows take, with help on or off.
TEST(methodMarks, TheBestSumFoundCoversNothingAtTheSummit)
{
    // One fixed box for all levels, so it has to suit each geometry in turn.
    const Box sum = MethodSumBox;
    EXPECT_TRUE(sum.left >= 0 && sum.top >= 0 && sum.right <= BoardWidth &&
                sum.bottom <= BoardHeight);
    for (int level = 0; level < LevelCount; ++level) {
        const LevelRow &g = LevelTable[level];
        for (int r = 1; r <= g.rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                EXPECT_FALSE(sum.overlaps(ringBox(g, j, r))) << "level " << level;
                EXPECT_FALSE(sum.overlaps(hintTagBox(g, j, r))) << "level " << level;
            }
        }
        forEachSkierPlace(g, [&](int sj, int sr) {
            for (Direction d : {Direction::Left, Direction::Right}) {
                for (bool helped : {false, true}) {
                    const Point start = arrowStart(g, d);
                    // An empty Point adds nothing, which stands for the arrows' usual place with
                    // help off.
                    const Point shift = helped ? helpArrowShift(g, d) : Point{};
                    const Point left = arrowMove(g, Direction::Left);
                    const Point right = arrowMove(g, Direction::Right);
                    const Point corner{start.x + shift.x + sj * right.x + (sr - sj) * left.x,
                                       start.y + shift.y + sj * right.y + (sr - sj) * left.y};
                    // The touch target is used here, not the picture, so a tap on the sum cannot
                    // be taken by an arrow either.
                    EXPECT_FALSE(sum.overlaps(arrowTarget(corner)))
                        << "level " << level << ", skier (" << sj << "," << sr << ")";
                }
            }
        });
    }
}
