// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace game_core {

enum class BoardPicture { SixRows, NineRows };

// How a level's numbers are kept: whole numbers, or tenths, which the
// screen writes with one decimal ("9,4").
enum class ValueKind { Whole, Tenths };

// One level: its board picture, how it writes its numbers and where, in pixels of
// the game window's client area, its cells and arrow buttons lie.
struct LevelRow
{
    BoardPicture picture;
    ValueKind values;
    int rowCount;
    int stepX;   // between neighbouring cells of one row
    int stepY;   // between rows
    int originX; // the summit; every row is centred under it
    int originY;
    int arrowTop;
    int arrowLeftX;
    int arrowRightX;
};

inline constexpr std::array<LevelRow, 3> LevelTable{{
    {BoardPicture::SixRows, ValueKind::Whole, 6, 116, 79, 380, 24, 73, 352, 416},
    {BoardPicture::NineRows, ValueKind::Whole, 9, 78, 50, 384, 45, 74, 359, 415},
    {BoardPicture::SixRows, ValueKind::Tenths, 6, 116, 79, 380, 24, 75, 352, 416},
}};

inline constexpr int LevelCount = static_cast<int>(LevelTable.size());

constexpr bool isLevel(int index)
{
    return index >= 0 && index < LevelCount;
}

// How a level writes its numbers; whole numbers when no level is selected yet.
constexpr ValueKind valuesOf(int level)
{
    return isLevel(level) ? LevelTable[level].values : ValueKind::Whole;
}

// The board picture a level is played on; the 6-row one when no level is
// selected yet.
constexpr BoardPicture pictureOf(int level)
{
    return isLevel(level) ? LevelTable[level].picture : BoardPicture::SixRows;
}

} // namespace game_core
