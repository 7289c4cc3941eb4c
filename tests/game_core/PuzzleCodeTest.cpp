// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleCode.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

using namespace game_core;

namespace {

struct Written
{
    PuzzleCode code;
    const char *text;
    friend void PrintTo(const Written &c, std::ostream *os) { *os << c.text; }
};

// Base 31 after the level's mark, most significant digit first; '2' is nought.
const Written Codes[] = {
    {{0, 0U}, "D2222222"},          {{1, 1U}, "C2222223"},         {{2, 30U}, "E222222Z"},
    {{0, 31U}, "D2222232"},         {{1, 123456789U}, "C26BQ524"}, {{0, 2147483648U}, "D4F2BZE4"},
    {{2, 4294967295U}, "E6V2NYT5"},
};

class CodeText : public testing::TestWithParam<Written>
{
};

} // namespace

TEST_P(CodeText, IsWrittenAndReadBackTheSameWay)
{
    const Written &c = GetParam();
    EXPECT_EQ(c.code.text(), c.text);
    EXPECT_EQ(PuzzleCode::read(c.text), c.code);
    std::string lower = c.text;
    for (char &ch : lower)
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    EXPECT_EQ(PuzzleCode::read(lower), c.code) << "case is to be ignored";
}

// Code → puzzle → the same code: what the title shows is what was typed.
TEST_P(CodeText, DealsThePuzzleThatShowsIt)
{
    const Written &c = GetParam();
    GameSession session;
    session.startWith(*PuzzleCode::read(c.text));
    ASSERT_TRUE(session.puzzleCode().has_value());
    EXPECT_EQ(session.puzzleCode()->text(), c.text);
    EXPECT_EQ(session.level(), c.code.level);
}

INSTANTIATE_TEST_SUITE_P(Table, CodeText, testing::ValuesIn(Codes));

TEST(PuzzleCode, EveryCodeIsEightCharactersWithNoneToMistake)
{
    for (int level = 0; level < LevelCount; ++level) {
        for (std::uint32_t seed = 1; seed != 0; seed = seed < 0x80000000U ? seed * 3 : 0) {
            const std::string text = PuzzleCode{level, seed}.text();
            ASSERT_EQ(text.size(), 8U) << text;
            ASSERT_EQ(text.find_first_of("0O1IlLoi"), std::string::npos) << text;
            ASSERT_EQ(PuzzleCode::read(text), (PuzzleCode{level, seed})) << text;
        }
    }
}

TEST(PuzzleCode, WhatIsNoCodeIsRefused)
{
    const struct
    {
        const char *what;
        const char *text;
    } bad[] = {
        {"empty", ""},
        {"too short", "D222222"},
        {"too long", "D22222222"},
        {"zero", "D2220222"},
        {"capital O", "D222O222"},
        {"small o", "d222o222"},
        {"one", "D2221222"},
        {"capital I", "D222I222"},
        {"small i", "D222i222"},
        {"capital L", "D222L222"},
        {"small l", "D222l222"},
        {"no level's mark", "X2222222"},
        {"a digit for the mark", "22222222"},
        {"the mark elsewhere", "2222222D"},
        {"a dash", "D222-222"},
        {"a space before", " D222222"},
        {"beyond 32 bits", "D6V2NYT6"},
        {"the largest seven digits", "EZZZZZZZ"},
        {"a letter beyond ASCII", "D22\xC3\x89"
                                  "222"},
    };
    for (const auto &c : bad)
        EXPECT_FALSE(PuzzleCode::read(c.text).has_value()) << c.what << ": " << c.text;
}
