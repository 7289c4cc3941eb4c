// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace game_core {

enum class BoardPicture { SixRows, NineRows };

// One level: its selector text, its board picture and where, in pixels of
// the game window's client area, its cells and arrow buttons lie.
struct LevelRow
{
    std::string_view SelectorText;
    BoardPicture Picture;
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
    {"Débutant", BoardPicture::SixRows, 6, 116, 79, 380, 24, 73, 352, 416},
    {"Confirmé", BoardPicture::NineRows, 9, 78, 50, 384, 45, 74, 359, 415},
    {"Expert", BoardPicture::SixRows, 6, 116, 79, 380, 24, 75, 352, 416},
}};

inline constexpr int LevelCount = static_cast<int>(LevelTable.size());

constexpr bool IsLevel(int index)
{
    return index >= 0 && index < LevelCount;
}

// The board picture a level is played on; the 6-row one when no level is
// selected yet.
constexpr BoardPicture PictureOf(int level)
{
    return IsLevel(level) ? LevelTable[level].Picture : BoardPicture::SixRows;
}

} // namespace game_core
