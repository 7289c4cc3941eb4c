// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestDescent.h"
#include "BoardReading.h"
#include "Fonts.h"
#include "GameFixture.h"
#include "Geometry.h"
#include "QtGeometry.h"

#include <QDialog>
#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using BoardReading::boardFont;
using BoardReading::boxOf;
using BoardReading::Cell;
using BoardReading::cellsOf;
using BoardReading::readNumber;
using game_core::Direction;
using game_core::LevelRow;
using game_core::LevelTable;

// All three channels have to be under 60, so the near-black pixels at the edge of a smoothed digit
// count along with pure black, while red digits fail on the red channel alone.
bool isInk(const QColor &c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

// No pixel can be both this and isInk, since red would have to be above 200 and below 60 at once.
// A shade in between, such as red at 150, counts as neither.
bool isRedInk(const QColor &c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// QRect's bottom() and right() are the last row and column inside it, hence the <= in both loops.
// An area with no width or height gives 0. The area has to lie within the image.
template<typename Matches>
int countIn(const QImage &image, const QRect &area, Matches matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// Pixels of area where a and b differ.
int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    // Both images are read at the same coordinates, so area has to lie inside both. Callers that
    // compare a cut-out piece cut the other image to the same origin first.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

// Pixels outside every cell box where the surface is not the picture.
int marksBetweenDiscs(const QImage &surface, const QImage &picture, const LevelRow &g)
{
    // All boxes are merged into one region first, so a pixel is tested once against every cell.
    // The loops take their bounds from picture, so surface has to be at least as large.
    QRegion boxes;
    for (const Cell &c : cellsOf(g))
        boxes += boxOf(g, c);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!boxes.contains(QPoint(x, y)) && surface.pixel(x, y) != picture.pixel(x, y))
                ++count;
        }
    }
    return count;
}

using Grid = std::array<std::array<int, game_core::GridSize>, game_core::GridSize>;

// The grid is indexed by place in the row first and row second, cells[j][r], and entries without a
// cell stay 0. Only black digits are looked for, so read the board before a step turns a number
// red.
Grid readBoard(const QImage &surface, const QImage &picture, const LevelRow &g, int level)
{
    Grid cells{};
    for (const Cell &c : cellsOf(g))
        cells[c.j][c.r] = readNumber(surface, picture, g, level, c, Qt::black);
    return cells;
}

// The level's picture decides, not its number, so two levels sharing a board get the same name.
// The result is the object name under which the board's widget is looked up.
const char *boardName(int level)
{
    return LevelTable[level].picture == game_core::BoardPicture::NineRows ? "nineRowBoard"
                                                                          : "sixRowBoard";
}

class Painting : public GameFixture
{
protected:
    // A new puzzle at a level, dealt as a player would ask for it.
    void deal(int level)
    {
        // Level 0 is dealt by the button with no choice of level, so the selector has to stand at
        // 0 already. The assertion below fails if another level was chosen earlier in the test.
        if (level == 0)
            click(control("newGameButton"));
        else
            chooseLevel(level);
        // ASSERT_ macros return from the function they stand in, which is why this helper returns
        // void. A failure marks the test as failed, but the body that called deal goes on.
        ASSERT_EQ(control<QComboBox>("levelSelector")->currentIndex(), level);
    }

    // Clicks the arrow of one direction, whichever colour it blinks in now.
    void step(Direction d)
    {
        const char *red = d == Direction::Left ? "redStepLeftButton" : "redStepRightButton";
        const char *blue = d == Direction::Left ? "blueStepLeftButton" : "blueStepRightButton";
        // One colour of the pair has to be on screen. With both hidden, as when no further step is
        // possible, the helper fails here instead of clicking an arrow that a player could not
        // reach.
        ASSERT_TRUE(shown(red) || shown(blue));
        click(control(shown(red) ? red : blue));
    }

