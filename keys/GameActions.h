// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QWidget;

// The game's commands, each one a QAction with its name, its keys and the
// words that tell a screen reader user those keys. A button and a key of the
// same command trigger the same action, and an action does nothing while it
// is disabled, so whether a command is available is said in one place. The
// keys work on the whole game window, whichever of its controls has the
// focus; while a dialog is open the window is not active and they do nothing.
class GameActions : public QObject
{
    Q_OBJECT

public:
    explicit GameActions(QWidget &window);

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
