// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The best players' window. It is created with the others and given their
// colour, but the game has no way to open it yet.
class Tscore1 : public QDialog
{
    Q_OBJECT

public:
    explicit Tscore1(QWidget *parent);
};