    // What the window shows, rendered afresh.
    QImage onScreen() const { return game->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Regression: before any deal the board is shown from its packed bands, and
// a repaint starting inside a band drew that band's first rows there.
TEST_F(Painting, BeforeAnyDealARepaintOffABandBoundaryShowsTheBoardsOwnRows)
{
    // The local variable hides the fixture's method of the same name from its own declaration
    // onwards, so the call needs this->. The tests below do the same.
    BoardImage *board = this->board("sixRowBoard");
    // Where a dialog closing over the board leaves a hole: its top is not
    // on a band's first row.
    const QRect area(0, 155, board->width(), 120);
    // Keeps the test meaningful if BandRows changes: were row 155 the first of a band, the repaint
    // would start on a boundary and the case under test would not arise.
    ASSERT_NE(area.top() % PackedBoard::BandRows, 0);
    QImage repainted(area.size(), QImage::Format_RGB32);
    // Magenta makes any pixel the repaint leaves alone show up as a difference from the picture.
    repainted.fill(Qt::magenta);
    // The region's top left corner lands at the target's origin, so board row 155 becomes row 0,
    // matching the cut-out copy below. The empty flags leave out the window background and child
    // widgets, so only the board's own painting is compared.
    board->render(&repainted, QPoint(), QRegion(area), {});

    // Only now: asking for the picture unpacks it, and the board would be
    // shown from that instead.
    const QImage picture = board->picture().copy(area).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(differingPixels(repainted, picture, repainted.rect()), 0);
}

class PaintingANewPuzzle : public Painting, public testing::WithParamInterface<int>
{
};

TEST_P(PaintingANewPuzzle, PutsABlackNumberOnEveryDiscAndNothingElse)
{
    const int level = GetParam();
    const LevelRow &g = LevelTable[level];
    deal(level);
    BoardImage *board = this->board(boardName(level));
    // Level 1 is on the nine-row board and levels 0 and 2 are on the six-row one, so this picks
    // the board the deal should not have touched.
    BoardImage *other = this->board(level == 1 ? "sixRowBoard" : "nineRowBoard");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(shown(boardName(level)));
    // isHidden() is true only for a widget hidden in its own right, so the check does not pass
    // merely because some parent is not on screen.
    EXPECT_TRUE(other->isHidden());

    const QImage &surface = board->surface();
    for (const Cell &c : cellsOf(g)) {
        const QRect box = boxOf(g, c);
        EXPECT_GT(countIn(surface, box, isInk), 0) << "cell (" << c.j << "," << c.r << ")";
        EXPECT_EQ(countIn(surface, box, isRedInk), 0) << "cell (" << c.j << "," << c.r << ")";
    }
    // Completes the loop above: inside the boxes there must be black ink and no red, and outside
    // them the surface must equal the bare picture, pixel for pixel.
    EXPECT_EQ(marksBetweenDiscs(surface, board->picture(), g), 0);
    EXPECT_EQ(differingPixels(other->surface(), other->picture(), other->surface().rect()), 0)
        << "the hidden board was painted";
}

TEST_P(PaintingANewPuzzle, ShowsTheNumbersOnScreen)
{
    const int level = GetParam();
    const LevelRow &g = LevelTable[level];
    deal(level);
    const QImage shownPixels = onScreen();
    const QImage &surface = board(boardName(level))->surface();
    // One box addresses both images, which works only while the board sits at the window's top
    // left corner and one window pixel is one image pixel. Only the boxes are compared, so
    // whatever else the window shows between them does not matter.
    for (const Cell &c : cellsOf(g))
        EXPECT_EQ(differingPixels(surface, shownPixels, boxOf(g, c)), 0)
            << "cell (" << c.j << "," << c.r << ")";
}

INSTANTIATE_TEST_SUITE_P(Levels, PaintingANewPuzzle, testing::Values(0, 1, 2));

// Grid holds ints, so these tests suit levels whose cells show whole numbers. The suite runs
// levels 0 and 1.
class PaintingWholeNumbers : public Painting, public testing::WithParamInterface<int>
{
};

TEST_P(PaintingWholeNumbers, PaintsThePuzzleWhoseBestSumIsShown)
{
    const int level = GetParam();
    const LevelRow &g = LevelTable[level];
    deal(level);
    const BoardImage *board = this->board(boardName(level));
    // The numbers come from the painted pixels, not from the game's data. Comparing their best sum
    // with the field therefore ties three things together: the numbers dealt, the digits painted
    // and the sum shown.
    const Grid cells = readBoard(board->surface(), board->picture(), g, level);
    EXPECT_EQ(QString::number(oracle::BestSum(cells, g.rowCount)), fieldText("bestSumField"));
}

TEST_P(PaintingWholeNumbers, TurnsEachReachedNumberRedWhereItStood)
{
    const int level = GetParam();
    const LevelRow &g = LevelTable[level];
    deal(level);
    timer("blinkTimer")->stop(); // blinking plays no part here
    const BoardImage *board = this->board(boardName(level));
    // Has to come before the first step, because readBoard finds black digits only. The loop below
    // uses these values both for the red numbers and for the running sum.
    const Grid cells = readBoard(board->surface(), board->picture(), g, level);

    int sum = 0;
    // The descent starts above the first row. Left, right, right leads from (0,0) to (0,1), (1,2)
    // and (2,3): a step adds one to the row, and a step right adds one to the place as well.
    Cell at{0, 0};
    for (const Direction d : {Direction::Left, Direction::Right, Direction::Right}) {
        // A separate image, because surface refers to pixels the step is about to change. It is
        // taken anew on each pass, so that numbers turned red by earlier steps do not count as
        // changes.
        const QImage before = board->surface().copy();
        step(d);
        at = {at.j + (d == Direction::Right ? 1 : 0), at.r + 1};
        SCOPED_TRACE(testing::Message() << "cell (" << at.j << "," << at.r << ")");
        const QRect box = boxOf(g, at);
        const QImage &surface = board->surface();
        EXPECT_GT(countIn(surface, box, isRedInk), 0);
        EXPECT_EQ(countIn(surface, box, isInk), 0) << "black digit showing through";
        EXPECT_EQ(readNumber(surface, board->picture(), g, level, at, Qt::red), cells[at.j][at.r]);

        // The rectangles of a QRegion do not overlap, so adding up the differences of its parts
        // counts a changed pixel once.
        QRegion elsewhere(surface.rect());
        elsewhere -= box;
        int changed = 0;
        for (const QRect &part : elsewhere)
            changed += differingPixels(surface, before, part);
        EXPECT_EQ(changed, 0) << "a step touched other cells";

        // The sum is checked after each step, so a wrong addition cannot be hidden by a later one.
        // After the three steps it is cells[0][1] + cells[1][2] + cells[2][3].
        sum += cells[at.j][at.r];
        EXPECT_EQ(fieldText("pathSumField"), QString::number(sum));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PaintingWholeNumbers, testing::Values(0, 1));

class PaintingARestart : public Painting, public testing::WithParamInterface<int>
{
};

TEST_P(PaintingARestart, MidDescentLeavesTheBoardAsDealt)
{
    const int level = GetParam();
    deal(level);
    const BoardImage *board = this->board(boardName(level));
    const QImage dealt = board->surface().copy();
    // Stops one row short of the bottom, so the descent is still under way when the restart is
    // clicked. With six rows that makes five steps: right, left, right, left, right.
    for (int row = 1; row < LevelTable[level].rowCount; ++row)
        step(row % 2 == 0 ? Direction::Left : Direction::Right);
    ASSERT_TRUE(shown("restartButton"));
    // Without this check a board on which the steps painted nothing would pass the comparison
    // after the restart.
    ASSERT_NE(differingPixels(board->surface(), dealt, dealt.rect()), 0) << "no red path";

    click(control("restartButton"));
    EXPECT_EQ(differingPixels(board->surface(), dealt, dealt.rect()), 0);
    EXPECT_EQ(fieldText("pathSumField"), "0");
}

TEST_P(PaintingARestart, AfterTheMessageLeavesTheBoardAsDealt)
{
    const int level = GetParam();
    deal(level);
    const BoardImage *board = this->board(boardName(level));
    const QImage dealt = board->surface().copy();
    // Unlike the test above, this loop includes the last row, and it is that final step which
    // brings up the message window.
    for (int row = 1; row <= LevelTable[level].rowCount; ++row)
        step(row % 2 == 0 ? Direction::Left : Direction::Right);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    auto *ok = messageWindow->findChild<QWidget *>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    click(ok);
    // QTRY_ macros do not report to GoogleTest; wait and assert instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messageWindow->isVisible(); }));
    // The closed message is not yet the restart, so the test waits until a left arrow is back.
    // Either colour will do, since the blinking decides which one shows at that moment.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return shown("redStepLeftButton") || shown("blueStepLeftButton");
    })) << "the delayed restart never ran";

