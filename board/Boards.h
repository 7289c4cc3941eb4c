// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <vector>

class BoardImage;
class QColor;
class QWidget;

// The two board pictures (six rows and nine), one shown at a time, and the
// numbers painted on them as the session says: black on a fresh board, red
// along the descent, and while help is on its marks: a bar under each number
// of the child's path, the hint's sums under the two discs below the skier,
// a ring round the better one, rings round the best way after a loss, and the
// method's totals on the discs. Everything is read from
// the session; the window only hands over what each operation changed.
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

    // The lettering of help's "+27" tags; the nine-row board's are narrower.
    static QFont hintTagFont(game_core::BoardPicture picture);
    // The lettering of the method's totals on the discs.
    static QFont methodFont();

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
    // Help's marks go on last, over the numbers, and come off first: the
    // picture goes back under them and the numbers they touched are drawn again.
    void wipeMarks();
    void paintMarks();
    void ringDisc(int j, int r);
    void writeHint(int j, int r, game_core::Value value);
    void underlineReached(int j, int r);
    // The method as far as it goes: the totals of the rows shown, the best
    // sum found beside the skier, the rings of the way it traced.
    void paintMethod(const game_core::Method &method);
    void writePill(const QRect &box, const QString &text, const QFont &font);

    const game_core::GameSession &m_session;
    QFont m_font;
    BoardImage *m_nineRows = nullptr;
    BoardImage *m_sixRows = nullptr;
    // Where help's marks were painted, and on which board.
    BoardImage *m_marked = nullptr;
    std::vector<QRect> m_marks;
};
