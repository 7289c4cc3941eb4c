// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressReport.h"

#include "Language.h"
#include "Texts.h"

#include <QCollator>
#include <QLocale>
#include <QMap>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Turns descents into one row per child and level played, then writes those rows as CSV or as an
// aligned table. rows() sorts the descents into a tally per child and reads the counts back from
// it; csv() and table() each take its result, so both list children and levels in the same order.
// The quoting helpers serve csv(), the width ones table(). A row's level is used as an index into
// the level names, so it must lie within them.
QString csvField(const QString &field)
{
    static const QString needQuotes = QStringLiteral(",\"\r\n");
    if (std::none_of(field.cbegin(), field.cend(), [](QChar c) { return needQuotes.contains(c); }))
        return field;
    // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled too:
    // 5" tall becomes "5"" tall".
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// How many places text takes in a terminal: one per character a reader counts.
int width(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (characters.toNextBoundary() > 0)
        ++count;
    return count;
}

// Fills up with spaces by the width a reader sees, not by the string's length, so a letter with a
// separate accent does not shift the columns. Text already wide enough gets none.
QString padded(const QString &text, int to)
{
    return text + QString(std::max(0, to - width(text)), QLatin1Char(' '));
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

std::vector<ProgressReport::Row> ProgressReport::rows(const std::vector<DescentRecord> &descents)
{
    // Each child's descents reach the tally in the order given, which is why they must come oldest
    // first.
    QMap<QString, ProgressTally> tallies;
    for (const DescentRecord &descent : descents)
        tallies[descent.player].add(descent);
    // The map gives its keys by character code, which would put Élodie after Zoé; hence the sort
    // below.
    QStringList players = tallies.keys();
    // The same order on every machine: alphabetical as the game's own
    // language sorts, accented letters beside their plain ones.
    const QCollator alphabetical{QLocale(QLocale::French)};
    std::sort(players.begin(), players.end(), alphabetical);
    std::vector<Row> rows;
    for (const QString &player : players)
        for (int level = 0; level < static_cast<int>(LevelWords.size()); ++level)
            if (tallies[player].played(level))
                rows.push_back({player, level, tallies[player].level(level)});
    return rows;
}

QString ProgressReport::csv(const std::vector<Row> &rows)
{
    QString out = QString::fromLatin1(CsvHeader.data(), CsvHeader.size()) + QStringLiteral("\r\n");
    for (const Row &row : rows) {
        const std::string_view level = LevelWords.at(static_cast<std::size_t>(row.level));
        const ProgressTally::Level &c = row.counts;
        // These fields follow the order of CsvHeader; a change to one needs the same change to the
        // other.
        out += csvLine({row.player, QString::fromLatin1(level.data(), level.size()),
                        QString::number(c.played), QString::number(c.firstTry),
                        QString::number(c.afterHelp), QString::number(c.lost),
                        c.lastPlayed.toString(Qt::ISODate)});
    }
    return out;
}

QString ProgressReport::table(const std::vector<Row> &rows, const QString &language)
{
    const auto word = [&language](Texts::Text text) { return Language::translate(language, text); };
    // The headings are the first line, so they are measured and padded like any row. Each row must
    // have as many cells as there are headings, since widths has one entry for each.
    std::vector<QStringList> lines{{word(Texts::ChildHeading), word(Texts::Level),
                                    word(Texts::PlayedHeading), word(Texts::FirstTryHeading),
                                    word(Texts::AfterHelpHeading), word(Texts::LostHeading),
                                    word(Texts::LastPlayedHeading)}};
    for (const Row &row : rows) {
        const ProgressTally::Level &c = row.counts;
        lines.push_back(
            {row.player, word(Texts::LevelNames.at(static_cast<std::size_t>(row.level))),
             QString::number(c.played), QString::number(c.firstTry), QString::number(c.afterHelp),
             QString::number(c.lost), c.lastPlayed.toString(Qt::ISODate)});
    }
    std::vector<int> widths(lines.front().size(), 0);
    for (const QStringList &line : lines)
        for (qsizetype i = 0; i < line.size(); ++i)
            widths[static_cast<std::size_t>(i)] =
                std::max(widths[static_cast<std::size_t>(i)], width(line[i]));
    QString out;
    for (const QStringList &line : lines) {
        QString text;
        // Two spaces part the columns: in a column 5 wide, Zoé is followed by 2 + 2 spaces.
        // Trimming then drops the padding after the last cell.
        for (qsizetype i = 0; i < line.size(); ++i)
            text += padded(line[i], widths[static_cast<std::size_t>(i)] + 2);
        out += text.trimmed() + QLatin1Char('\n');
    }
    return out;
}
