// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "Puzzle.h"

#include <optional>

namespace game_core {

struct Point
{
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// right and bottom edges are exclusive.
struct Box
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool contains(Point p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr bool overlaps(const Box &other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    friend constexpr bool operator==(const Box &, const Box &) = default;
};

// A disc of the board: place j of row r, as Puzzle::cells[j][r].
struct Cell
{
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
};

// The board at natural size: every place of the game is in its coordinates.
inline constexpr int BoardWidth = 800;
inline constexpr int BoardHeight = 600;

inline constexpr int CellBoxSize = 30;
inline constexpr int ArrowWidth = 25;
inline constexpr int ArrowHeight = 20;

// top-left corner of cell (j, r), 1 ≤ r ≤ rowCount, 0 ≤ j ≤ r.
constexpr Point cellPosition(const LevelRow &g, int j, int r)
{
    return {g.originX - (r * g.stepX) / 2 + j * g.stepX, g.originY + r * g.stepY};
}

// The disc's face: what a new puzzle wipes before writing a number.
constexpr Box newPuzzleBox(const LevelRow &g, int j, int r)
{
    const Point p = cellPosition(g, j, r);
    return {p.x, p.y, p.x + CellBoxSize, p.y + CellBoxSize};
}

// How a disc is drawn round its cell's box: an ellipse reaching this far
// left of the box and above it. The nine-row board's discs are narrower, so
// that rows 50 px apart do not touch.
struct DiscShape
{
    int left;
    int above;
    int width;
    int height;
};

inline constexpr DiscShape SixRowDisc{14, 5, 58, 46};
inline constexpr DiscShape NineRowDisc{10, 7, 52, 46};

constexpr const DiscShape &discShape(BoardPicture picture)
{
    return picture == BoardPicture::NineRows ? NineRowDisc : SixRowDisc;
}

// The box round the disc of cell (j, r) as the board picture draws it.
constexpr Box discBox(const LevelRow &g, int j, int r)
{
    const Point p = cellPosition(g, j, r);
    const DiscShape &s = discShape(g.picture);
    return {p.x - s.left, p.y - s.above, p.x - s.left + s.width, p.y - s.above + s.height};
}

// Whether the pixel at p has its centre inside the ellipse drawn in box.
// In halves of a pixel, so that the test stays in whole numbers.
constexpr bool insideEllipse(const Box &box, Point p)
{
    const long long w = box.width();
    const long long h = box.height();
    const long long dx = 2LL * p.x + 1 - (box.left + box.right);
    const long long dy = 2LL * p.y + 1 - (box.top + box.bottom);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

// The disc drawn under point p of the board, among the rows 1 … rowCount
// that carry numbers: a finger lands on the rim as often as on the number.
// The discs do not touch, so there is one at most.
constexpr std::optional<Cell> discAt(const LevelRow &g, int rowCount, Point p)
{
    for (int r = 1; r <= rowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            const Box box = discBox(g, j, r);
            if (box.contains(p) && insideEllipse(box, p))
                return Cell{j, r};
        }
    }
    return std::nullopt;
}

// Help's ring round a disc reaches this far outside the disc's box.
inline constexpr int RingReach = 6;

constexpr Box ringBox(const LevelRow &g, int j, int r)
{
    const Box disc = discBox(g, j, r);
    return {disc.left - RingReach, disc.top - RingReach, disc.right + RingReach,
            disc.bottom + RingReach};
}

// A mark help writes on or by a disc, centred on it.
struct MarkShape
{
    int width;
    int height;
    int top; // below the top of the cell's box (above it when negative)
};

constexpr Box centredMark(const LevelRow &g, int j, int r, const MarkShape &mark)
{
    const Box disc = discBox(g, j, r);
    const int left = (disc.left + disc.right - mark.width) / 2;
    const int top = cellPosition(g, j, r).y + mark.top;
    return {left, top, left + mark.width, top + mark.height};
}

// The tag help hangs under a disc with the most the sum can still grow by
// through it ("+27"), wide enough for the largest such sum of the level. It
// hangs clear of the disc's ring, in the gap between the two discs below;
// on the nine-row board, whose discs stand close, that gap is narrow, and
// the tag is lettered smaller.
inline constexpr MarkShape SixRowTag{40, 23, 47};
inline constexpr MarkShape SixRowTenthsTag{50, 23, 47};
inline constexpr MarkShape NineRowTag{26, 19, 45};

constexpr const MarkShape &hintTagShape(const LevelRow &g)
{
    if (g.picture == BoardPicture::NineRows)
        return NineRowTag;
    return g.values == ValueKind::Tenths ? SixRowTenthsTag : SixRowTag;
}

constexpr Box hintTagBox(const LevelRow &g, int j, int r)
{
    return centredMark(g, j, r, hintTagShape(g));
}

// The bar help draws under a number the child's path reached, on the disc
// just under its box: a mark of a shape of its own beside the red.
constexpr Box pathMarkBox(const LevelRow &g, int j, int r)
{
    const Point p = cellPosition(g, j, r);
    return {p.x + 6, p.y + CellBoxSize + 1, p.x + CellBoxSize - 6, p.y + CellBoxSize + 5};
}

// The method writes each disc's total in a small pill on the top of the
// disc, above its number: on the nine-row board every place beside a disc
// is taken at some moment by the arrows, a hint's tag or a ring, while the
// top of the disc is always free. Wide enough for the level's largest
// total ("81", "58,7"); the pill stays inside the disc's ellipse.
inline constexpr MarkShape WholeMethodMark{26, 13, -3};
inline constexpr MarkShape TenthsMethodMark{34, 12, -3};

constexpr const MarkShape &methodMarkShape(const LevelRow &g)
{
    return g.values == ValueKind::Tenths ? TenthsMethodMark : WholeMethodMark;
}

constexpr Box methodMarkBox(const LevelRow &g, int j, int r)
{
    return centredMark(g, j, r, methodMarkShape(g));
}

// Where the method writes the best sum it found: beside the skier on the
// summit, to his right, where no disc, arrow or control lies on either board.
inline constexpr Box MethodSumBox{446, 26, 500, 52};

// Large enough that painting every cell row by row also wipes the marks
// between the discs.
constexpr Box restartBox(const LevelRow &g, int j, int r)
{
    const Point p = cellPosition(g, j, r);
    return {p.x, p.y, p.x + g.stepX + 1, p.y + g.stepY + 1};
}

// top-left corner of a value's text. Follows the selected level, not the
// geometry row: tenths such as "9,4" need the whole box width.
constexpr Point textOrigin(const LevelRow &g, int selectedLevel, int j, int r)
{
    const Point p = cellPosition(g, j, r);
    const int indent = valuesOf(selectedLevel) == ValueKind::Tenths ? 0 : 10;
    return {p.x + indent, p.y + 7};
}

constexpr Point arrowStart(const LevelRow &g, Direction d)
{
    return {d == Direction::Left ? g.arrowLeftX : g.arrowRightX, g.arrowTop};
}

// A finger or an unsteady hand needs a target of 24 × 24 at least; the
// arrow's picture is 25 × 20, so its button also answers a little above and
// below it. Only one pixel below: on the nine-row board the next row's discs
// start one pixel under the picture.
inline constexpr int ArrowTargetAbove = 3;
inline constexpr int ArrowTargetBelow = 1;

// Where an arrow whose picture has its top-left corner at corner answers a
// click or a tap.
constexpr Box arrowTarget(Point corner)
{
    return {corner.x, corner.y - ArrowTargetAbove, corner.x + ArrowWidth,
            corner.y + ArrowHeight + ArrowTargetBelow};
}

// With help on, the arrows stand clear of the ring help draws round a disc
// below them. On the nine-row board they go higher and further apart, into
// the gaps beside the skier's disc; on the six-row board at Expert, whose
// arrows stand 2 px lower than at Débutant, as high as at Débutant. Without
// help they stay where they always were.
inline constexpr int SixRowHelpedArrowTop = 73;

constexpr Point helpArrowShift(const LevelRow &g, Direction d)
{
    if (g.picture != BoardPicture::NineRows)
        return {0, SixRowHelpedArrowTop - g.arrowTop};
    return {d == Direction::Left ? -11 : 11, -14};
}

// How far every arrow button moves after a step that does not finish the
// descent, so the pair keeps straddling the player's cell.
constexpr Point arrowMove(const LevelRow &g, Direction d)
{
    const int half = g.stepX / 2;
    return {d == Direction::Left ? -half : half, g.stepY};
}

} // namespace game_core
