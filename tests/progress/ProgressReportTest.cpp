// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressReport.h"

#include <gtest/gtest.h>

namespace {

// Builds descents in memory and checks the texts that ProgressReport makes of them, with no file
// or store involved. The records go through rows(), which groups them by child and level, and then
// through csv() or table(). Each record is set at noon UTC on the given day of one month, so the
// day alone decides the last date played.
DescentRecord descent(const char *player, int level, const char *puzzle, bool won, int day,
                      int hints = 0)
{
    return {.when = QDateTime(QDate(2026, 12, day), QTime(12, 0), Qt::UTC),
            .player = QString::fromUtf8(player),
            .level = level,
            .puzzle = QString::fromLatin1(puzzle),
            .won = won,
            .hintsAsked = hints};
}

TEST(ProgressReport, CsvQuotesAsRfc4180AndListsEachChildsLevels)
{
    // Given out of order, to show that rows() sorts by name and then by level.
    const std::vector<DescentRecord> descents{
        descent("Zoé \"la fusée\"", 2, "#1", true, 3),
        descent("O'Brien, Tom", 0, "#1", true, 1),
        descent("O'Brien, Tom", 0, "#2", false, 2),
        descent("O'Brien, Tom", 0, "#2", true, 4, 2),
        descent("O'Brien, Tom", 1, "C1", false, 5),
        descent("Ana\nMaria", 0, "#1", true, 6, 1),
        descent("נועה", 0, "#1", true, 7),
        descent("Élodie", 1, "#1", true, 8),
    };
    // O'Brien's first level has three descents of two puzzles: #1 found at once, #2 lost and then
    // found with hints. That makes played 2, first try 1, after help 1, lost 0, dated by the
    // latest, day 4. A comma, a line break or a quote puts the name in quotes, and inner quotes
    // are doubled. Élodie sorts among the plain letters, before O'Brien.
    EXPECT_EQ(ProgressReport::csv(ProgressReport::rows(descents)).toStdString(),
              "player,level,played,found_first_try,found_after_help,lost,last_played\r\n"
              "\"Ana\nMaria\",debutant,1,0,1,0,2026-12-06\r\n"
              "Élodie,confirme,1,1,0,0,2026-12-08\r\n"
              "\"O'Brien, Tom\",debutant,2,1,1,0,2026-12-04\r\n"
              "\"O'Brien, Tom\",confirme,1,0,0,1,2026-12-05\r\n"
              "\"Zoé \"\"la fusée\"\"\",expert,1,1,0,0,2026-12-03\r\n"
              "נועה,debutant,1,1,0,0,2026-12-07\r\n");
}

TEST(ProgressReport, CsvOfNobodyIsItsHeader)
{
    EXPECT_EQ(ProgressReport::csv({}).toStdString(),
              "player,level,played,found_first_try,found_after_help,lost,last_played\r\n");
}

TEST(ProgressReport, TableLinesUpColumnsByCharactersInTheLanguageAsked)
{
    // The first column is as wide as "Maximilien", 10 characters, plus two spaces. "Léa" thus
    // takes 9 spaces; counting its 4 bytes would shift the line by one.
    const QString table =
        ProgressReport::table(ProgressReport::rows({descent("Léa", 0, "#1", true, 1),
                                                    descent("Maximilien", 1, "#1", false, 2)}),
                              QStringLiteral("en"));
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A heading and one line for each child.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Child       Level"))) << table.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Léa         Beginner"))) << table.toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Maximilien  Advanced"))) << table.toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("2026-12-02")));
}

} // namespace
