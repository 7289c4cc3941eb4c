// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <QFont>
#include <QObject>
#include <QPoint>

class BoardImage;
class QColor;
class QWidget;

// The two board pictures (six rows and nine), one shown at a time, and the
// numbers painted on them as the session says: black on a fresh board, red
// along the descent. Everything is read from the session; the window only
// hands over what each operation changed.
class Boards : public QObject
{
    Q_OBJECT

public:
    // Creates both boards on window, under whatever is created after them.
    Boards(const game_core::GameSession &session, QWidget *window);

    // The board of the level in play.
    BoardImage *inPlay() const;
    BoardImage *other() const;

    // Shows the board of the level in play and paints what changed on it.
    void show(const game_core::Change &change);

signals:
    // The left button, or a finger, went down and up again at these points
    // of the board in play.
    void tapped(QPoint pressedAt, QPoint releasedAt);

private:
    BoardImage *createBoard(game_core::BoardPicture picture, const char *name, QWidget *window);
    void swap();
    void paint(const game_core::Change &change);
    // Paints the board afresh as the game left it: numbers black, path red.
    void repaint(BoardImage *board);
    void drawNumber(int j, int r, const QColor &colour);

    const game_core::GameSession &m_session;
    QFont m_font;
    BoardImage *m_nineRows = nullptr;
    BoardImage *m_sixRows = nullptr;
};
