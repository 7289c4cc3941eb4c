// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "Puzzle.h"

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
    friend constexpr bool operator==(const Box &, const Box &) = default;
};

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

// How far every arrow button moves after a step that does not finish the
// descent, so the pair keeps straddling the player's cell.
constexpr Point arrowMove(const LevelRow &g, Direction d)
{
    const int half = g.stepX / 2;
    return {d == Direction::Left ? -half : half, g.stepY};
}

} // namespace game_core
