// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameActions.h"

#include "QtTexts.h"
#include "Texts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <initializer_list>

namespace {

QAction *command(QWidget &window, const char *name, Texts::Text text, Texts::Text keysText,
                 std::initializer_list<QKeySequence> keys)
{
    auto *action = new QAction(QtTexts::from(text), &window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(QList<QKeySequence>(keys));
    action->setShortcutContext(Qt::WindowShortcut);
    // A key held down is one press, as a click is: a child leaning on an
    // arrow key must not race to the bottom.
    action->setAutoRepeat(false);
    action->setToolTip(QtTexts::from(keysText));
    window.addAction(action);
    return action;
}

} // namespace

GameActions::GameActions(QWidget &window)
    : QObject(&window)
{
    constexpr auto Keypad = Qt::KeypadModifier;
    constexpr auto Ctrl = Qt::ControlModifier;
    // Keypad 1 and 3 sit down-left and down-right of the pad's middle; with
    // Num Lock off the same keys arrive as End and Page Down.
    m_stepLeft = command(window, "stepLeftAction", Texts::StepLeft, Texts::StepLeftKeys,
                         {QKeySequence(Qt::Key_Left), QKeySequence(Keypad | Qt::Key_1),
                          QKeySequence(Keypad | Qt::Key_End)});
    m_stepRight = command(window, "stepRightAction", Texts::StepRight, Texts::StepRightKeys,
                          {QKeySequence(Qt::Key_Right), QKeySequence(Keypad | Qt::Key_3),
                           QKeySequence(Keypad | Qt::Key_PageDown)});
    m_newGame = command(window, "newGameAction", Texts::NewGame, Texts::NewGameKeys,
                        {QKeySequence(Ctrl | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    m_restart = command(window, "restartAction", Texts::Restart, Texts::RestartKeys,
                        {QKeySequence(Ctrl | Qt::Key_R)});
    m_rules = command(window, "rulesAction", Texts::ShowRules, Texts::RulesKeys,
                      {QKeySequence(Qt::Key_F1)});
    m_quit = command(window, "quitAction", Texts::Quit, Texts::QuitKeys,
                     {QKeySequence(Ctrl | Qt::Key_Q)});
}
