// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleCode.h"

#include <limits>

namespace game_core {

namespace {

constexpr std::uint64_t Base = PuzzleCode::Digits.size();

// The place of a character in digits, case ignored; nothing when it is not there.
std::optional<std::size_t> placeIn(std::string_view digits, char c)
{
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const std::size_t place = digits.find(upper);
    if (place == std::string_view::npos)
        return std::nullopt;
    return place;
}

} // namespace

std::string PuzzleCode::text() const
{
    std::string code(Length, Digits.front());
    code.front() = LevelMarks.at(static_cast<std::size_t>(level));
    std::uint64_t rest = seed;
    for (int i = Length - 1; i >= 1; --i) {
        code[static_cast<std::size_t>(i)] = Digits[rest % Base];
        rest /= Base;
    }
    return code;
}

std::optional<PuzzleCode> PuzzleCode::read(std::string_view text)
{
    if (text.size() != Length)
        return std::nullopt;
    const std::string_view marks(LevelMarks.data(), LevelMarks.size());
    const std::optional<std::size_t> level = placeIn(marks, text.front());
    if (!level)
        return std::nullopt;
    std::uint64_t seed = 0;
    for (char c : text.substr(1)) {
        const std::optional<std::size_t> digit = placeIn(Digits, c);
        if (!digit)
            return std::nullopt;
        seed = seed * Base + *digit;
    }
    // Seven digits hold more than a 32-bit state: the rest names no puzzle.
    if (seed > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return PuzzleCode{static_cast<int>(*level), static_cast<std::uint32_t>(seed)};
}

} // namespace game_core
