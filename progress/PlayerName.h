// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// A child's name as typed: in any script, spaces around it left out.
class PlayerName
{
public:
    static constexpr int MaxCharacters = 30;

    // The name to keep, or nothing when it is empty, longer than
    // MaxCharacters as a reader counts them (an accent with its letter is
    // one), or holds a control character.
    static std::optional<QString> read(const QString &typed);
};