    EXPECT_EQ(differingPixels(board->surface(), dealt, dealt.rect()), 0);
    EXPECT_EQ(fieldText("pathSumField"), "0");
}

INSTANTIATE_TEST_SUITE_P(Levels, PaintingARestart, testing::Values(0, 1, 2));

TEST_F(Painting, BeginnerNumbersWipeTheWiderExpertTexts)
{
    const LevelRow &g = LevelTable[0];
    const QFontMetrics metrics(boardFont());
    int widestDigit = 0;
    // Digits may differ in width in the board's font. The widest of 1 to 9 gives a text area that
    // holds whichever number is dealt.
    for (int value = 1; value <= 9; ++value)
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QString::number(value)));

    // The order matters: the wider texts are painted first, so that anything the beginner deal
    // fails to wipe stays visible on the same six-row board.
    chooseLevel(2);
    const BoardImage *board = this->board("sixRowBoard");
    int expertInkLeftOfBeginnerText = 0;
    for (const Cell &c : cellsOf(g)) {
        const QRect box = boxOf(g, c);
        // The strip runs from the box's left edge up to the beginner text. With a box at x 100 and
        // text at 110 it covers columns 100 to 109.
        const int textLeft = game_core::textOrigin(g, 0, c.j, c.r).x;
        expertInkLeftOfBeginnerText +=
            countIn(board->surface(),
                    QRect(box.left(), box.top(), textLeft - box.left(), box.height()), isInk);
    }
    // If no such ink existed there would be nothing to wipe, and the checks below would pass
    // without proving anything.
    ASSERT_GT(expertInkLeftOfBeginnerText, 0) << "Expert texts should start further left";

    // The helper deal(0) would not do here, as it clicks the new game button without choosing a
    // level, and the selector stands at 2.
    chooseLevel(0);
    for (const Cell &c : cellsOf(g)) {
        const QRect box = boxOf(g, c);
        const QRect text(QtGeometry::toPoint(game_core::textOrigin(g, 0, c.j, c.r)),
                         QSize(widestDigit, metrics.height()));
        // Ink within the text area may belong to the new digit, so only the rest of the box has to
        // equal the bare picture.
        QRegion outsideText(box);
        outsideText -= text;
        int leftovers = 0;
        for (const QRect &part : outsideText)
            leftovers += differingPixels(board->surface(), board->picture(), part);
        EXPECT_EQ(leftovers, 0) << "cell (" << c.j << "," << c.r << ")";
    }
    EXPECT_EQ(marksBetweenDiscs(board->surface(), board->picture(), g), 0);
}

