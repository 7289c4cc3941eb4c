// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The levels as --level takes them: each one's name in every language the
// game speaks, in capitals or not, with its accents or without them, or its
// number from 1. A teacher types a level as it comes, whatever the language
// the class plays in.
class LevelNames
{
public:
    // The level named, from 0; nothing for a name no level has.
    static std::optional<int> read(const QString &name);

    // The levels in language, each with its number: "Débutant (1)".
    static QString listed(int level, const QString &language);

private:
    // A name as it is compared: without accents, spaces around it, or capitals.
    static QString folded(const QString &name);
};
