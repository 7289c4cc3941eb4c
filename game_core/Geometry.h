// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "Puzzle.h"

namespace game_core {

struct Point
{
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// Right and bottom edges are exclusive.
struct Box
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    friend constexpr bool operator==(const Box &, const Box &) = default;
};

inline constexpr int CellBoxSize = 30;
inline constexpr int ArrowWidth = 25;
inline constexpr int ArrowHeight = 20;

// Top-left corner of cell (j, r), 1 ≤ r ≤ RowCount, 0 ≤ j ≤ r.
constexpr Point CellPosition(const LevelRow &g, int j, int r)
{
    return {g.OriginX - (r * g.StepX) / 2 + j * g.StepX, g.OriginY + r * g.StepY};
}

// The disc's face: what a new puzzle wipes before writing a number.
constexpr Box NewPuzzleBox(const LevelRow &g, int j, int r)
{
    const Point p = CellPosition(g, j, r);
    return {p.X, p.Y, p.X + CellBoxSize, p.Y + CellBoxSize};
}

// Large enough that painting every cell row by row also wipes the marks
// between the discs.
constexpr Box RestartBox(const LevelRow &g, int j, int r)
{
    const Point p = CellPosition(g, j, r);
    return {p.X, p.Y, p.X + g.StepX + 1, p.Y + g.StepY + 1};
}

// Top-left corner of a value's text. Follows the selected level, not the
// geometry row: tenths such as "9,4" need the whole box width.
constexpr Point TextOrigin(const LevelRow &g, int selectedLevel, int j, int r)
{
    const Point p = CellPosition(g, j, r);
    const int indent = ValuesOf(selectedLevel) == ValueKind::Tenths ? 0 : 10;
    return {p.X + indent, p.Y + 7};
}

constexpr Point ArrowStart(const LevelRow &g, Direction d)
{
    return {d == Direction::Left ? g.ArrowLeftX : g.ArrowRightX, g.ArrowTop};
}

// How far every arrow button moves after a step that does not finish the
// descent, so the pair keeps straddling the player's cell.
constexpr Point ArrowMove(const LevelRow &g, Direction d)
{
    const int half = g.StepX / 2;
    return {d == Direction::Left ? -half : half, g.StepY};
}

} // namespace game_core
