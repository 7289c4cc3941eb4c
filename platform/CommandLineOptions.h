// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <string_view>

// Every option the command line takes, the game's and Qt's: the parser is
// made from this table, and a mistake is told with the option as it was
// typed, which needs to know the options that take the next word as value.
namespace CommandLineOptions {

struct Option
{
    std::string_view name;
    bool takesValue = false;
    // One of the options every Qt program takes (QGuiApplication and
    // QApplication read them): accepted so that they reach Qt, and kept out
    // of the help.
    bool qts = false;
    // The one letter that stands for it too, if any.
    std::string_view shortName = {};
};

inline constexpr std::array All{
    Option{.name = "help", .shortName = "h"},
    Option{.name = "version", .shortName = "v"},
    Option{.name = "lang", .takesValue = true},
    Option{.name = "zoom", .takesValue = true},
    Option{.name = "read-aloud"},
    Option{.name = "new-puzzles"},
    Option{.name = "puzzle", .takesValue = true},
    Option{.name = "hints"},
    Option{.name = "level", .takesValue = true},
    Option{.name = "classroom"},
    Option{.name = "remember"},
    Option{.name = "player", .takesValue = true},
    // Takes csv, or nothing: "--progress" alone is read as "--progress=".
    Option{.name = "progress", .takesValue = true},
    Option{.name = "forget", .takesValue = true},
    Option{.name = "platform", .takesValue = true, .qts = true},
    Option{.name = "platformpluginpath", .takesValue = true, .qts = true},
    Option{.name = "platformtheme", .takesValue = true, .qts = true},
    Option{.name = "plugin", .takesValue = true, .qts = true},
    Option{.name = "display", .takesValue = true, .qts = true},
    Option{.name = "qwindowgeometry", .takesValue = true, .qts = true},
    Option{.name = "qwindowtitle", .takesValue = true, .qts = true},
    Option{.name = "qwindowicon", .takesValue = true, .qts = true},
    Option{.name = "style", .takesValue = true, .qts = true},
    Option{.name = "stylesheet", .takesValue = true, .qts = true},
    Option{.name = "session", .takesValue = true, .qts = true},
    Option{.name = "reverse", .qts = true},
};

inline QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the option called name takes a value; false for one there is not.
inline bool takesValue(const QString &name)
{
    for (const Option &option : All)
        if (option.takesValue && latin1(option.name) == name)
            return true;
    return false;
}

} // namespace CommandLineOptions
