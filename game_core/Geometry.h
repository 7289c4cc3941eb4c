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

// The disc whose face holds point p of the board, among the rows 1 … rowCount
// that carry numbers. The faces do not touch, so there is one at most.
constexpr std::optional<Cell> discAt(const LevelRow &g, int rowCount, Point p)
{
    for (int r = 1; r <= rowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            if (newPuzzleBox(g, j, r).contains(p))
                return Cell{j, r};
        }
    }
    return std::nullopt;
}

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

// How far every arrow button moves after a step that does not finish the
// descent, so the pair keeps straddling the player's cell.
constexpr Point arrowMove(const LevelRow &g, Direction d)
{
    const int half = g.stepX / 2;
    return {d == Direction::Left ? -half : half, g.stepY};
}

} // namespace game_core
