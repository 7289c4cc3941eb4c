// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressChart.h"

#include "Colours.h"
#include "Texts.h"

#include <QPainter>

#include <algorithm>

namespace {

// Dark and solid; light and hatched, edged in black: apart in grey as in colour.
QBrush firstTryBrush()
{
    return QBrush(Colours::HelpBlue);
}

// The order matters: the hatch brush leaves its gaps unpainted, so the fill shows through, and the
// edge goes on last. drawRect() also fills with the painter's current brush, which both callers
// leave at none; a solid one would hide the hatching.
void paintAfterHelp(QPainter &painter, const QRectF &bar)
{
    painter.fillRect(bar, QColor(255, 200, 60));
    painter.fillRect(bar, QBrush(Colours::Black, Qt::BDiagPattern));
    painter.setPen(QPen(Colours::Black, 1));
    painter.drawRect(bar);
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("progressChart"));
    setAccessibleName(Texts::translated(Texts::Fortnight));
}

// Keeps a copy, so the caller's array may go. update() only asks for a repaint, which comes later
// from the event loop.
void ProgressChart::setDays(const std::array<ProgressTally::Day, ProgressTally::ChartDays> &days)
{
    m_days = days;
    update();
}

void ProgressChart::paintLegend(QPainter &painter, const QRect &area) const
{
    const int box = area.height() * 2 / 3;
    int x = area.left();
    const auto entry = [&](Texts::Text words, bool firstTry) {
        const QRectF swatch(x, area.center().y() - box / 2, box, box);
        if (firstTry)
            painter.fillRect(swatch, firstTryBrush());
        else
            paintAfterHelp(painter, swatch);
        const QString text = Texts::translated(words);
        painter.setPen(Colours::Black);
        const QRect written(x + box * 3 / 2, area.top(), area.width(), area.height());
        painter.drawText(written, Qt::AlignLeft | Qt::AlignVCenter, text);
        x = written.left() + painter.fontMetrics().horizontalAdvance(text) + box * 2;
    };
    entry(Texts::FirstTryHeading, true);
    entry(Texts::AfterHelpHeading, false);
}

// Margins and rows are measured in lines of the current font, so a larger font spreads the rows,
// and the plot takes the height that is left. Painting reads m_days and changes nothing.
void ProgressChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colours::HelpEdge);
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const int margin = line / 2;
    painter.setPen(Colours::Black);
    painter.drawText(QRect(margin, margin, width() - 2 * margin, line),
                     Qt::AlignLeft | Qt::AlignVCenter, Texts::translated(Texts::Fortnight));
    paintLegend(painter, QRect(margin, margin + line, width() - 2 * margin, line));

    // Bars from the baseline up, the day of the month under each pair.
    const QRect plot(margin, margin + 3 * line, width() - 2 * margin, height() - 5 * line - margin);
    // Starting at 1 keeps the division in barHeight valid when no day has any finds.
    int most = 1;
    for (const ProgressTally::Day &day : m_days)
        most = std::max({most, day.firstTry, day.afterHelp});
    const qreal slot = plot.width() / qreal(m_days.size());
    // A pair of bars fills 0.72 of its slot with 0.14 free on either side. In a slot 40 wide, the
    // bars are 14.4 each and run from 5.6 to 34.4.
    const qreal bar = slot * 0.36;
    // The largest count fills the plot. With a plot 150 high and a most of 5, a count of 2 gives
    // 60; the conversion to qreal keeps fractions.
    const auto barHeight = [&](int count) { return plot.height() * qreal(count) / most; };
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const ProgressTally::Day &day = m_days[i];
        const qreal left = plot.left() + slot * qreal(i) + slot * 0.14;
        const QRectF first(left, plot.bottom() - barHeight(day.firstTry), bar,
                           barHeight(day.firstTry));
        const QRectF after(left + bar, plot.bottom() - barHeight(day.afterHelp), bar,
                           barHeight(day.afterHelp));
        // A count of zero is skipped, as the after-help bar would still leave its black edge on
        // the baseline.
        if (day.firstTry > 0)
            painter.fillRect(first, firstTryBrush());
        if (day.afterHelp > 0)
            paintAfterHelp(painter, after);
        painter.setPen(Colours::Black);
        // The number's box is three bars wide and centred on its bar, so it may be wider than the
        // bar. Above a bar of full height it falls in the line left free between legend and plot.
        for (const auto &[count, box] : {std::pair{day.firstTry, first}, {day.afterHelp, after}})
            if (count > 0)
                painter.drawText(QRectF(box.left() - bar, box.top() - line, 3 * bar, line),
                                 Qt::AlignHCenter | Qt::AlignBottom, QString::number(count));
        painter.drawText(QRectF(plot.left() + slot * qreal(i), plot.bottom() + 2, slot, line),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(day.date.day()));
    }
    // Drawn last, so that the baseline lies over the feet of the bars.
    painter.setPen(QPen(Colours::Black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}
