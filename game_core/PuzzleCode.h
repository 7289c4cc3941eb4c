// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game_core {

// A puzzle named in nine characters, so that a teacher can put a whole class
// on the same mountain: its level's mark, then the random source's state
// before the deal in base 25, then a check character. Dealing is plain
// integer arithmetic, so a code deals the same puzzle whatever the language,
// the zoom or the machine.
//
// Codes are copied by hand from a screen or a board, so the alphabet keeps
// at most one character of each group that is mistaken for another in
// handwriting: of 0 O Q D only D (Débutant's mark), of 1 I L J only 1, of 2 Z
// only 2, of 5 S only 5, of 8 B only 8, of 6 G only 6, of U V only U. What is
// left is these 25: 1-9 and A C D E F H K M N P R T U W X Y.
//
// The check character makes the weighted sum of all nine characters' places
// in the alphabet, with weights 1, 2, 3, 1, 2, 3, …, a multiple of 25. Every
// weight and every difference of two weights one or two places apart is
// prime to 25, so one character mistyped, two neighbours swapped, or two
// characters one apart swapped, changes the sum by a non-multiple of 25: the
// code is refused, never read as another mountain's.
struct PuzzleCode
{
    int level = 0;
    std::uint32_t seed = 0;

    static constexpr std::string_view Alphabet = "123456789ACDEFHKMNPRTUWXY";
    // Each level's mark, in the level table's order: its French initial.
    static constexpr std::array<char, 3> LevelMarks{'D', 'C', 'E'};
    static constexpr int SeedLength = 7; // 25^7 > 2^32
    static constexpr int Length = 1 + SeedLength + 1;

    // In capitals, always Length characters, with no space or dash.
    std::string text() const;
    // The code written in text, in capitals or not, with spaces and dashes
    // anywhere ("d2n8-wzwq 4"); nothing when text is no code, or one with a
    // mistake.
    static std::optional<PuzzleCode> read(std::string_view text);
    // Whether text has a code's shape once spaces and dashes are left out:
    // Length letters and digits. Such a text that read() refuses is a code
    // copied with a mistake, not something else typed where a code goes.
    static bool hasCodeShape(std::string_view text);

    friend constexpr bool operator==(const PuzzleCode &, const PuzzleCode &) = default;
};

static_assert(PuzzleCode::LevelMarks.size() == LevelTable.size());
static_assert(PuzzleCode::Alphabet.size() == 25);

} // namespace game_core
