// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressStart.h"

#include "GameWindow.h"
#include "PictureButton.h"
#include "PlayerPicker.h"
#include "Plugins.h"
#include "ProgressFile.h"
#include "ProgressPicture.h"
#include "ProgressSentences.h"
#include "ProgressWindow.h"
#include "ReadAloud.h"
#include "Texts.h"

#include <QAction>
#include <QDate>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>
#include <memory>

// Ties the progress recorder to the game window: moves the game applies go to the recorder, and
// its troubles and level suggestions come back as notes. The constructor makes the recorder, the
// progress window and the action and button that open it. The player's name may still be empty
// then; askPlayerIfNeeded, called once the game is shown, fills it through a picker.
ProgressStart::ProgressStart(GameWindow &game, const QString &player, DialogKeeper keep)
    : QObject(&game)
    , m_game(game)
    , m_keep(std::move(keep))
{
    const QString path = ProgressFile::path(QProcessEnvironment::systemEnvironment());
    // The path is copied into the function, which may be called after this constructor has
    // returned.
    m_recorder = new ProgressRecorder(
        [path] { return Plugins::progressStore(path, ProgressStore::Access::Write); }, player,
        &m_game);
    connect(&m_game, &GameWindow::applied, m_recorder, &ProgressRecorder::observe);
    connect(m_recorder, &ProgressRecorder::notKept, &m_game,
            [this](ProgressStore::Trouble trouble, const QString &place) {
                const QString sentence = ProgressSentences::notKept(trouble, place);
                std::fprintf(stderr, "glaveur: %s\n", qPrintable(sentence));
                m_game.tellNote(sentence);
            });
    connect(m_recorder, &ProgressRecorder::nextLevelSuggested, &m_game,
            [this](int level) { m_game.tellNote(ProgressSentences::nextLevel(level)); });
    // Asked for only after the connections above, so that trouble met on opening reaches the
    // player.
    m_recorder->openAfterFirstFrame(m_game);

    m_window = new ProgressWindow(&m_game);
    m_window->followZoom(m_game.zoom());
    m_keep(*m_window);
    addShowingControls();
}

void ProgressStart::addShowingControls()
{
    auto *show = new QAction(Texts::translated(Texts::ShowProgress), &m_game);
    show->setObjectName(QStringLiteral("progressAction"));
    show->setShortcut(QKeySequence(Qt::Key_F8));
    // A shortcut works only for an action added to a widget, so without this F8 would do nothing.
    m_game.addAction(show);
    connect(show, &QAction::triggered, this, &ProgressStart::showProgress);
    auto *button = new PictureButton(
        ProgressPicture::Size, [](qreal ratio) { return ProgressPicture::drawn(ratio); }, &m_game);
    button->setObjectName(QStringLiteral("progressButton"));
    button->setFocusPolicy(Qt::StrongFocus);
    button->standFor(show);
    m_game.placeControl(button, QRect(ProgressPicture::Place, ProgressPicture::Size));
}

void ProgressStart::askPlayerIfNeeded()
{
    // The zero timer waits for the event loop, so the picker opens after the caller has finished,
    // including any puzzles it deals right after this call.
    if (m_recorder->player().isEmpty())
        QTimer::singleShot(0, this, &ProgressStart::askPlayer);
}

void ProgressStart::askPlayer()
{
    auto *picker = new PlayerPicker(m_recorder->store().players(), &m_game);
    // A new picker is made for each question, so each one goes when closed. Qt defers that
    // deletion, which lets the slot below still read chosen.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->followZoom(m_game.zoom());
    m_keep(*picker);
    connect(picker, &QDialog::finished, &m_game, [this, picker] {
        if (picker->chosen())
            m_recorder->setPlayer(*picker->chosen());
        else
            m_game.tellNote(ProgressSentences::nobodyChosen());
        m_game.activateWindow();
    });
    // Returns at once and does not wait for an answer, which arrives through finished.
    picker->open();
}

void ProgressStart::showProgress()
{
    // Without a player there is no progress to show: F8 and the button do nothing.
    if (m_recorder->player().isEmpty())
        return;
    // Fills the window and also returns the text to read aloud, so both come from the same tally
    // and date.
    const QString said =
        m_window->showProgress(m_recorder->player(), m_recorder->tally(), QDate::currentDate());
    m_window->open();
    m_game.readAloud().say(said);
}
