// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include <array>
#include <utility>

namespace {

constexpr auto Keypad = Qt::KeypadModifier;
constexpr auto Ctrl = Qt::ControlModifier;

// Keypad 1 and 3 sit down-left and down-right of the pad's middle; with
// Num Lock off the same keys arrive as End and Page Down. The rest of the
// keypad is left to screen readers, which review the screen with it.
constexpr std::array<std::pair<QKeyCombination, Command>, 13> Bindings{{
    {QKeyCombination(Qt::Key_Left), Command::StepLeft},
    {Keypad | Qt::Key_1, Command::StepLeft},
    {Keypad | Qt::Key_End, Command::StepLeft},
    {QKeyCombination(Qt::Key_Right), Command::StepRight},
    {Keypad | Qt::Key_3, Command::StepRight},
    {Keypad | Qt::Key_PageDown, Command::StepRight},
    {Ctrl | Qt::Key_N, Command::NewGame},
    {QKeyCombination(Qt::Key_F2), Command::NewGame},
    {Ctrl | Qt::Key_R, Command::Restart},
    {QKeyCombination(Qt::Key_F1), Command::Rules},
    {Ctrl | Qt::Key_Q, Command::Quit},
    {QKeyCombination(Qt::Key_F3), Command::ReadAloud},
    {QKeyCombination(Qt::Key_F4), Command::SayAgain},
}};

} // namespace

GameKeys::GameKeys(QWidget &window, const GameActions &actions)
    : QObject(&window)
    , m_window(window)
    , m_actions(actions)
{
    // A key press goes to the control with the focus first: watch them all.
    window.installEventFilter(this);
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (QWidget *control : controls)
        control->installEventFilter(this);
}

std::optional<Command> GameKeys::commandFor(QKeyCombination keys)
{
    for (const auto &[bound, command] : Bindings) {
        if (bound == keys)
            return command;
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
