// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <array>
#include <map>

// The words a desktop shows for the game before it runs, as installed by
// the test that stages the installation. The untranslated
// words are English; each of the game's other languages has its own.

namespace {

constexpr std::array Languages{"fr", "es", "de", "it"};

// The game's name is the same in every language.
const QString GameName = QStringLiteral("Le glaveur");

// Each value of a group's keys, by key, then by language ("" untranslated).
using Words = std::map<QString, std::map<QString, QString>>;

// Every group of a desktop entry, by its name.
std::map<QString, Words> readDesktopEntry(const QString &path)
{
    std::map<QString, Words> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    static const QRegularExpression keyLine(
        QStringLiteral("^([A-Za-z0-9-]+)(?:\\[([^]]+)\\])?=(.*)$"));
    QString group;
    QTextStream in(&file);
    for (QString line; in.readLineInto(&line);) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            groups[group];
        } else if (const QRegularExpressionMatch m = keyLine.match(line); m.hasMatch()) {
            groups[group][m.captured(1)][m.captured(2)] = m.captured(3);
        }
    }
    return groups;
}

// How many of each element the metainfo has, by element, then by language.
std::map<QString, std::map<QString, int>> countMetainfoWords(const QString &path)
{
    std::map<QString, std::map<QString, int>> counts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        ++counts[xml.name().toString()][language];
    }
    if (xml.hasError())
        counts.clear();
    return counts;
}

} // namespace

// Regression: the large-view action's French name was dropped, and French
// desktops showed it in English.
TEST(DesktopEntry, EveryTranslatableKeyIsInEveryLanguage)
{
    const QString path = QStringLiteral(GLAVEUR_DESKTOP_ENTRY);
    const std::map<QString, Words> groups = readDesktopEntry(path);
    ASSERT_TRUE(groups.contains(QStringLiteral("Desktop Entry")))
        << "cannot read " << qPrintable(path);
    for (const auto &[group, words] : groups) {
        for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const auto found = words.find(QLatin1String(key));
            if (found == words.end() || found->second.at(QString()) == GameName)
                continue;
            for (const char *language : Languages) {
                const auto translation = found->second.find(QLatin1String(language));
                EXPECT_TRUE(translation != found->second.end() && !translation->second.isEmpty())
                    << qPrintable(group) << ": " << key << "[" << language << "]";
            }
        }
    }
}

TEST(Metainfo, EveryTranslatableElementIsInEveryLanguage)
{
    const QString path = QStringLiteral(GLAVEUR_METAINFO);
    const std::map<QString, std::map<QString, int>> counts = countMetainfoWords(path);
    ASSERT_TRUE(counts.contains(QStringLiteral("component"))) << "cannot read " << qPrintable(path);
    const struct
    {
        const char *element;
        // Paragraphs and summaries translate one for one; each language
        // has keywords of its own, as many as it needs.
        bool oneForOne;
    } elements[] = {{"summary", true}, {"p", true}, {"keyword", false}};
    for (const auto &e : elements) {
        const std::map<QString, int> &byLanguage = counts.at(QLatin1String(e.element));
        const int untranslated = byLanguage.at(QString());
        for (const char *language : Languages) {
            const auto found = byLanguage.find(QLatin1String(language));
            const int translated = found == byLanguage.end() ? 0 : found->second;
            if (e.oneForOne)
                EXPECT_EQ(translated, untranslated) << e.element << " in " << language;
            else
                EXPECT_GT(translated, 0) << e.element << " in " << language;
        }
    }
}
