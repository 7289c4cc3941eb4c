// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;

// The best players' window. It is created with the others and given their
// colour, but the game has no way to open it yet.
class BestPlayersWindow : public QDialog
{
    Q_OBJECT

public:
    explicit BestPlayersWindow(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makeControls();

    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