struct Disturbance
{
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    // A plain function pointer, so the lambdas given below must not capture anything. They get the
    // window as their argument instead.
    void (*disturb)(GameWindow &window);

    friend void PrintTo(const Disturbance &d, std::ostream *os) { *os << d.name; }
};

class PaintingSurvives : public Painting, public testing::WithParamInterface<Disturbance>
{
};

TEST_P(PaintingSurvives, WhateverTheWindowGoesThrough)
{
    const LevelRow &g = LevelTable[0];
    deal(0);
    step(Direction::Left); // a red number too
    const BoardImage *board = this->board("sixRowBoard");
    // Kept from before the disturbance and used twice: the board's own surface must not have
    // changed, and the window must show these same pixels in the boxes.
    const QImage painted = board->surface().copy();

    GetParam().disturb(*game);
    QCoreApplication::processEvents();

    EXPECT_EQ(differingPixels(board->surface(), painted, painted.rect()), 0);
    const QImage shownPixels = onScreen();
    for (const Cell &c : cellsOf(g)) {
        EXPECT_EQ(differingPixels(painted, shownPixels, boxOf(g, c)), 0)
            << "cell (" << c.j << "," << c.r << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Disturbances, PaintingSurvives,
    testing::Values(Disturbance{"Repainted", [](GameWindow &window) { window.repaint(); }},
                    Disturbance{"DialogOpenedAndClosedOverIt",
                                [](GameWindow &window) {
                                    QDialog dialog(&window);
                                    // A dialog is placed in screen coordinates, hence mapToGlobal.
                                    // It covers window columns 200 to 599 and rows 150 to 449,
                                    // which is over the board.
                                    dialog.setGeometry(QRect(window.mapToGlobal(QPoint(200, 150)),
                                                             QSize(400, 300)));
                                    dialog.show();
                                    // Waits until the dialog is really on screen. Closed any
                                    // sooner, it might never have covered the board, and there
                                    // would be no hole to repaint.
                                    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                                    dialog.close();
                                }},
                    Disturbance{"ShrunkAndRestored",
                                [](GameWindow &window) {
                                    const QSize size = window.size();
                                    window.showNormal();
                                    window.resize(300, 200);
                                    // Lets the window handle the small size before the old one is
                                    // restored, since two resizes in a row could otherwise reach
                                    // it as no change at all.
                                    QCoreApplication::processEvents();
                                    window.resize(size);
                                }}),
    [](const auto &test) { return std::string(test.param.name); });

} // namespace

