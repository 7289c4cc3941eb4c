// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QAction;

// The game's commands.
enum class Command {
    StepLeft,
    StepRight,
    NewGame,
    Restart,
    Rules,
    Quit,
    ReadAloud,
    SayAgain,
    Hint,
    Help,
    Method,
    ZoomIn,
    ZoomOut,
    ZoomReset,
};
inline constexpr std::size_t CommandCount = static_cast<std::size_t>(Command::ZoomReset) + 1;

// Each command as a QAction with its name and the words that tell a screen
// reader user its keys (GameKeys runs them). A button and a key of the same
// command trigger the same action, and an action does nothing while it is
// disabled, so whether a command is available is said in one place.
class GameActions : public QObject
{
    Q_OBJECT

public:
    explicit GameActions(QObject *parent);

    // What a screen reader says of a command's keys, and a tooltip shows:
    // "Touche : Ctrl+N ou F2".
    static QString keysOf(Command command);
    // The same for the level selector: Tab to it, then its own keys.
    static QString levelSelectorKeys();
    // Every command that has keys, one line each, in the commands' order,
    // then the level selector: "Commencer : Ctrl+N ou F2".
    // In a class, quitting takes an adult's long hold, and a level kept
    // cannot be changed: the lines say the one and leave out the other.
    struct InClass
    {
        bool quitHeld = false;
        bool levelKept = false;
    };
    static QStringList keyLines(InClass inClass);
    static QStringList keyLines() { return keyLines(InClass{}); }

    QAction *action(Command command) const { return m_actions[static_cast<std::size_t>(command)]; }

private:
    std::array<QAction *, CommandCount> m_actions{};
};
