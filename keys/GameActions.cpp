// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameActions.h"

#include "QtTexts.h"
#include "Texts.h"

#include <QAction>

namespace {

QAction *command(QObject *parent, const char *name, Texts::Text text, Texts::Text keys)
{
    auto *action = new QAction(QtTexts::from(text), parent);
    action->setObjectName(QLatin1String(name));
    // What a screen reader says after the name of a button that runs it.
    action->setToolTip(QtTexts::from(keys));
    return action;
}

} // namespace

GameActions::GameActions(QObject *parent)
    : QObject(parent)
    , m_newGame(command(this, "newGameAction", Texts::NewGame, Texts::NewGameKeys))
    , m_restart(command(this, "restartAction", Texts::Restart, Texts::RestartKeys))
    , m_rules(command(this, "rulesAction", Texts::ShowRules, Texts::RulesKeys))
    , m_quit(command(this, "quitAction", Texts::Quit, Texts::QuitKeys))
    , m_stepLeft(command(this, "stepLeftAction", Texts::StepLeft, Texts::StepLeftKeys))
    , m_stepRight(command(this, "stepRightAction", Texts::StepRight, Texts::StepRightKeys))
{}

QAction *GameActions::action(Command command) const
{
    switch (command) {
    case Command::StepLeft:
        return m_stepLeft;
    case Command::StepRight:
        return m_stepRight;
    case Command::NewGame:
        return m_newGame;
    case Command::Restart:
        return m_restart;
    case Command::Rules:
        return m_rules;
    case Command::Quit:
        return m_quit;
    }
    return nullptr;
}
