// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestPlayersWindow.h"
#include "CommandLine.h"
#include "DisplayFailureGuard.h"
#include "GameWindow.h"
#include "Language.h"
#include "MessageWindow.h"
#include "QtSpeechEngine.h"
#include "QuitAfterFirstFrame.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "Texts.h"
#include "TitleBar.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char *argv[])
{
    CommandLine::Request start;
    if (const std::optional<int> status = CommandLine::endsBeforeStart(argc, argv, start))
        return *status;
    std::optional<DisplayFailureGuard> guard(std::in_place, QString::fromLocal8Bit(argv[0]));
    QApplication app(argc, argv);
    guard.reset();
    Language::install(app, start.language);
    QApplication::setApplicationName(Texts::translated(Texts::GameTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLAVEUR_APP_ID));

    // Created in this order; only the game window is ever shown from here.
    GameWindow game;
    BestPlayersWindow bestPlayers(&game);
    MessageWindow message(&game);
    RulesWindow rules(&game);
    game.setCompanions(bestPlayers, message, rules);
    if (TitleBar::drawnByQt()) {
        TitleBar::fitDialog(message);
        TitleBar::fitDialog(rules);
        TitleBar::keepGameWindow(game);
    }

    // The voice speaks the game's language.
    const QLocale language;
    ReadAloud &reading = game.readAloud();
    reading.setEngineMaker(
        [language](QObject *parent) { return new QtSpeechEngine(language, parent); });
    if (start.readAloud) {
        QObject::connect(&reading, &ReadAloud::unheard, &reading, [](const QString &why) {
            std::fprintf(stderr, "glaveur: not reading aloud: %s\n", qPrintable(why));
        });
        reading.setOn(true);
    }

    if (start.hints)
        game.startWithHelp();
    game.setZoom(start.zoom);
    if (qEnvironmentVariableIntValue("GLAVEUR_QUIT_AFTER_FIRST_FRAME") == 1)
        app.installEventFilter(new QuitAfterFirstFrame(&game));
    game.showMaximized();
    return QApplication::exec();
}
