// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"

#include "BestPlayersWindow.h"
#include "MessageWindow.h"
#include "PictureButton.h"
#include "PlayerPicker.h"
#include "ProgressFile.h"
#include "ProgressPicture.h"
#include "ProgressSentences.h"
#include "QtSpeechEngine.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "SqliteProgressStore.h"
#include "Texts.h"
#include "VoiceChoice.h"

#include <QAction>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <initializer_list>

GameStart::GameStart(const CommandLine::Request &request, bool titleBarsByQt)
    : m_puzzle(request.puzzle)
    , m_freshSeed(request.freshSeed)
    , m_classroom(request.classroom)
{
    // Under any window manager: a dialog minimised would take the game with
    // it, or out of reach with no task bar, and one maximised hides it.
    TitleBar::keepDialogState(m_game.messageWindow());
    TitleBar::keepDialogState(m_game.rulesWindow());
    if (titleBarsByQt) {
        TitleBar::fitDialog(m_game.messageWindow());
        TitleBar::fitDialog(m_game.rulesWindow());
    }
    // A class's game stays full screen whatever a window manager's keys do.
    if (titleBarsByQt || m_classroom)
        TitleBar::keepGameWindow(m_game);
    if (m_classroom)
        keepForClassroom();
    if (request.level)
        m_game.startAtLevel(*request.level, m_classroom);
    readAloud(request.readAloud);
    if (request.hints)
        m_game.startWithHelp();
    m_game.requestZoom(request.zoom);
    if (request.remember)
        remember(request.player);
}

void GameStart::remember(const QString &player)
{
    const QString path = ProgressFile::path(QProcessEnvironment::systemEnvironment());
    m_progress = new ProgressRecorder(
        [path] {
            return std::make_unique<SqliteProgressStore>(path, SqliteProgressStore::Access::Write);
        },
        player, &m_game);
    QObject::connect(&m_game, &GameWindow::applied, m_progress, &ProgressRecorder::observe);
    QObject::connect(m_progress, &ProgressRecorder::notKept, &m_game,
                     [this](ProgressStore::Trouble trouble, const QString &place) {
                         const QString sentence = ProgressSentences::notKept(trouble, place);
                         std::fprintf(stderr, "glaveur: %s\n", qPrintable(sentence));
                         m_game.tellNote(sentence);
                     });
    QObject::connect(m_progress, &ProgressRecorder::nextLevelSuggested, &m_game,
                     [this](int level) { m_game.tellNote(ProgressSentences::nextLevel(level)); });
    m_progress->openAfterFirstFrame(m_game);

    m_progressWindow = new ProgressWindow(&m_game);
    m_progressWindow->followZoom(m_game.zoom());
    auto *show = new QAction(Texts::translated(Texts::ShowProgress), &m_game);
    show->setObjectName(QStringLiteral("progressAction"));
    show->setShortcut(QKeySequence(Qt::Key_F8));
    m_game.addAction(show);
    QObject::connect(show, &QAction::triggered, &m_game, [this] { showProgress(); });
    auto *button = new PictureButton(
        ProgressPicture::Size, [](qreal ratio) { return ProgressPicture::drawn(ratio); }, &m_game);
    button->setObjectName(QStringLiteral("progressButton"));
    button->setFocusPolicy(Qt::StrongFocus);
    button->standFor(show);
    m_game.placeControl(button, QRect(ProgressPicture::Place, ProgressPicture::Size));
}

void GameStart::askPlayer()
{
    auto *picker = new PlayerPicker(m_progress->store().players(), &m_game);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->followZoom(m_game.zoom());
    QObject::connect(picker, &QDialog::finished, &m_game, [this, picker] {
        if (picker->chosen())
            m_progress->setPlayer(*picker->chosen());
        else
            m_game.tellNote(ProgressSentences::nobodyChosen());
        m_game.activateWindow();
    });
    picker->open();
}

void GameStart::showProgress()
{
    if (m_progress->player().isEmpty())
        return;
    const QString said = m_progressWindow->showProgress(m_progress->player(), m_progress->tally(),
                                                        QDate::currentDate());
    m_progressWindow->open();
    m_game.readAloud().say(said);
}

void GameStart::keepForClassroom()
{
    m_game.keepForClassroom();
    // Above the full-screen game, even where a window manager would put a
    // dialog of a full-screen window behind it.
    for (QWidget *dialog : std::initializer_list<QWidget *>{
             &m_game.messageWindow(), &m_game.rulesWindow(), &m_game.bestPlayersWindow()})
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
}

void GameStart::readAloud(bool on)
{
    // The voice speaks the game's language, with the desktop's region when
    // the desktop speaks that language too.
    const QLocale language = VoiceChoice::wanted(QLocale(), QLocale::system());
    ReadAloud &reading = m_game.readAloud();
    reading.setEngineMaker(
        [language](QObject *parent) { return new QtSpeechEngine(language, parent); });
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
    if (m_progress && m_progress->player().isEmpty())
        QTimer::singleShot(0, &m_game, [this] { askPlayer(); });
    if (m_puzzle)
        m_game.startWith(*m_puzzle);
    else if (m_freshSeed)
        m_game.dealFreshPuzzles(*m_freshSeed);
}
