// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DescentRecord.h"
#include "ProgressTally.h"

#include <QString>

#include <array>
#include <string_view>
#include <vector>

// Every child's progress, one row per child and level played, for adults:
// as CSV for a spreadsheet, or as a table for a person.
class ProgressReport
{
public:
    struct Row
    {
        QString player;
        int level = 0;
        ProgressTally::Level counts;
    };

    // The levels as the CSV names them, in the level table's order.
    static constexpr std::array<std::string_view, 3> LevelWords{"debutant", "confirme", "expert"};
    static constexpr std::string_view CsvHeader =
        "player,level,played,found_first_try,found_after_help,lost,last_played";

    // Every child's descents, oldest first: children in alphabetical order.
    static std::vector<Row> rows(const std::vector<DescentRecord> &descents);

    // RFC 4180: lines end with CRLF, and a field with a comma, quote or line
    // break is quoted, its quotes doubled.
    static QString csv(const std::vector<Row> &rows);
    // Columns lined up as a terminal shows them, headings in language.
    static QString table(const std::vector<Row> &rows, const QString &language);
};
