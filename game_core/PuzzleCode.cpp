// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleCode.h"

#include <algorithm>
#include <limits>

namespace game_core {

namespace {

constexpr int Radix = static_cast<int>(PuzzleCode::Alphabet.size());
constexpr std::uint64_t Base = PuzzleCode::Alphabet.size();
constexpr int CheckPlace = PuzzleCode::Length - 1;

constexpr int weight(int place)
{
    return 1 + place % 3;
}

// What the check character's weight is undone by: 3 × 17 = 51 = 1 (mod 25).
constexpr int InverseOfCheckWeight = 17;
static_assert(weight(CheckPlace) * InverseOfCheckWeight % Radix == 1);

// The separators a code may be written with, as a teacher groups it on a
// board or a word processor turns its dashes: ASCII, then UTF-8 ones (the
// no-break space, hyphens, dashes and the minus sign).
constexpr std::array<std::string_view, 10> Separators{
    " ",
    "\t",
    "-",
    "\xC2\xA0",
    "\xE2\x80\x90",
    "\xE2\x80\x91",
    "\xE2\x80\x92",
    "\xE2\x80\x93",
    "\xE2\x80\x94",
    "\xE2\x88\x92",
};

// The text in capitals, without its separators.
std::string bare(std::string_view text)
{
    std::string kept;
    while (!text.empty()) {
        const auto separator =
            std::find_if(Separators.begin(), Separators.end(),
                         [text](std::string_view s) { return text.substr(0, s.size()) == s; });
        if (separator != Separators.end()) {
            text.remove_prefix(separator->size());
            continue;
        }
        const char c = text.front();
        kept += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        text.remove_prefix(1);
    }
    return kept;
}

int valueOf(char c)
{
    return static_cast<int>(PuzzleCode::Alphabet.find(c));
}

// The check character for the first CheckPlace characters of code.
char checkFor(std::string_view code)
{
    int sum = 0;
    for (int place = 0; place < CheckPlace; ++place)
        sum += weight(place) * valueOf(code[static_cast<std::size_t>(place)]);
    const int check = (Radix - sum % Radix) * InverseOfCheckWeight % Radix;
    return PuzzleCode::Alphabet[static_cast<std::size_t>(check)];
}

} // namespace

std::string PuzzleCode::text() const
{
    std::string code(Length, Alphabet.front());
    code.front() = LevelMarks.at(static_cast<std::size_t>(level));
    std::uint64_t rest = seed;
    for (int place = SeedLength; place >= 1; --place) {
        code[static_cast<std::size_t>(place)] = Alphabet[rest % Base];
        rest /= Base;
    }
    code.back() = checkFor(code);
    return code;
}

std::optional<PuzzleCode> PuzzleCode::read(std::string_view text)
{
    const std::string code = bare(text);
    if (code.size() != Length ||
        code.find_first_not_of(Alphabet.data(), 0, Alphabet.size()) != std::string::npos)
        return std::nullopt;
    const auto level = std::find(LevelMarks.begin(), LevelMarks.end(), code.front());
    if (level == LevelMarks.end() || checkFor(code) != code.back())
        return std::nullopt;
    std::uint64_t seed = 0;
    for (int place = 1; place <= SeedLength; ++place)
        seed = seed * Base +
               static_cast<std::uint64_t>(valueOf(code[static_cast<std::size_t>(place)]));
    // Seven digits hold more than a 32-bit state: the rest names no puzzle.
    if (seed > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return PuzzleCode{static_cast<int>(level - LevelMarks.begin()),
                      static_cast<std::uint32_t>(seed)};
}

bool PuzzleCode::hasCodeShape(std::string_view text)
{
    const std::string code = bare(text);
    return code.size() == Length && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
           });
}

} // namespace game_core
