// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PuzzleCode.h"
#include "ZoomSteps.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line asks for before any window opens: --help and
// --version answer and end the program, a mistake ends it with status 2,
// and so does the lack of any display to open a window on (status 1);
// otherwise it says the language to play in, the zoom to start at and where
// the puzzles come from.
class CommandLine
{
public:
    struct Answer
    {
        int status;
        QString out;
        QString err;
    };

    // An answer that ends the program, or what the game is to start with.
    struct Request
    {
        std::optional<Answer> answer;
        QString language;
        bool readAloud = false;
        // Help on from the start: hints while descending, the best way after a loss.
        bool hints = false;
        // Natural size unless --zoom asks otherwise; nothing is kept between runs.
        appearance::ZoomRequest zoom;
        // The same puzzles at every launch, unless --new-puzzles asks for
        // fresh ones from a seed drawn now, or --puzzle for a code's puzzle,
        // dealt at once, and fresh ones after it.
        std::optional<std::uint32_t> freshSeed;
        std::optional<game_core::PuzzleCode> puzzle;
        // The level to start at, from 0; a code's puzzle comes first, at its own.
        std::optional<int> level;
        // A class plays: full screen, only an adult's long hold quits, and a
        // level asked for is kept.
        bool classroom = false;
        // Each finished descent kept for the child named (asked for at
        // start when none is); nothing is written without it.
        bool remember = false;
        QString player;
        // An adult's question on the progress kept, answered without a
        // window (see ProgressAnswer).
        struct ProgressQuestion
        {
            enum class Kind { Table, Csv, Forget };
            Kind kind = Kind::Table;
            QString player; // the child to forget
        };
        std::optional<ProgressQuestion> progressQuestion;
    };

    static constexpr int UsageError = 2;
    static constexpr int NoDisplay = 1;
    static constexpr int Unreadable = 1;

    // Before the application object exists: prints the answer for the
    // process's arguments and environment, and gives its exit status; when
    // the game is to start, request says what it starts with.
    static std::optional<int> endsBeforeStart(int argc, char **argv, Request &request);

    // The line that says there is no display, and how to start the game, in
    // the language given.
    static QString noDisplay(const QString &program, const QString &language);

    // desktopLanguages as QLocale::uiLanguages() lists them.
    static Request read(const QStringList &arguments, const QProcessEnvironment &environment,
                        const QStringList &desktopLanguages);

    // Nothing when the game may start; otherwise what to print and the exit status.
    static std::optional<Answer> answer(const QStringList &arguments,
                                        const QProcessEnvironment &environment,
                                        const QStringList &desktopLanguages = {})
    {
        return read(arguments, environment, desktopLanguages).answer;
    }
};
