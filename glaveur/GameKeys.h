// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;
class QWidget;

// The game's keys. They work on the whole game window, whichever of its
// controls has the focus, and each one presses the button it stands for, so
// a key runs exactly what a click on that button runs. A key whose button is
// hidden does nothing; while a dialog is open the window is not active and
// its keys do nothing either.
class GameKeys : public QObject
{
    Q_OBJECT

public:
    // What the keys press. Either arrow of a direction may be the one shown.
    struct Buttons
    {
        std::vector<QAbstractButton *> downLeft;
        std::vector<QAbstractButton *> downRight;
        QAbstractButton *start = nullptr;
        QAbstractButton *restart = nullptr;
        QAbstractButton *rules = nullptr;
        QAbstractButton *quit = nullptr;
    };

    GameKeys(QWidget &window, Buttons buttons);

private:
    enum class Action { DownLeft, DownRight, Start, Restart, Rules, Quit };

    std::vector<QAbstractButton *> targets(Action action) const;
    void press(Action action) const;
    void describe(Action action, const QString &keys) const;

    Buttons m_buttons;
};
