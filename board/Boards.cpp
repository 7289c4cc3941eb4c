// SPDX-License-Identifier: GPL-3.0-or-later
#include "Boards.h"

#include "BoardDrawing.h"
#include "BoardImage.h"
#include "Colours.h"
#include "Fonts.h"
#include "Numbers.h"
#include "QtGeometry.h"
#include "Texts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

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
    // Off the board they were painted on, before it may be swapped away.
    // A step or help turned on or off moves the marks of the child's path.
    const bool marksChanged = change.hintChanged || change.bestWayChanged || change.helpChanged ||
                              change.methodChanged || change.reached.has_value();
    if (marksChanged || change.paint != BoardPaint::None)
        wipeMarks();
    if (change.levelChanged)
        swap();
    paint(change);
    if (marksChanged || change.paint != BoardPaint::None) {
        paintMarks();
        inPlay()->showPainted();
    }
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
    // Whatever was marked went with the old drawing.
    m_marks.clear();
    paintMarks();
    board->showPainted();
}

void Boards::drawNumber(int j, int r, const QColor &colour)
{
    inPlay()->drawOpaqueText(
        toPoint(game_core::textOrigin(m_session.geometry(), m_session.level(), j, r)),
        Numbers::cell(m_session, j, r), m_font, colour, Colours::DiscYellow);
}

void Boards::wipeMarks()
{
    if (!m_marked)
        return;
    BoardImage *board = m_marked;
    for (const QRect &box : m_marks)
        board->copyFromPicture(box);
    // The other board's numbers are dealt afresh when its level comes.
    const game_core::Puzzle &puzzle = m_session.currentPuzzle();
    if (board == inPlay() && puzzle.hasPuzzle()) {
        for (int r = 1; r <= puzzle.rowCount; ++r) {
            for (int j = 0; j <= r; ++j) {
                const QRect disc = toRect(game_core::newPuzzleBox(m_session.geometry(), j, r));
                const bool touched =
                    std::any_of(m_marks.begin(), m_marks.end(),
                                [&disc](const QRect &m) { return m.intersects(disc); });
                if (touched)
                    drawNumber(j, r, puzzle.onDescent(j, r) ? Colours::Red : Colours::Black);
            }
        }
    }
    board->showPainted();
    m_marks.clear();
    m_marked = nullptr;
}

void Boards::paintMarks()
{
    const game_core::Puzzle &puzzle = m_session.currentPuzzle();
    if (!puzzle.hasPuzzle())
        return;
    m_marked = inPlay();
    if (m_session.helpOn()) {
        for (int r = 1; r <= puzzle.pathRow && r <= puzzle.rowCount; ++r)
            underlineReached(puzzle.pathColumns[r], r);
    }
    if (const std::optional<game_core::BestWay> way = m_session.bestWayShown()) {
        for (int r = 1; r <= puzzle.rowCount; ++r)
            ringDisc(way->columns[r], r);
    }
    if (const std::optional<game_core::Method> &method = m_session.method())
        paintMethod(*method);
    const std::optional<game_core::Hint> hint = m_session.hint();
    if (!hint || hint->level == game_core::HintLevel::None)
        return;
    const int below = puzzle.pathRow + 1;
    const int left = puzzle.pathColumn;
    if (hint->level == game_core::HintLevel::BetterDisc) {
        if (hint->better != game_core::BetterDisc::Right)
            ringDisc(left, below);
        if (hint->better != game_core::BetterDisc::Left)
            ringDisc(left + 1, below);
    }
    writeHint(left, below, hint->fromLeft);
    writeHint(left + 1, below, hint->fromRight);
}

void Boards::ringDisc(int j, int r)
{
    // A ring round the disc: its shape, not only its colour, sets it apart
    // from the red numbers of the child's own path.
    const QRectF ring = BoardDrawing::disc(m_session.geometry(), j, r).adjusted(-3, -3, 3, 3);
    const QRect box = toRect(game_core::ringBox(m_session.geometry(), j, r));
    inPlay()->paintOver(box, [&ring](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Colours::HelpEdge, 5.5));
        p.drawEllipse(ring);
        p.setPen(QPen(Colours::HelpBlue, 3));
        p.drawEllipse(ring);
    });
    m_marks.push_back(box);
}

QFont Boards::hintTagFont(BoardPicture picture)
{
    QFont font = Fonts::font(Fonts::Family::Casual, picture == BoardPicture::NineRows ? 14 : 17);
    font.setBold(true);
    return font;
}

void Boards::writeHint(int j, int r, game_core::Value value)
{
    // A small white tag hung under the disc's number, with the best the
    // child's sum can grow by through that disc; a tap on it takes that way.
    const QString text =
        Texts::translated(Texts::HintOnDisc).arg(Numbers::written(value, m_session.values()));
    const QRect box = toRect(game_core::hintTagBox(m_session.geometry(), j, r));
    const QRectF tag = QRectF(box).adjusted(0.75, 0.75, -0.75, -0.75); // the pen's width inside
    const QFont font = hintTagFont(m_session.geometry().picture);
    inPlay()->paintOver(box, [&tag, &text, &font](QPainter &p) {
        p.setPen(QPen(Colours::HelpBlue, 1.5));
        p.setBrush(Colours::HelpEdge);
        p.drawRoundedRect(tag, 5, 5);
        p.setFont(font);
        p.drawText(tag, Qt::AlignCenter | Qt::TextSingleLine, text);
    });
    m_marks.push_back(box);
}

void Boards::underlineReached(int j, int r)
{
    // A bar under each number of the child's path: its red alone is lost
    // on the yellow to eyes that do not tell red from green.
    const QRect bar = toRect(game_core::pathMarkBox(m_session.geometry(), j, r));
    inPlay()->paintOver(bar, [bar](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Colours::Red);
        p.drawRoundedRect(QRectF(bar), 2, 2);
    });
    m_marks.push_back(bar);
}

QFont Boards::methodFont()
{
    QFont font = Fonts::font(Fonts::Family::Casual, 12);
    font.setBold(true);
    return font;
}

void Boards::paintMethod(const game_core::Method &method)
{
    const game_core::LevelRow &geometry = m_session.geometry();
    const QFont font = methodFont();
    for (int r = method.topRowShown(); r <= method.rowCount(); ++r) {
        for (int j = 0; j <= r; ++j)
            writePill(toRect(game_core::methodMarkBox(geometry, j, r)),
                      Numbers::written(method.total(j, r), m_session.values()), font);
    }
    if (!method.found())
        return;
    QFont larger = font;
    larger.setPixelSize(17);
    writePill(toRect(game_core::MethodSumBox),
              Numbers::written(method.bestSum(), m_session.values()), larger);
    if (method.traced()) {
        for (int r = 1; r <= method.rowCount(); ++r)
            ringDisc(method.way()[r], r);
    }
}

void Boards::writePill(const QRect &box, const QString &text, const QFont &font)
{
    // Dark with white figures, round at both ends: neither a hint's white
    // tag nor a ring, and as clear to eyes that confuse red and green.
    const QRectF pill = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    inPlay()->paintOver(box, [&pill, &text, &font](QPainter &p) {
        p.setPen(QPen(Colours::HelpEdge, 1));
        p.setBrush(Colours::HelpBlue);
        const qreal round = pill.height() / 2;
        p.drawRoundedRect(pill, round, round);
        p.setFont(font);
        p.drawText(pill, Qt::AlignCenter | Qt::TextSingleLine, text);
    });
    m_marks.push_back(box);
}
