// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameActions.h"

#include "KeyBindings.h"
#include "Texts.h"

#include <QAction>
#include <QKeySequence>

#include <utility>

namespace {

// Builds one QAction per command and puts the game's keys into words for tooltips, screen readers
// and lists of keys. Commands gives each command its object name and label; KeyBindings gives its
// keys, of which only those marked told are named. keyNamesOf joins a command's keys as bare
// words, which keysOf wraps in a sentence and keyLines sets out one command to a line.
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
    {Command::Method, "methodAction", Texts::MethodCommand},
    {Command::ZoomIn, "zoomInAction", Texts::ZoomIn},
    {Command::ZoomOut, "zoomOutAction", Texts::ZoomOut},
    {Command::ZoomReset, "zoomResetAction", Texts::ZoomReset},
});
// CommandCount is taken from ZoomReset, so a new command must come before it in the enum for this
// check to notice a missing row.
static_assert(Commands.size() == CommandCount, "every command has its words");

// Compares each row's enum value with its index. With the size check this means one row per
// command, so keyLines follows the enum's order and the constructor fills every slot.
constexpr bool inCommandOrder()
{
    for (std::size_t i = 0; i < Commands.size(); ++i) {
        if (static_cast<std::size_t>(Commands[i].command) != i)
            return false;
    }
    return true;
}
static_assert(inCommandOrder(), "each command's words at its own place");

// The arrows by our own words, since Qt names them only "Left", "Up"…
constexpr auto ArrowWords = std::to_array<std::pair<Qt::Key, Texts::Text>>({
    {Qt::Key_Left, Texts::LeftArrowKey},
    {Qt::Key_Right, Texts::RightArrowKey},
    {Qt::Key_Up, Texts::UpArrowKey},
    {Qt::Key_Down, Texts::DownArrowKey},
});

// A key as a screen reader says it: the arrows in words, the rest as Qt
// writes them ("Ctrl+N").
QString keyName(QKeyCombination keys)
{
    // The combination built here has no modifiers, so only a bare arrow matches; an arrow with
    // Ctrl would get Qt's wording.
    for (const auto &[key, words] : ArrowWords) {
        if (keys == QKeyCombination(key))
            return Texts::translated(words);
    }
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

// One key or the other: "Ctrl+N ou F2".
QString either(const QString &keys, QKeyCombination another)
{
    return keys.isEmpty() ? keyName(another)
                          : Texts::translated(Texts::EitherKey).arg(keys, keyName(another));
}

// A command's told keys alone, without "Touche : "; empty when it has none.
QString keyNamesOf(Command command)
{
    QString keys;
    // For NewGame, keys goes from empty to "Ctrl+N" to "Ctrl+N ou F2"; for StepLeft the two keypad
    // bindings are skipped and the arrow stands alone.
    for (const KeyBinding &binding : KeyBindings) {
        if (binding.command == command && binding.told)
            keys = either(keys, binding.keys);
    }
    return keys;
}

QString levelSelectorKeyNames()
{
    QString keys;
    for (Qt::Key key : LevelSelectorKeys)
        keys = either(keys, QKeyCombination(key));
    return Texts::translated(Texts::TabThen).arg(keys);
}

} // namespace

QString GameActions::keysOf(Command command)
{
    // A command without a told key would still get the sentence, with no key in it, so keyLines
    // tests keyNamesOf for empty instead.
    return Texts::translated(Texts::KeysAre).arg(keyNamesOf(command));
}

QString GameActions::levelSelectorKeys()
{
    return Texts::translated(Texts::KeysAre).arg(levelSelectorKeyNames());
}

QStringList GameActions::keyLines(InClass inClass)
{
    const QString line = Texts::translated(Texts::RulesKeyLine);
    QStringList lines;
    for (const CommandText &c : Commands) {
        QString keys = keyNamesOf(c.command);
        if (keys.isEmpty())
            continue;
        // Quit's keys are reworded before they go into the line, so its label stays the same.
        if (c.command == Command::Quit && inClass.quitHeld)
            keys = Texts::translated(Texts::KeysHeldToQuit).arg(keys);
        lines << line.arg(Texts::translated(c.text), keys);
    }
    if (!inClass.levelKept)
        lines << line.arg(Texts::translated(Texts::Level), levelSelectorKeyNames());
    return lines;
}

GameActions::GameActions(QObject *parent)
    : QObject(parent)
{
    for (const CommandText &c : Commands) {
        // As children of this object the actions are deleted with it, so m_actions holds plain
        // pointers.
        auto *action = new QAction(Texts::translated(c.text), this);
        action->setObjectName(QLatin1String(c.name));
        action->setToolTip(keysOf(c.command));
        m_actions[static_cast<std::size_t>(c.command)] = action;
    }
}
