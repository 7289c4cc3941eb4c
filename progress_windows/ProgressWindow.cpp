// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindow.h"

#include "Colours.h"
#include "Fonts.h"
#include "ProgressChart.h"
#include "ProgressSentences.h"
#include "Texts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// At natural size.
constexpr QSize Size{640, 512};
// Where each column starts and how wide it is: level, played, first try, after help.
constexpr std::array<std::pair<int, int>, 4> Columns{
    {{20, 160}, {190, 120}, {320, 150}, {480, 140}}};
// Headings are 48 high and so end at 100, just above the first row.
constexpr int HeadingTop = 52;
constexpr int RowTop = 104;
constexpr int RowHeight = 30;

} // namespace

// Builds the whole grid once, at natural size. The title and the count labels stay blank until
// showProgress() fills them, so that has to be called before the window tells anything.
ProgressWindow::ProgressWindow(QWidget *parent)
    : ZoomedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(Texts::translated(Texts::ShowProgress));
    Colours::setWindowColour(this, Colours::DialogBlue);
    ZoomedLayout &layout = zoomedLayout();
    layout.setFont(this, Fonts::font(Fonts::Family::Casual, 14));

    m_title = new QLabel(this);
    layout.place(m_title, {20, 10, Size.width() - 40, 36});
    layout.setFont(m_title, Fonts::font(Fonts::Family::Casual, 20));
    // In the order of Columns, since one index serves both.
    const std::array<Texts::Text, 4> headings{Texts::Level, Texts::PlayedHeading,
                                              Texts::FirstTryHeading, Texts::AfterHelpHeading};
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        auto *heading = new QLabel(Texts::translated(headings[c]), this);
        heading->setWordWrap(true);
        heading->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        layout.place(heading, {Columns[c].first, HeadingTop, Columns[c].second, 48});
        layout.setFont(heading, Fonts::font(Fonts::Family::Sans, 12));
    }
    for (int level = 0; level < 3; ++level) {
        const int y = RowTop + level * RowHeight;
        auto *name = new QLabel(Texts::levelName(level), this);
        layout.place(name, {Columns[0].first, y, Columns[0].second, RowHeight});
        // Column 0 holds the level's name and is never rewritten, so counting starts at 1. The
        // stored index is one less: played is 0, first try 1, after help 2.
        for (std::size_t c = 1; c < Columns.size(); ++c) {
            auto *count = new QLabel(this);
            count->setAlignment(Qt::AlignCenter);
            layout.place(count, {Columns[c].first, y, Columns[c].second, RowHeight});
            m_counts[static_cast<std::size_t>(level)][c - 1] = count;
        }
    }
    m_chart = new ProgressChart(this);
    // The three rows end at 194, so the chart runs from 204 to 454. OK follows from 456 to 498,
    // inside the height of 512; a fourth row or a taller chart would need a larger Size.
    layout.place(m_chart, {20, RowTop + 3 * RowHeight + 10, Size.width() - 40, 250});
    layout.setFont(m_chart, Fonts::font(Fonts::Family::Casual, 12));
    m_ok = new QPushButton(Texts::translated(Texts::Ok), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    layout.place(m_ok, {(Size.width() - 100) / 2, Size.height() - 56, 100, 42});
    layout.setFont(m_ok, Fonts::font(Fonts::Family::Casual, 19));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(Size);
}

// Overwrites the labels, the chart's days and the description made by an earlier call, so one
// window can be filled again for another player.
QString ProgressWindow::showProgress(const QString &player, const ProgressTally &tally,
                                     const QDate &today)
{
    const QString title = Texts::translated(Texts::ProgressOf).arg(player);
    m_title->setText(title);
    QStringList sentences;
    for (int level = 0; level < 3; ++level) {
        const ProgressTally::Level &counts = tally.level(level);
        // This order has to match the columns of m_counts, which are filled by position.
        const std::array<int, 3> shown{counts.played, counts.firstTry, counts.afterHelp};
        for (std::size_t c = 0; c < shown.size(); ++c)
            m_counts[static_cast<std::size_t>(level)][c]->setText(QString::number(shown[c]));
        sentences << ProgressSentences::levelSummary(level, counts);
    }
    // The date is passed in rather than read from the clock here, so the caller decides which day
    // the chart is drawn for.
    m_chart->setDays(tally.fortnight(today));
    const QString said = sentences.join(QLatin1Char(' '));
    // Said as the window opens, as the message's sums are: after the title.
    m_ok->setAccessibleDescription(said);
    // The returned text includes the title, which the button's description leaves out.
    return title + QStringLiteral(". ") + said;
}

// A fixed size keeps the window from being dragged larger or smaller; only the zoom changes it,
// starting each time from the natural Size.
void ProgressWindow::fitToZoom()
{
    setFixedSize(zoomedLayout().scaled(Size));
}
