// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// The level selector. The wheel turns it only once it has the focus, so a
// stray scroll over it cannot throw a descent away.
class LevelSelector : public QComboBox
{
    Q_OBJECT

public:
    explicit LevelSelector(QWidget *parent);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
