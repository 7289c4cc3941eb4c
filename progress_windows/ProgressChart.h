// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressTally.h"

#include <QWidget>

// The last fourteen days: for each, the puzzles found at the first try
// beside those found after help. Told apart by shape as well as colour (a
// solid bar, a hatched one), so that they read in grey too; drawn for the
// size it is given, and so zoomed with the window that places it.
class ProgressChart : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressChart(QWidget *parent);

    void setDays(const std::array<ProgressTally::Day, ProgressTally::ChartDays> &days);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintLegend(QPainter &painter, const QRect &area) const;

    std::array<ProgressTally::Day, ProgressTally::ChartDays> m_days{};
};
