// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The code of the puzzle on the board, written on the game near the level
// while new puzzles are dealt, so that a class can copy it: in the labels'
// bold letters on the level label's framed ground. Its layout zooms its font
// and box; its one-pixel frame stays one window pixel wide, as the labels'.
class CodeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CodeLabel(QWidget *parent);

    // The labels' lettering, at natural size.
    static QFont naturalFont();
    // Room left around the words inside the frame, at natural size.
    static constexpr int Margin = 16;

protected:
    void paintEvent(QPaintEvent *event) override;
};
