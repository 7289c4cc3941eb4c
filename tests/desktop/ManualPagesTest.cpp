// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"
#include "ZoomSteps.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// The manual pages list the languages and the zoom steps in their own words;
// the game's own lists are the ones its options accept, and a language or a
// step added to them must reach the pages too.

namespace {

constexpr const char *Pages[] = {"glaveur.6.in", "glaveur.fr.6.in"};

QStringList pageLines(const char *page)
{
    QFile file(QStringLiteral(GLAVEUR_MANUAL_PAGES "/%1").arg(QLatin1String(page)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

QStringList expectedSteps()
{
    QStringList steps;
    for (int step : appearance::ZoomSteps)
        steps << QString::number(step);
    return steps;
}

// Every list of sizes the page gives, "100, 125, … or 400", however troff
// splits it into words.
std::vector<QStringList> zoomListsOf(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char(' '));
    text.remove(QLatin1Char('"'));
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    text.replace(QStringLiteral(" ,"), QStringLiteral(","));
    static const QRegularExpression list(QStringLiteral("\\b100(?:(?:, | or | ou )\\d+)+"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    std::vector<QStringList> lists;
    for (auto found = list.globalMatch(text); found.hasNext();) {
        QStringList steps;
        for (auto n = number.globalMatch(found.next().captured()); n.hasNext();)
            steps << n.next().captured();
        lists.push_back(steps);
    }
    return lists;
}

// The codes the --lang option's paragraph names, in order.
QStringList languagesOf(const QStringList &lines)
{
    QStringList codes;
    bool inLang = false;
    static const QRegularExpression code(QStringLiteral("^\\.B ([a-z]{2})$"));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String(".BI \\-\\-lang=")))
            inLang = true;
        else if (inLang && line.startsWith(QLatin1String(".TP")))
            break;
        else if (const auto match = code.match(line); inLang && match.hasMatch())
            codes << match.captured(1);
    }
    return codes;
}

} // namespace

TEST(ManualPages, ListTheZoomStepsTheGameTakes)
{
    for (const char *page : Pages) {
        const std::vector<QStringList> lists = zoomListsOf(pageLines(page));
        // The --zoom option and the ZOOM section each give the list.
        ASSERT_GE(lists.size(), 2u) << page;
        for (const QStringList &steps : lists)
            EXPECT_EQ(steps, expectedSteps()) << page << ": " << steps.join(u' ').toStdString();
    }
}

TEST(ManualPages, ListTheLanguagesTheGameSpeaks)
{
    for (const char *page : Pages)
        EXPECT_EQ(languagesOf(pageLines(page)), Language::codes()) << page;
}
