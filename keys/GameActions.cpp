// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameActions.h"

#include "QtTexts.h"
#include "Texts.h"

#include <QAction>

namespace {

// Builds the commands' QActions from a fixed table, giving each a label, an object name and a
// tooltip. The keys are told by a ready-made text in each row, not worked out from bindings, so a
// changed key needs its text changed too.
struct CommandText
{
    Command command;
    const char *name;
    Texts::Text text;
    Texts::Text keys; // what a screen reader says after the name of a button that runs it
};

// A ninth row would not compile, but a missing one would leave a zeroed last entry, so the size
// must change with the rows.
constexpr std::array<CommandText, 8> Commands{{
    {Command::StepLeft, "stepLeftAction", Texts::StepLeft, Texts::StepLeftKeys},
    {Command::StepRight, "stepRightAction", Texts::StepRight, Texts::StepRightKeys},
    {Command::NewGame, "newGameAction", Texts::NewGame, Texts::NewGameKeys},
    {Command::Restart, "restartAction", Texts::Restart, Texts::RestartKeys},
    {Command::Rules, "rulesAction", Texts::ShowRules, Texts::RulesKeys},
    {Command::Quit, "quitAction", Texts::Quit, Texts::QuitKeys},
    {Command::ReadAloud, "readAloudAction", Texts::ReadAloud, Texts::ReadAloudKeys},
    {Command::SayAgain, "sayAgainAction", Texts::SayAgain, Texts::SayAgainKeys},
}};

} // namespace

GameActions::GameActions(QObject *parent)
    : QObject(parent)
{
    for (const CommandText &c : Commands) {
        auto *action = new QAction(QtTexts::from(c.text), this);
        action->setObjectName(QLatin1String(c.name));
        action->setToolTip(QtTexts::from(c.keys));
        m_actions[static_cast<std::size_t>(c.command)] = action;
    }
}
