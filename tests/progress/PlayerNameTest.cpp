// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Runs typed names through PlayerName::read and compares each with the name to keep, or expects
// none for a refusal. Outer spaces go, inner ones stay, and blank names or names with a tab or
// line break are refused.
struct Case
{
    const char *typed;
    const char *kept; // nullptr: refused
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.typed; }
};

// The limit counts characters, not bytes: 30 letters pass and 31 do not, while a long row of "é",
// two bytes each, is kept.
const Case Cases[] = {
    {"Léa", "Léa"},
    {"  Tom  ", "Tom"},
    {"O'Brien, Tom", "O'Brien, Tom"},
    {"נועה", "נועה"},
    {"明美", "明美"},
    {"Le\xcc\x81"
     "a",
     "Léa"}, // e and a combining accent, one letter
    {"A", "A"},
    {"abcdefghijklmnopqrstuvwxyzabcd", "abcdefghijklmnopqrstuvwxyzabcd"},
    {"éééééééééééééééééééééééééééééé", "éééééééééééééééééééééééééééééé"},
    {"abcdefghijklmnopqrstuvwxyzabcde", nullptr},
    {"", nullptr},
    {"   ", nullptr},
    {"Tom\tSawyer", nullptr},
    {"Tom\nSawyer", nullptr},
};

class PlayerNameTest : public testing::TestWithParam<Case>
{
};

TEST_P(PlayerNameTest, TrimsAndCountsCharactersAsAReaderDoes)
{
    const std::optional<QString> kept = PlayerName::read(QString::fromUtf8(GetParam().typed));
    if (!GetParam().kept)
        EXPECT_FALSE(kept) << kept->toStdString();
    else
        EXPECT_EQ(kept, QString::fromUtf8(GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(Names, PlayerNameTest, testing::ValuesIn(Cases));

} // namespace
