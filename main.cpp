// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "DisplayFailureGuard.h"
#include "QtTexts.h"
#include "QuitAfterFirstFrame.h"
#include "TitleBar.h"
#include "Tmessa.h"
#include "Tregles.h"
#include "Tscore1.h"
#include "Tski.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = CommandLine::endsBeforeStart(argc, argv))
        return *status;
    std::optional<DisplayFailureGuard> guard(std::in_place, QString::fromLocal8Bit(argv[0]));
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Le glaveur"));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLAVEUR_APP_ID));
    QtTexts::installFrench(app);

    // Created in this order; only the game window is ever shown from here.
    Tski ski;
    Tscore1 score1(&ski);
    Tmessa messa(&ski);
    Tregles regles(&ski);
    ski.setCompanions(score1, messa, regles);
    if (TitleBar::drawnByQt()) {
        TitleBar::fitDialog(messa);
        TitleBar::fitDialog(regles);
    }

    if (qEnvironmentVariableIntValue("GLAVEUR_QUIT_AFTER_FIRST_FRAME") == 1)
        app.installEventFilter(new QuitAfterFirstFrame(&ski));

    ski.showMaximized();
    return QApplication::exec();
}
