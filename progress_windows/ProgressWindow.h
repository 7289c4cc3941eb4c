// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressTally.h"
#include "ZoomedDialog.h"

#include <array>

class ProgressChart;
class QLabel;
class QPushButton;

// A child's progress: for each level the puzzles played, found at the first
// try and found after help, and the finds of the last fourteen days. A
// screen reader hears one sentence per level as it opens.
class ProgressWindow : public ZoomedDialog
{
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget *parent);

    // Fills the window for player; the sentences a screen reader hears, to
    // be read aloud too.
    QString showProgress(const QString &player, const ProgressTally &tally, const QDate &today);

protected:
    void fitToZoom() override;

private:
    // Per level: played, first try, after help.
    std::array<std::array<QLabel *, 3>, 3> m_counts{};
    QLabel *m_title = nullptr;
    ProgressChart *m_chart = nullptr;
    QPushButton *m_ok = nullptr;
};
