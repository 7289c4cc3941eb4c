// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Texts.h"

#include <array>
#include <string_view>

namespace game_core {

enum class BoardPicture { SixRows, NineRows };

// How a level's numbers are kept and written: whole numbers, or tenths
// written with a decimal comma ("9,4").
enum class ValueKind { Whole, Tenths };

// One level: its selector text, its board picture and where, in pixels of
// the game window's client area, its cells and arrow buttons lie.
struct LevelRow
{
    std::string_view SelectorText;
    BoardPicture Picture;
    ValueKind Values;
    int RowCount;
    int StepX;   // between neighbouring cells of one row
    int StepY;   // between rows
    int OriginX; // the summit; every row is centred under it
    int OriginY;
    int ArrowTop;
    int ArrowLeftX;
    int ArrowRightX;
};

inline constexpr std::array<LevelRow, 3> LevelTable{{
    {Texts::Beginner, BoardPicture::SixRows, ValueKind::Whole, 6, 116, 79, 380, 24, 73, 352, 416},
    {Texts::Confirmed, BoardPicture::NineRows, ValueKind::Whole, 9, 78, 50, 384, 45, 74, 359, 415},
    {Texts::Expert, BoardPicture::SixRows, ValueKind::Tenths, 6, 116, 79, 380, 24, 75, 352, 416},
}};

inline constexpr int LevelCount = static_cast<int>(LevelTable.size());

constexpr bool IsLevel(int index)
{
    return index >= 0 && index < LevelCount;
}

// How a level writes its numbers; whole numbers when no level is selected yet.
constexpr ValueKind ValuesOf(int level)
{
    return IsLevel(level) ? LevelTable[level].Values : ValueKind::Whole;
}

// The board picture a level is played on; the 6-row one when no level is
// selected yet.
constexpr BoardPicture PictureOf(int level)
{
    return IsLevel(level) ? LevelTable[level].Picture : BoardPicture::SixRows;
}

} // namespace game_core
