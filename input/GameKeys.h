// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameActions.h"

#include <QKeyCombination>
#include <QObject>

#include <optional>

class QWidget;

// The game's keys. They work on the whole game window, whichever of its
// controls has the focus, and each one triggers its command's action. They
// are taken as the key presses reach the window's controls, not as Qt
// shortcuts: a screen reader is offered every key press before that, and
// hears the game's keys as the player types them. While a dialog is open
// the keys go to the dialog and the game does nothing.
class GameKeys : public QObject
{
    Q_OBJECT

public:
    GameKeys(QWidget &window, const GameActions &actions);

    // The command a key runs, if any.
    static std::optional<Command> commandFor(QKeyCombination keys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    const GameActions &m_actions;
};
