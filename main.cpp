// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "DisplayFailureGuard.h"
#include "GameStart.h"
#include "Language.h"
#include "QuitAfterFirstFrame.h"
#include "Texts.h"

#include <QApplication>

#include <csignal>

// Handles the command line first, as some requests end with a status before any QApplication
// exists. Otherwise it creates the application, installs its language and sets its name. The
// windows are then shown, and the event loop's result becomes the exit status.
int main(int argc, char *argv[])
{
    // A speech service that dies under a write would otherwise end the game with it.
    std::signal(SIGPIPE, SIG_IGN);
    CommandLine::Request start;
    if (const std::optional<int> status = CommandLine::endsBeforeStart(argc, argv, start))
        return *status;
    // Held in an optional so that it can be destroyed once QApplication is built, not at the end
    // of main.
    std::optional<DisplayFailureGuard> guard(std::in_place, QString::fromLocal8Bit(argv[0]),
                                             start.language);
    QApplication app(argc, argv);
    guard.reset();
    Language::install(app, start.language);
    QApplication::setApplicationName(Texts::translated(Texts::GameTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLAVEUR_APP_ID));

    GameStart windows(start);
    if (qEnvironmentVariableIntValue("GLAVEUR_QUIT_AFTER_FIRST_FRAME") == 1)
        app.installEventFilter(new QuitAfterFirstFrame(&windows.game()));
    windows.show();
    return QApplication::exec();
}
