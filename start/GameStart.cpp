// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"

#include "BestPlayersWindow.h"
#include "MessageWindow.h"
#include "Plugins.h"
#include "ProgressStart.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "VoiceChoice.h"

#include <QLocale>

#include <cstdio>
#include <initializer_list>

GameStart::GameStart(const CommandLine::Request &request, bool titleBarsByQt)
    : m_puzzle(request.puzzle)
    , m_freshSeed(request.freshSeed)
    , m_classroom(request.classroom)
    , m_titleBarsByQt(titleBarsByQt)
{
    for (QDialog *dialog : std::initializer_list<QDialog *>{
             &m_game.messageWindow(), &m_game.rulesWindow(), &m_game.bestPlayersWindow()})
        keepDialog(*dialog);
    // A class's game stays full screen whatever a window manager's keys do.
    if (titleBarsByQt || m_classroom)
        TitleBar::keepGameWindow(m_game);
    if (m_classroom)
        m_game.keepForClassroom();
    if (request.level)
        m_game.startAtLevel(*request.level, m_classroom);
    readAloud(request.readAloud);
    if (request.hints)
        m_game.startWithHelp();
    m_game.requestZoom(request.zoom);
    if (request.remember)
        m_progress = new ProgressStart(m_game, request.player,
                                       [this](QDialog &dialog) { keepDialog(dialog); });
}

void GameStart::keepDialog(QDialog &dialog) const
{
    // Under any window manager: a dialog minimised would take the game with
    // it, or out of reach with no task bar, and one maximised hides it.
    TitleBar::keepDialogState(dialog);
    if (m_titleBarsByQt)
        TitleBar::fitDialog(dialog);
    // Above a class's full-screen game, even where a window manager would
    // put a dialog of a full-screen window behind it.
    if (m_classroom)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
}

void GameStart::readAloud(bool on)
{
    // The voice speaks the game's language, with the desktop's region when
    // the desktop speaks that language too.
    const QLocale language = VoiceChoice::wanted(QLocale(), QLocale::system());
    ReadAloud &reading = m_game.readAloud();
    reading.setEngineMaker(
        [language](QObject *parent) { return Plugins::speechEngine(language, parent); });
    if (!on)
        return;
    QObject::connect(&reading, &ReadAloud::unheard, &reading, [](const QString &why) {
        std::fprintf(stderr, "glaveur: not reading aloud: %s\n", qPrintable(why));
    });
    reading.setOn(true);
}

void GameStart::show()
{
    if (m_classroom)
        m_game.showFullScreen();
    else
        m_game.showMaximized();
    if (m_progress)
        m_progress->askPlayerIfNeeded();
    if (m_puzzle)
        m_game.startWith(*m_puzzle);
    else if (m_freshSeed)
        m_game.dealFreshPuzzles(*m_freshSeed);
}
