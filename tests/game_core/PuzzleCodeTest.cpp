// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleCode.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace game_core;

namespace {

struct Written
{
    PuzzleCode code;
    const char *text;
    friend void PrintTo(const Written &c, std::ostream *os) { *os << c.text; }
};

// Base 25 after the level's mark, most significant digit first, '1' is
// nought; then the check character.
const Written Codes[] = {
    {{0, 0U}, "D1111111F"},
    {{1, 1U}, "C1111112U"},
    {{2, 24U}, "E111111Y6"},
    {{0, 25U}, "D1111121U"},
    {{1, 123456789U}, "C1EM26UHY"},
    {{0, 2147483648U}, "D9RWFXTXD"},
    {{2, 4294967295U}, "ENHT3WMTW"},
    // The mountain first written C4K3M9QX: the same deal, written anew.
    {{1, 2263170094U}, "CA7PNW4RK"},
};

class CodeText : public testing::TestWithParam<Written>
{
};

std::string lowered(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// Every code of the table, and codes for seeds spread over the 32 bits at
// every level.
std::vector<std::string> manyCodes()
{
    std::vector<std::string> codes;
    for (const Written &c : Codes)
        codes.emplace_back(c.text);
    for (int level = 0; level < LevelCount; ++level)
        for (std::uint32_t seed = 7; seed < 0xF0000000U; seed = seed * 5 + 3)
            codes.push_back(PuzzleCode{level, seed}.text());
    return codes;
}

} // namespace

TEST_P(CodeText, IsWrittenAndReadBackTheSameWay)
{
    const Written &c = GetParam();
    EXPECT_EQ(c.code.text(), c.text);
    EXPECT_EQ(PuzzleCode::read(c.text), c.code);
    EXPECT_EQ(PuzzleCode::read(lowered(c.text)), c.code) << "case is to be ignored";
}

// As a teacher writes a code on a board, or a word processor passes it on.
TEST_P(CodeText, IsReadWithSpacesAndDashes)
{
    const Written &c = GetParam();
    const std::string text = c.text;
    const std::string ways[] = {
        text.substr(0, 4) + " " + text.substr(4),
        text.substr(0, 4) + "-" + text.substr(4),
        lowered(text.substr(0, 3)) + "-" + text.substr(3, 3) + "-" + lowered(text.substr(6)),
        " " + text.substr(0, 3) + " " + text.substr(3, 3) + " " + text.substr(6) + " ",
        text.substr(0, 1) + "\t" + text.substr(1) + "\t",
        "--" + text + "--",
        text.substr(0, 4) + "\xE2\x80\x93" + text.substr(4), // an en dash
        text.substr(0, 4) + "\xC2\xA0" + text.substr(4),     // a no-break space
    };
    for (const std::string &way : ways) {
        EXPECT_EQ(PuzzleCode::read(way), c.code) << way;
        EXPECT_TRUE(PuzzleCode::hasCodeShape(way)) << way;
    }
}

// Code → puzzle → the same code: what the game shows is what was typed.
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

TEST(PuzzleCode, EveryCodeIsNineCharactersOfTheAlphabet)
{
    for (int level = 0; level < LevelCount; ++level) {
        for (std::uint32_t seed = 1; seed != 0; seed = seed < 0x80000000U ? seed * 3 : 0) {
            const std::string text = PuzzleCode{level, seed}.text();
            ASSERT_EQ(text.size(), 9U) << text;
            ASSERT_EQ(text.find_first_not_of(PuzzleCode::Alphabet), std::string::npos) << text;
            ASSERT_EQ(PuzzleCode::read(text), (PuzzleCode{level, seed})) << text;
        }
    }
}

// Characters a child or a teacher mistakes for one another, written by hand:
// a code holds one of each group at most.
TEST(PuzzleCode, AlphabetHoldsOneOfEachGroupMistakenForAnother)
{
    const std::string_view groups[] = {"0OQD", "1ILJ", "2Z", "5S", "8B", "6G", "UV"};
    for (std::string_view group : groups) {
        int held = 0;
        for (char c : group)
            held += PuzzleCode::Alphabet.find(c) != std::string_view::npos ? 1 : 0;
        EXPECT_LE(held, 1) << group;
    }
    for (char mark : PuzzleCode::LevelMarks)
        EXPECT_NE(PuzzleCode::Alphabet.find(mark), std::string_view::npos) << mark;
    const std::string alphabet(PuzzleCode::Alphabet);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        EXPECT_EQ(alphabet.find(alphabet[i]), i) << "twice: " << alphabet[i];
}

// Any one character of a code copied as another character of the alphabet
// names no mountain, and is told as a code with a mistake.
TEST(PuzzleCode, EveryCharacterMistypedIsRefused)
{
    for (const std::string &code : manyCodes()) {
        for (std::size_t place = 0; place < code.size(); ++place) {
            for (char other : PuzzleCode::Alphabet) {
                if (other == code[place])
                    continue;
                std::string typed = code;
                typed[place] = other;
                ASSERT_FALSE(PuzzleCode::read(typed).has_value()) << code << " as " << typed;
                ASSERT_TRUE(PuzzleCode::hasCodeShape(typed)) << typed;
            }
        }
    }
}

// Two different neighbours swapped, or two characters with one between them
// swapped, name no mountain either.
TEST(PuzzleCode, EverySwapOfNeighboursIsRefused)
{
    for (const std::string &code : manyCodes()) {
        for (std::size_t apart : {1U, 2U}) {
            for (std::size_t place = 0; place + apart < code.size(); ++place) {
                if (code[place] == code[place + apart])
                    continue;
                std::string typed = code;
                std::swap(typed[place], typed[place + apart]);
                ASSERT_FALSE(PuzzleCode::read(typed).has_value()) << code << " as " << typed;
                ASSERT_TRUE(PuzzleCode::hasCodeShape(typed)) << typed;
            }
        }
    }
}

TEST(PuzzleCode, WhatIsNoCodeIsRefused)
{
    const struct
    {
        const char *what;
        const char *text;
        bool codeShaped; // a code copied with a mistake, rather than no code at all
    } bad[] = {
        {"empty", "", false},
        {"too short", "D1111111", false},
        {"too long", "D1111111F1", false},
        {"the eight characters of an earlier code", "C4K3M9QX", false},
        {"a sign", "D111!111F", false},
        {"a dot", "D111.111F", false},
        {"a letter beyond ASCII",
         "D11\xC3\x89"
         "1111F",
         false},
        {"only spaces and dashes", " - - ", false},
        {"zero for one", "D1111011F", true},
        {"capital O", "D111O111F", true},
        {"small o", "d111o111f", true},
        {"capital I", "D111I111F", true},
        {"small l", "D111l111F", true},
        // Near C1111112U, a code: each holds a character the alphabet leaves out.
        {"Z for 2", "C111111ZU", true},
        {"S for 5", "C111S112U", true},
        {"B for 8", "C111B112U", true},
        {"G for 6", "C111G112U", true},
        {"V for U", "C111111-2V", true},
        {"no level's mark", "A1111111F", true},
        {"a digit for the mark", "11111111F", true},
        {"the mark elsewhere", "1111111DF", true},
        {"Confirmé's mark on Débutant's code", "C1111111F", true},
        {"the right check beyond 32 bits", "ENHT3WMUF", true},
        {"the largest seven digits", "EYYYYYYYA", true},
    };
    for (const auto &c : bad) {
        EXPECT_FALSE(PuzzleCode::read(c.text).has_value()) << c.what << ": " << c.text;
        EXPECT_EQ(PuzzleCode::hasCodeShape(c.text), c.codeShaped) << c.what << ": " << c.text;
    }
}
