// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game_core {

// A puzzle named in eight characters, so that a teacher can put a whole class
// on the same mountain: its level's mark, then the random source's state
// before the deal, in base 31. Dealing is plain integer arithmetic, so a code
// deals the same puzzle whatever the language, the zoom or the machine.
struct PuzzleCode
{
    int level = 0;
    std::uint32_t seed = 0;

    // The characters a code is written with: no 0 or O, no 1, I or L, which a
    // child copying a code from the screen would mistake for one another.
    static constexpr std::string_view Digits = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    // Each level's mark, in the level table's order: its French initial.
    static constexpr std::array<char, 3> LevelMarks{'D', 'C', 'E'};
    static constexpr int SeedLength = 7; // 31^7 > 2^32
    static constexpr int Length = 1 + SeedLength;

    // In capitals, always Length characters.
    std::string text() const;
    // The code written in text, in capitals or not; nothing when text is no code.
    static std::optional<PuzzleCode> read(std::string_view text);

    friend constexpr bool operator==(const PuzzleCode &, const PuzzleCode &) = default;
};

static_assert(PuzzleCode::LevelMarks.size() == LevelTable.size());
static_assert(PuzzleCode::Digits.size() == 31);

} // namespace game_core
