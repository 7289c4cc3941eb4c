// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestPlayersWindow.h"
#include "CommandLine.h"
#include "DisplayFailureGuard.h"
#include "GameWindow.h"
#include "MessageWindow.h"
#include "QtSpeechEngine.h"
#include "QtTexts.h"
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
    if (const std::optional<int> status = CommandLine::endsBeforeStart(argc, argv))
        return *status;
    std::optional<DisplayFailureGuard> guard(std::in_place, QString::fromLocal8Bit(argv[0]));
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QtTexts::from(Texts::GameTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLAVEUR_APP_ID));
    QtTexts::installFrench(app);

    // Created in this order; only the game window is ever shown from here.
    GameWindow game;
    BestPlayersWindow bestPlayers(&game);
    MessageWindow message(&game);
    RulesWindow rules(&game);
    game.setCompanions(bestPlayers, message, rules);
    if (TitleBar::drawnByQt()) {
        TitleBar::fitDialog(message);
        TitleBar::fitDialog(rules);
    }

    // The game's language, and so the voice's.
    const QLocale language(QLocale::French, QLocale::France);
    ReadAloud &reading = game.readAloud();
    reading.setEngineMaker(
        [language](QObject *parent) { return new QtSpeechEngine(language, parent); });
    if (CommandLine::readsAloud(QCoreApplication::arguments())) {
        QObject::connect(&reading, &ReadAloud::unheard, &reading, [](const QString &why) {
            std::fprintf(stderr, "glaveur: not reading aloud: %s\n", qPrintable(why));
        });
        reading.setOn(true);
    }

    if (qEnvironmentVariableIntValue("GLAVEUR_QUIT_AFTER_FIRST_FRAME") == 1)
        app.installEventFilter(new QuitAfterFirstFrame(&game));
    game.showMaximized();
    return QApplication::exec();
}
