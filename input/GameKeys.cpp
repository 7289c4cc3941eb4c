// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeys.h"

#include "KeyBindings.h"
#include "WholeWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

GameKeys::GameKeys(QWidget &window, const GameActions &actions)
    : QObject(&window)
    , m_window(window)
    , m_actions(actions)
{
    watchWholeWindow(window, this);
}

std::optional<Command> GameKeys::commandFor(QKeyCombination keys)
{
    for (const KeyBinding &binding : KeyBindings) {
        if (binding.keys == keys)
            return binding.command;
    }
    return std::nullopt;
}

bool GameKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // A control's own pop-up, such as the open level list, is a window of
    // its own: its keys are its own.
    const auto *control = qobject_cast<QWidget *>(watched);
    if (!control || control->window() != &m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<Command> command = commandFor(key->keyCombination());
    if (!command)
        return false;
    // A key held down is one press, as a click is: a child leaning on an
    // arrow key must not race to the bottom.
    if (!key->isAutoRepeat())
        m_actions.action(*command)->trigger();
    return true; // the game's key, even when its command has nothing to do now
}
