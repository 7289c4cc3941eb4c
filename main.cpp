// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestPlayersWindow.h"
#include "GameWindow.h"
#include "MessageWindow.h"
#include "QtTexts.h"
#include "QuitAfterFirstFrame.h"
#include "RulesWindow.h"
#include "Texts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QtTexts::from(Texts::GameTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLAVEUR_APP_ID));
    QtTexts::installFrench(app);

    // Created in this order; only the game window is ever shown from here.
    GameWindow game;
    BestPlayersWindow bestPlayers(&game);
    MessageWindow message(&game);
    RulesWindow rules(&game);
    game.setCompanions(bestPlayers, message, rules);
    if (qEnvironmentVariableIntValue("GLAVEUR_QUIT_AFTER_FIRST_FRAME") == 1)
        app.installEventFilter(new QuitAfterFirstFrame(&game));
    game.showMaximized();
    return QApplication::exec();
}
