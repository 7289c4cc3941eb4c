// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardDiscs.h"

#include <QObject>

class QWidget;

namespace game_core {
class GameSession;
}

// The board in play as a screen reader is told it: its discs, read from the
// session, and the step a screen reader's action on a disc asks for. It
// rides on the board widget in play, which itself knows nothing of screen
// readers: the board's accessible interface finds it there.
class SpokenBoard : public QObject
{
    Q_OBJECT

public:
    SpokenBoard(const game_core::GameSession &session, QWidget *boardInPlay);

    // The one riding on board, if board is the board in play.
    static SpokenBoard *of(const QObject *board);

    const game_core::GameSession &session() const { return m_session; }
    const BoardDiscs &discs() const { return m_discs; }

    // Rides on another board, when the level in play changes.
    void moveTo(QWidget *boardInPlay);
    // The session changed what the board shows: assistive technology is
    // told which discs changed once the change is whole.
    void changed();
    // A screen reader's action on the disc at (column, row).
    void choose(int column, int row) { emit chosen(column, row); }

signals:
    void chosen(int column, int row);

private:
    const game_core::GameSession &m_session;
    BoardDiscs m_discs{m_session};
};
