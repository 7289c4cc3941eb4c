// SPDX-License-Identifier: GPL-3.0-or-later
#include "Boards.h"

#include "BoardImage.h"
#include "Colours.h"
#include "Fonts.h"
#include "Numbers.h"
#include "QtGeometry.h"

using game_core::BoardPaint;
using game_core::BoardPicture;
using QtGeometry::toPoint;
using QtGeometry::toRect;

Boards::Boards(const game_core::GameSession &session, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_font(Fonts::font(Fonts::Family::Casual, Fonts::pixelsFromPoints(14)))
{
    m_nineRows = createBoard(BoardPicture::NineRows, "nineRowBoard", window);
    m_nineRows->hide();
    m_sixRows = createBoard(BoardPicture::SixRows, "sixRowBoard", window);
}

BoardImage *Boards::createBoard(BoardPicture picture, const char *name, QWidget *window)
{
    auto *board = new BoardImage(picture, window);
    board->setObjectName(QLatin1String(name));
    // The board in play takes the focus after a deal: a screen reader
    // then follows the skier from disc to disc.
    board->setFocusPolicy(Qt::StrongFocus);
    connect(board, &BoardImage::tapped, this, &Boards::tapped);
    // Drawn afresh for a zoom or a screen: the numbers go back on.
    connect(board, &BoardImage::cleared, this, [this, board] { repaint(board); });
    return board;
}

BoardImage *Boards::inPlay() const
{
    return game_core::pictureOf(m_session.level()) == BoardPicture::NineRows ? m_nineRows
                                                                             : m_sixRows;
}

BoardImage *Boards::other() const
{
    return inPlay() == m_sixRows ? m_nineRows : m_sixRows;
}

void Boards::show(const game_core::Change &change)
{
    if (change.levelChanged)
        swap();
    paint(change);
}

void Boards::swap()
{
    BoardImage *shown = inPlay();
    BoardImage *hidden = other();
    const bool focused = hidden->hasFocus();
    shown->show();
    hidden->hide();
    if (focused)
        shown->setFocus(Qt::OtherFocusReason);
}

void Boards::paint(const game_core::Change &change)
{
    const game_core::Puzzle &puzzle = m_session.currentPuzzle();
    const game_core::LevelRow &geometry = m_session.geometry();
    BoardImage *board = inPlay();
    if (change.paint != BoardPaint::None) {
        // A new puzzle wipes the discs' faces; a restart wipes whole cells,
        // the marks between the discs included.
        const bool fresh = change.paint == BoardPaint::NewPuzzle;
        for (int r = 1; r <= puzzle.rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                board->copyFromPicture(toRect(fresh ? game_core::newPuzzleBox(geometry, j, r)
                                                    : game_core::restartBox(geometry, j, r)));
                drawNumber(j, r, Colours::Black);
            }
        }
    }
    if (change.reached)
        drawNumber(change.reached->column, change.reached->row, Colours::Red);
    if (change.paint != BoardPaint::None || change.reached)
        board->showPainted();
}

void Boards::repaint(BoardImage *board)
{
    const game_core::Puzzle &puzzle = m_session.currentPuzzle();
    // The other board's numbers are dealt afresh when its level comes.
    if (board != inPlay() || !puzzle.hasPuzzle())
        return;
    for (int r = 1; r <= puzzle.rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            drawNumber(j, r, Colours::Black);
    }
    for (int r = 1; r <= puzzle.pathRow; ++r)
        drawNumber(puzzle.pathColumns[r], r, Colours::Red);
    board->showPainted();
}

void Boards::drawNumber(int j, int r, const QColor &colour)
{
    inPlay()->drawOpaqueText(
        toPoint(game_core::textOrigin(m_session.geometry(), m_session.level(), j, r)),
        Numbers::cell(m_session, j, r), m_font, colour, Colours::DiscYellow);
}
