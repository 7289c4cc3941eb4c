// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameActions.h"

#include "KeyBindings.h"
#include "Texts.h"

#include <QAction>
#include <QKeySequence>

namespace {

struct CommandText
{
    Command command;
    const char *name;
    Texts::Text text;
};

constexpr auto Commands = std::to_array<CommandText>({
    {Command::StepLeft, "stepLeftAction", Texts::StepLeft},
    {Command::StepRight, "stepRightAction", Texts::StepRight},
    {Command::NewGame, "newGameAction", Texts::NewGame},
    {Command::Restart, "restartAction", Texts::Restart},
    {Command::Rules, "rulesAction", Texts::ShowRules},
    {Command::Quit, "quitAction", Texts::Quit},
    {Command::ReadAloud, "readAloudAction", Texts::ReadAloud},
    {Command::SayAgain, "sayAgainAction", Texts::SayAgain},
    {Command::Hint, "hintAction", Texts::HintCommand},
    {Command::Help, "helpAction", Texts::HelpCommand},
    {Command::ZoomIn, "zoomInAction", Texts::ZoomIn},
    {Command::ZoomOut, "zoomOutAction", Texts::ZoomOut},
    {Command::ZoomReset, "zoomResetAction", Texts::ZoomReset},
});
static_assert(Commands.size() == CommandCount, "every command has its words");

constexpr bool inCommandOrder()
{
    for (std::size_t i = 0; i < Commands.size(); ++i) {
        if (static_cast<std::size_t>(Commands[i].command) != i)
            return false;
    }
    return true;
}
static_assert(inCommandOrder(), "each command's words at its own place");

// A key as a screen reader says it: the arrows by our own words, since Qt
// names them only "Left" and "Right", the rest as Qt writes them ("Ctrl+N").
QString keyName(QKeyCombination keys)
{
    if (keys == QKeyCombination(Qt::Key_Left))
        return Texts::translated(Texts::LeftArrowKey);
    if (keys == QKeyCombination(Qt::Key_Right))
        return Texts::translated(Texts::RightArrowKey);
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

} // namespace

QString GameActions::keysOf(Command command)
{
    QString keys;
    for (const KeyBinding &binding : KeyBindings) {
        if (binding.command != command || !binding.told)
            continue;
        keys = keys.isEmpty()
                   ? keyName(binding.keys)
                   : Texts::translated(Texts::EitherKey).arg(keys, keyName(binding.keys));
    }
    return Texts::translated(Texts::KeysAre).arg(keys);
}

GameActions::GameActions(QObject *parent)
    : QObject(parent)
{
    for (const CommandText &c : Commands) {
        auto *action = new QAction(Texts::translated(c.text), this);
        action->setObjectName(QLatin1String(c.name));
        action->setToolTip(keysOf(c.command));
        m_actions[static_cast<std::size_t>(c.command)] = action;
    }
}