namespace {

// What each watched object is sent: the areas of its paint events, and for
// the window the update requests, one for each frame it paints.
class PaintLog : public QObject
{
public:
    void watch(QObject *object) { object->installEventFilter(this); }
    // Asking for an object that was never painted adds an empty entry, so the size is simply 0.
    // The reference is good only until the hash gains another entry.
    const std::vector<QRegion> &paints(QObject *object) const { return m_paints[object]; }
    int frames(QObject *window) const { return m_frames.value(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_paints[watched].push_back(static_cast<QPaintEvent *>(event)->region());
        else if (event->type() == QEvent::UpdateRequest)
            ++m_frames[watched];
        // False passes the event on to the widget. True would swallow it, and the paints being
        // counted would not take place.
        return false;
    }

private:
    // Mutable because the const method paints() may add an entry through operator[].
    mutable QHash<QObject *, std::vector<QRegion>> m_paints;
    QHash<QObject *, int> m_frames;
};

// Pixels painted more than once.
int repainted(const std::vector<QRegion> &paints)
{
    // Each paint is compared with the union of those before it. Two 10 by 10 paints set off by 5
    // columns share 50 pixels and give 50; a third over the same 50 would add 50 more.
    int count = 0;
    QRegion done;
    for (const QRegion &paint : paints) {
        for (const QRect &part : paint.intersected(done))
            count += part.width() * part.height();
        done += paint;
    }
    return count;
}

struct ClickCase
{
    const char *name;
    int level;      // dealt at before the click
    bool commencer; // else a step down-left
    // Whether the click should paint bestSumField: once if true, not at all if false.
    bool bestSumSet;

    friend void PrintTo(const ClickCase &c, std::ostream *os) { *os << c.name; }
};

class PaintingOnce : public Painting, public testing::WithParamInterface<ClickCase>
{
};

// Guards against a click painting the board piecemeal, a paint for each box,
// field and button it changes.
TEST_P(PaintingOnce, AClickPaintsTheBoardAndEachFieldItSetsOnceInOneFrame)
{
    const ClickCase &c = GetParam();
    // At level 0 the new game click itself is the first deal, so nothing is dealt beforehand. A
    // step needs a dealt puzzle, and at level 1 the level has to be chosen first.
    if (c.level != 0 || !c.commencer)
        deal(c.level);
    timer("blinkTimer")->stop(); // a blink would be a frame of its own
    PaintLog log;
    QWidget *board = this->board(boardName(c.level));
    // The casts give the list a single element type, without which it could not be deduced. Frames
    // are counted on the window, paints on the board and the two fields.
    for (QObject *watched : {static_cast<QObject *>(game.get()), static_cast<QObject *>(board),
                             static_cast<QObject *>(control("bestSumField")),
                             static_cast<QObject *>(control("pathSumField"))})
        log.watch(watched);

    if (c.commencer)
        click(control("newGameButton"));
    else
        step(Direction::Left);
    // Widgets' update requests are queued and merged, so the paints that the click caused are
    // logged once the event loop has run.
    QCoreApplication::processEvents();

    EXPECT_EQ(log.frames(game.get()), 1);
    EXPECT_EQ(log.paints(control("bestSumField")).size(), c.bestSumSet ? 1u : 0u);
    EXPECT_EQ(log.paints(control("pathSumField")).size(), 1u);
    // Qt may paint the board's own changes and the place an arrow left in
    // two events of one frame; no pixel is painted twice.
    const std::vector<QRegion> &boardPaints = log.paints(board);
    // With no paint at all, the count of repainted pixels would be 0 and the next check would pass
    // for nothing.
    ASSERT_FALSE(boardPaints.empty());
    EXPECT_EQ(repainted(boardPaints), 0);
    if (c.commencer) {
        EXPECT_EQ(boardPaints.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, PaintingOnce,
                         testing::Values(ClickCase{"FirstCommencer", 0, true, true},
                                         ClickCase{"CommencerAtConfirme", 1, true, true},
                                         ClickCase{"Step", 0, false, false}),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
