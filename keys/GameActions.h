// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QWidget;

// The game's commands.
enum class Command { StepLeft, StepRight, NewGame, Restart, Rules, Quit };

// Each command as a QAction with its name and the words that tell a screen
// reader user its keys (GameKeys runs them). A button and a key of the same
// command trigger the same action, and an action does nothing while it is
// disabled, so whether a command is available is said in one place.
class GameActions : public QObject
{
    Q_OBJECT

public:
    explicit GameActions(QObject *parent);

    QAction *action(Command command) const;

    QAction *newGame() const { return m_newGame; }
    QAction *restart() const { return m_restart; }
    QAction *rules() const { return m_rules; }
    QAction *quit() const { return m_quit; }
    QAction *stepLeft() const { return m_stepLeft; }
    QAction *stepRight() const { return m_stepRight; }

private:
    QAction *m_newGame = nullptr;
    QAction *m_restart = nullptr;
    QAction *m_rules = nullptr;
    QAction *m_quit = nullptr;
    QAction *m_stepLeft = nullptr;
    QAction *m_stepRight = nullptr;
};
