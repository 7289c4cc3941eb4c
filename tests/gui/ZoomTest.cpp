// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"
#include "BoardReading.h"
#include "Fonts.h"
#include "FreedMemory.h"
#include "GameFixture.h"
#include "Pictures.h"
#include "QtGeometry.h"
#include "ZoomSteps.h"
#include "ZoomedLayout.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QWheelEvent>
#include <QtMath>

#include <gtest/gtest.h>

#include <malloc.h>

#include <map>
#include <vector>

// The whole game drawn larger: every control at its natural place times the
// zoom, every picture drawn afresh for it, and nothing of the game changed.
// The window is made large enough to hold the board at every step (offscreen,
// a window may be larger than its screen).

namespace {

using appearance::ZoomSteps;
using BoardReading::Cell;
using BoardReading::cellsOf;
using BoardReading::sameRgb;
using game_core::Direction;
using game_core::LevelTable;

// Everything of the session a zoom must leave alone, and the board as read.
struct GameState
{
    game_core::Puzzle puzzle;
    game_core::ArrowPlace arrows;
    bool restartOffered;
    QString bestSum;
    QString pathSum;
    std::vector<int> blackNumbers;
    std::vector<int> redNumbers;
};

void expectSame(const GameState &a, const GameState &b)
{
    EXPECT_EQ(a.puzzle.cells, b.puzzle.cells);
    EXPECT_EQ(a.puzzle.pathRow, b.puzzle.pathRow);
    EXPECT_EQ(a.puzzle.pathColumns, b.puzzle.pathColumns);
    EXPECT_EQ(a.puzzle.pathSum, b.puzzle.pathSum);
    EXPECT_EQ(a.arrows.shown, b.arrows.shown);
    EXPECT_EQ(a.arrows.left, b.arrows.left);
    EXPECT_EQ(a.arrows.pair, b.arrows.pair);
    EXPECT_EQ(a.restartOffered, b.restartOffered);
    EXPECT_EQ(a.bestSum, b.bestSum);
    EXPECT_EQ(a.pathSum, b.pathSum);
    EXPECT_EQ(a.blackNumbers, b.blackNumbers) << "numbers as read off the board";
    EXPECT_EQ(a.redNumbers, b.redNumbers) << "the red path as read off the board";
}

class Zooming : public GameFixture
{
protected:
    // The window that holds the board at the largest step.
    static constexpr QSize Largest{Pictures::BoardSize.width() * ZoomSteps.back() / 100,
                                   Pictures::BoardSize.height() * ZoomSteps.back() / 100};

    void SetUp() override
    {
        GameFixture::SetUp();
        game->showNormal();
        game->resize(Largest);
        ASSERT_EQ(game->size(), Largest) << "the window could not take that size";
    }

    Zoom &zoom() const { return const_cast<Zoom &>(game->zoom()); }
    qreal ratio() const { return game->devicePixelRatioF(); }

    void zoomTo(int percent)
    {
        zoom().setPercent(percent);
        ASSERT_EQ(zoom().percent(), percent);
    }

    BoardImage *boardInPlay() const
    {
        return board(LevelTable[game->session().level()].picture ==
                             game_core::BoardPicture::NineRows
                         ? "nineRowBoard"
                         : "sixRowBoard");
    }

    // Every number on the board read off its pixels, black and red: -1
    // where a number is not of that colour.
    GameState state() const
    {
        const game_core::GameSession &s = game->session();
        GameState st{s.currentPuzzle(),
                     s.arrows(),
                     s.restartOffered(),
                     fieldText("bestSumField"),
                     fieldText("pathSumField"),
                     {},
                     {}};
        const BoardImage *b = boardInPlay();
        const int level = s.level();
        for (const Cell &c : cellsOf(s.geometry())) {
            const bool red = c.r <= st.puzzle.pathRow && st.puzzle.pathColumns[c.r] == c.j;
            const int read = BoardReading::readNumber(b->surface(), b->picture(), s.geometry(),
                                                      level, c, red ? Qt::red : Qt::black);
            st.blackNumbers.push_back(red ? -1 : read);
            st.redNumbers.push_back(red ? read : -1);
        }
        return st;
    }

    // The controls a child sees, by name, where they are at natural size.
    std::map<QString, QRect> placesOfControls() const
    {
        std::map<QString, QRect> places;
        for (QWidget *child : game->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->isVisible() && child->size() != QSize(1, 1) &&
                !qobject_cast<BoardImage *>(child))
                places[child->objectName()] = child->geometry();
        }
        return places;
    }

    // A step taken through the arrows, so that they stand somewhere new.
    void dealAndStep()
    {
        click(control("newGameButton"));
        clickArrow(Direction::Right);
        clickArrow(Direction::Left);
        ASSERT_EQ(game->session().currentPuzzle().pathRow, 2);
    }
};

// Each edge of a control lands within a pixel of its natural edge times the zoom.
void expectScaled(const QRect &shown, const QRect &natural, qreal zoom, const QString &name)
{
    EXPECT_NEAR(shown.left(), natural.left() * zoom, 1) << qPrintable(name);
    EXPECT_NEAR(shown.top(), natural.top() * zoom, 1) << qPrintable(name);
    EXPECT_NEAR(shown.width(), natural.width() * zoom, 1) << qPrintable(name);
    EXPECT_NEAR(shown.height(), natural.height() * zoom, 1) << qPrintable(name);
}

TEST_F(Zooming, EveryControlSitsAtItsNaturalPlaceTimesTheZoom)
{
    dealAndStep();
    const std::map<QString, QRect> natural = placesOfControls();
    const int fieldLetters = control("pathSumField")->font().pixelSize();
    const int selectorLetters = control("levelSelector")->font().pixelSize();
    ASSERT_GE(natural.size(), 12u) << "labels, fields, buttons, selector and arrows";
    for (int step : ZoomSteps) {
        SCOPED_TRACE(testing::Message() << step << " %");
        zoomTo(step);
        const qreal z = step / 100.0;
        for (const auto &[name, place] : placesOfControls())
            expectScaled(place, natural.at(name), z, name);
        EXPECT_NEAR(control("pathSumField")->font().pixelSize(), fieldLetters * z, 1);
        EXPECT_NEAR(control("levelSelector")->font().pixelSize(), selectorLetters * z, 1);
        EXPECT_EQ(boardInPlay()->geometry(), game->rect()) << "the board under everything";
    }
}

// The puzzle's code written on the game grows with it, box and letters,
// and stays whole at every step.
TEST_F(Zooming, TheMountainsCodeGrowsWithTheGame)
{
    game->dealFreshPuzzles(4294967295U);
    click(control("newGameButton"));
    QLabel *code = control<QLabel>("codeLabel");
    ASSERT_TRUE(code->isVisible());
    const QRect natural = code->geometry();
    const int letters = code->font().pixelSize();
    for (int step : ZoomSteps) {
        SCOPED_TRACE(testing::Message() << step << " %");
        zoomTo(step);
        const qreal z = step / 100.0;
        expectScaled(code->geometry(), natural, z, QStringLiteral("codeLabel"));
        EXPECT_NEAR(code->font().pixelSize(), letters * z, 1);
        EXPECT_GE(code->width(), code->fontMetrics().horizontalAdvance(code->text()));
    }
}

// Guards against pictures drawn once and stretched: at every zoom the
// window shows the pictures as drawn for that zoom, pixel for pixel.
TEST_F(Zooming, EveryPictureIsDrawnForTheZoom)
{
    dealAndStep(); // the board takes the focus: no ring over the buttons
    const struct
    {
        const char *name;
        Pictures::Label label;
    } labels[] = {{"bestSumLabel", Pictures::Label::BestSum},
                  {"yourSumLabel", Pictures::Label::YourSum},
                  {"levelLabel", Pictures::Label::Level}};
    const struct
    {
        const char *name;
        Pictures::Button button;
    } buttons[] = {{"newGameButton", Pictures::Button::Start},
                   {"rulesButton", Pictures::Button::Rules},
                   {"quitButton", Pictures::Button::Quit}};
    for (int step : ZoomSteps) {
        SCOPED_TRACE(testing::Message() << step << " %");
        zoomTo(step);
        const qreal drawnFor = ratio() * step / 100.0;
        for (const auto &l : labels) {
            const QPixmap shown = control<QLabel>(l.name)->pixmap();
            EXPECT_EQ(shown.deviceIndependentSize().toSize(), control(l.name)->size()) << l.name;
            const QImage a = shown.toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage b =
                Pictures::label(l.label, drawnFor).convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(a.size(), b.size()) << l.name;
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            // The same drawing for the same zoom, pixel for pixel; a stretched
            // picture differs nearly everywhere.
            EXPECT_EQ(differing, 0) << l.name;
        }
        for (const auto &b : buttons) {
            const QImage drawn = Pictures::button(b.button, drawnFor);
            const QImage shown = control(b.name)->grab().toImage();
            // The button is a whole number of window pixels: at a fractional
            // ratio it may hold a device pixel more than its picture.
            const int slack = qCeil(ratio()) - 1;
            ASSERT_GE(shown.width(), drawn.width()) << b.name;
            ASSERT_GE(shown.height(), drawn.height()) << b.name;
            ASSERT_LE(shown.width(), drawn.width() + slack) << b.name;
            ASSERT_LE(shown.height(), drawn.height() + slack) << b.name;
            // Over the window's colour: only the opaque pixels are the picture's own.
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    if (qAlpha(drawn.pixel(x, y)) == 255 && drawn.pixel(x, y) != shown.pixel(x, y))
                        ++differing;
                }
            }
            EXPECT_EQ(differing, 0) << b.name;
        }
        const QImage &boardPicture = boardInPlay()->picture();
        EXPECT_EQ(boardPicture.devicePixelRatio(), drawnFor);
        EXPECT_EQ(boardPicture.size(), QtGeometry::deviceSize(Pictures::BoardSize, drawnFor));
    }
}

// The measure of sharpness: at 200 % every window pixel of a disc's digits
// and rim is drawn, so 2 × 2 blocks have detail, as at a screen scale of 2.
TEST_F(Zooming, DigitsAndDiscsHaveDetailWithinEveryNaturalPixelAt200)
{
    if (ratio() != 1)
        GTEST_SKIP() << "measured at screen scale 1";
    click(control("newGameButton"));
    zoomTo(200);
    const QImage shown = game->grab().toImage();
    const game_core::LevelRow &g = LevelTable[0];
    for (const Cell &c : cellsOf(g)) {
        const QRect box = BoardReading::boxOf(g, c);
        const int detailed = BoardReading::blocksWithDetail(shown, box);
        EXPECT_GT(detailed, 20) << "cell (" << c.j << "," << c.r << ")";
    }
}

// Regression: the memory was given back after zooming in, when the larger
// pictures are in use, and not after zooming back out, when they are freed.
TEST_F(Zooming, GivesMemoryBackAfterZoomingOutOnly)
{
    const struct
    {
        int from;
        int to;
        bool givesBack;
    } cases[] = {
        {100, 400, false},
        {400, 100, true},
        {250, 300, false},
        {300, 125, true},
    };
    // Set up beside the game window as the program sets it up.
    const FreedMemory freedMemory(game->zoom(), nullptr);
    QTimer *giveBack = freedMemory.findChild<QTimer *>(QStringLiteral("giveBackTimer"));
    ASSERT_NE(giveBack, nullptr);
    for (const auto &c : cases) {
        zoomTo(c.from);
        // What the zoom to the start set going has run its course.
        ASSERT_TRUE(waitUntil([giveBack] { return !giveBack->isActive(); }, 10000));
        zoomTo(c.to);
        EXPECT_EQ(giveBack->isActive(), c.givesBack) << c.from << " % to " << c.to << " %";
    }
}

TEST_F(Zooming, ChangesNothingOfTheGame)
{
    dealAndStep();
    const GameState before = state();
    const QRect leftArrowNatural = control<PictureButton>("redStepLeftButton")->pictureGeometry();
    for (int step : {125, 400, 175, 100, 300}) {
        SCOPED_TRACE(testing::Message() << step << " %");
        zoomTo(step);
        expectSame(state(), before);
        const QRect arrow = control<PictureButton>("redStepLeftButton")->pictureGeometry();
        expectScaled(arrow, leftArrowNatural, step / 100.0, QStringLiteral("left arrow"));
        EXPECT_TRUE(timer("blinkTimer")->isActive()) << "the arrows still blink";
    }
    // And the descent goes on where it was.
    clickArrow(Direction::Right);
    EXPECT_EQ(game->session().currentPuzzle().pathRow, 3);
}

TEST_F(Zooming, APendingRestartStillComes)
{
    loseADescent();
    click(messageWindow->findChild<QPushButton *>());
    ASSERT_TRUE(timer("restartTimer")->isActive());
    const GameState pending = state();
    zoomTo(250);
    expectSame(state(), pending);
    EXPECT_TRUE(timer("restartTimer")->isActive());
    ASSERT_TRUE(waitUntil([this] { return game->session().currentPuzzle().pathRow == 0; }));
    EXPECT_EQ(fieldText("pathSumField"), QStringLiteral("0"));
}

TEST_F(Zooming, AnOpenDialogStaysOpenAndGrowsWithTheGame)
{
    loseADescent();
    const QSize messageNatural = messageWindow->size();
    const QRect okNatural = messageWindow->findChild<QPushButton *>()->geometry();
    const QString said = messageWindow->text();
    const GameState lost = state();
    zoomTo(200);
    EXPECT_TRUE(messageWindow->isVisible());
    EXPECT_EQ(messageWindow->text(), said);
    expectSame(state(), lost);
    EXPECT_NEAR(messageWindow->height(), messageNatural.height() * 2, 1);
    // As wide as its words, which do not grow quite in proportion.
    EXPECT_NEAR(messageWindow->width(), messageNatural.width() * 2, messageNatural.width() / 5);
    expectScaled(messageWindow->findChild<QPushButton *>()->geometry(), okNatural, 2, "OK");
    click(messageWindow->findChild<QPushButton *>());
    EXPECT_TRUE(waitUntil([this] { return game->session().currentPuzzle().pathRow == 0; }))
        << "the same puzzle, from the top";
}

// The message window is fitted to its line only as it opens, never while
// hidden: one opened after a zoom must still fit its line at that zoom.
TEST_F(Zooming, AMessageOpenedAfterAZoomFitsItsLineAtThatZoom)
{
    zoomTo(200);
    loseADescent();
    auto *label = messageWindow->findChild<QLabel *>(QStringLiteral("textLabel"));
    ASSERT_NE(label, nullptr);
    const int textWidth = QFontMetrics(Fonts::font(Fonts::Family::Casual, 32))
                              .horizontalAdvance(QStringLiteral("Perdu. Cherchez mieux !"));
    EXPECT_GE(label->width(), textWidth);
    EXPECT_LE(label->width(), textWidth + 8);
    EXPECT_EQ(messageWindow->width(), label->width() + 60);
    EXPECT_EQ(messageWindow->height(), 358);
}

TEST_F(Zooming, TheRulesWindowGrowsWithItsWords)
{
    click(control("rulesButton"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
    const QSize natural = rulesWindow->size();
    auto *pane = rulesWindow->findChild<QPlainTextEdit *>();
    const int letters = pane->font().pixelSize();
    zoomTo(150);
    EXPECT_TRUE(rulesWindow->isVisible());
    EXPECT_NEAR(rulesWindow->width(), natural.width() * 1.5, 1);
    EXPECT_NEAR(rulesWindow->height(), natural.height() * 1.5, 1);
    EXPECT_NEAR(pane->font().pixelSize(), letters * 1.5, 1);
}

// A magnifier follows the focus to the disc a screen reader reports: it
// must be told where the disc is drawn, not where it would be at 100 %.
TEST_F(Zooming, ScreenReadersAreToldWhereEachDiscIsDrawn)
{
    QAccessible::setActive(true);
    click(control("newGameButton"));
    for (int step : {100, 175, 300}) {
        SCOPED_TRACE(testing::Message() << step << " %");
        zoomTo(step);
        const QImage shown = game->grab().toImage();
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(boardInPlay());
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->childCount(), static_cast<int>(cellsOf(LevelTable[0]).size()));
        for (int i = 0; i < board->childCount(); ++i) {
            const QRect told = board->child(i)->rect();
            // The box round the disc as drawn, 58 × 46 at 100 %.
            // Every pixel it touches: part of one at each end at some zooms.
            EXPECT_NEAR(told.width(), 58 * step / 100.0, 2);
            EXPECT_NEAR(told.height(), 46 * step / 100.0, 2);
            const QPoint middle = game->mapFromGlobal(told.center());
            // The disc's face is yellow where no digit is: its middle column's
            // top, 5 px under the top of the drawn disc.
            const QPoint faceTop(middle.x(), told.top() - game->mapToGlobal(QPoint()).y() +
                                                 qCeil(6 * step / 100.0));
            EXPECT_TRUE(sameRgb(shown.pixelColor(faceTop * ratio()), BoardReading::DiscYellow))
                << "disc " << i;
            EXPECT_EQ(board->childAt(told.center().x(), told.center().y()), board->child(i));
        }
    }
    QAccessible::setActive(false);
}

TEST_F(Zooming, ClickingANumberStepsAtEveryZoom)
{
    click(control("newGameButton"));
    int row = 0;
    for (int step : {150, 300, 125}) {
        zoomTo(step);
        const game_core::Puzzle &p = game->session().currentPuzzle();
        const int column = p.pathColumns[row] + 1; // down to the right
        const QRect face = QtGeometry::toRect(
            game_core::newPuzzleBox(game->session().geometry(), column, row + 1));
        clickAt(game.get(),
                boardInPlay()->mapTo(game.get(), boardInPlay()->shownBox(face).center()));
        ++row;
        ASSERT_EQ(game->session().currentPuzzle().pathRow, row) << step << " %";
        EXPECT_EQ(game->session().currentPuzzle().pathColumns[row], column) << step << " %";
    }
}

using ZoomKeys = Zooming;

// Client areas of maximized windows: the screen less a title bar and a panel.
TEST_F(Zooming, FitTakesTheLargestStepTheWindowHoldsAndFollowsIt)
{
    const struct
    {
        QSize area;
        int zoom;
    } cases[] = {
        {{1366, 700}, 100},  {{1920, 1017}, 150}, {{1920, 1080}, 175}, {{2560, 1377}, 200},
        {{3840, 2097}, 300}, {{640, 480}, 100},   {{1000, 750}, 125},
    };
    game->showNormal();
    game->resize(800, 580);
    game->requestZoom({true, 100});
    for (const auto &c : cases) {
        game->resize(c.area);
        ASSERT_EQ(game->size(), c.area) << "the window could not take that size";
        EXPECT_EQ(zoom().percent(), c.zoom) << c.area.width() << " × " << c.area.height();
        EXPECT_TRUE(zoom().fitting());
    }
    // A zoom the player chooses ends fitting: the window no longer sets the
    // zoom, it only bounds it.
    game->resize(1920, 1017);
    press(Qt::ControlModifier | Qt::Key_Minus);
    EXPECT_EQ(zoom().percent(), 125);
    EXPECT_FALSE(zoom().fitting());
    game->resize(3840, 2097);
    EXPECT_EQ(zoom().percent(), 125) << "a larger window does not zoom a chosen step";
    game->resize(640, 480);
    EXPECT_EQ(zoom().percent(), 100) << "a smaller window takes it down";
    EXPECT_FALSE(zoom().fitting());
}

// The zoom never hides the game: beyond the largest step the window holds,
// the lower rows, the buttons and the level selector would be out of reach.
TEST_F(ZoomKeys, ZoomingInStopsAtTheLargestStepTheWindowHolds)
{
    const struct
    {
        QSize area;
        int largest;
    } cases[] = {{{1366, 700}, 100}, {{1920, 1017}, 150}, {{2560, 1377}, 200}, {{3199, 2400}, 300}};
    click(control("newGameButton"));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << " × " << c.area.height());
        game->resize(c.area);
        zoomTo(100);
        for (std::size_t k = 0; k < ZoomSteps.size(); ++k)
            press(Qt::ControlModifier | Qt::Key_Plus);
        EXPECT_EQ(zoom().percent(), c.largest);
        const QRect board = boardInPlay()->shownBox(QRect(QPoint(0, 0), Pictures::BoardSize));
        EXPECT_TRUE(game->rect().contains(board)) << "the whole board is in the window";
        for (const auto &[name, place] : placesOfControls())
            EXPECT_TRUE(game->rect().contains(place)) << qPrintable(name) << " is in the window";
    }
}

// Natural size is the game itself: a window smaller than the board still
// shows it, and every way back there works.
TEST_F(ZoomKeys, NaturalSizeIsAlwaysAllowed)
{
    const QKeyCombination keys[] = {Qt::ControlModifier | Qt::Key_Plus,
                                    Qt::ControlModifier | Qt::Key_Minus,
                                    Qt::ControlModifier | Qt::Key_0};
    zoomTo(200);
    game->resize(640, 480);
    EXPECT_EQ(zoom().percent(), 100);
    for (QKeyCombination k : keys) {
        press(k);
        EXPECT_EQ(zoom().percent(), 100) << QKeySequence(k).toString().toStdString();
    }
    game->requestZoom({false, 100});
    EXPECT_EQ(zoom().percent(), 100);
    game->requestZoom({true, 100});
    EXPECT_EQ(zoom().percent(), 100);
}

// The step chosen is remembered: the window only bounds how much of it is shown.
TEST_F(Zooming, AWindowMadeSmallerTakesTheZoomDownWithIt)
{
    dealAndStep();
    const GameState before = state();
    zoomTo(300);
    const struct
    {
        QSize area;
        int zoom;
    } cases[] = {
        {{2560, 1377}, 200}, {{1920, 1017}, 150}, {{640, 480}, 100},
        {{1920, 1080}, 175}, {Largest, 300},      {{3840, 2400}, 300},
    };
    for (const auto &c : cases) {
        game->resize(c.area);
        EXPECT_EQ(zoom().percent(), c.zoom) << c.area.width() << " × " << c.area.height();
        EXPECT_FALSE(zoom().fitting());
    }
    expectSame(state(), before);
}

// Zooming in at the largest step the window holds lowered the step remembered.
TEST_F(ZoomKeys, ZoomingInAtTheLargestStepTheWindowHoldsKeepsTheStepChosen)
{
    const QKeyCombination zoomIn[] = {Qt::ControlModifier | Qt::Key_Plus,
                                      Qt::ControlModifier | Qt::Key_Equal};
    for (QKeyCombination keys : zoomIn) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        game->resize(Largest);
        zoomTo(300);
        game->resize(1920, 1017);
        ASSERT_EQ(zoom().percent(), 150);
        press(keys);
        EXPECT_EQ(zoom().percent(), 150) << "the window holds no more";
        game->resize(Largest);
        EXPECT_EQ(zoom().percent(), 300) << "the step chosen comes back with the room for it";
    }
    // Fitting the window stays fitting: there was no larger step to choose.
    game->resize(1920, 1017);
    game->requestZoom({true, 100});
    press(Qt::ControlModifier | Qt::Key_Plus);
    EXPECT_TRUE(zoom().fitting());
    game->resize(Largest);
    EXPECT_EQ(zoom().percent(), 400);
}

TEST_F(Zooming, StartsAtTheZoomAsked)
{
    const QRect natural = control("quitButton")->geometry();
    game->requestZoom({false, 250});
    EXPECT_EQ(zoom().percent(), 250);
    expectScaled(control("quitButton")->geometry(), natural, 2.5, "quitButton");
}

// As the program starts: the zoom asked before the window has its size.
TEST_F(Zooming, AZoomLargerThanTheWindowHoldsStartsAtTheLargestItHolds)
{
    const struct
    {
        int asked;
        QSize area;
        int zoom;
    } cases[] = {
        {400, {1920, 1017}, 150}, {400, {1920, 1080}, 175}, {250, {2560, 1377}, 200},
        {125, {1920, 1017}, 125}, {300, {800, 580}, 100},   {400, Largest, 400},
    };
    for (const auto &c : cases) {
        game->resize(800, 580);
        game->requestZoom({false, c.asked});
        EXPECT_EQ(zoom().percent(), 100) << "the natural window holds only natural size";
        game->resize(c.area);
        EXPECT_EQ(zoom().percent(), c.zoom)
            << c.asked << " % in " << c.area.width() << " × " << c.area.height();
        game->requestZoom({false, c.asked});
        EXPECT_EQ(zoom().percent(), c.zoom) << c.asked << " % asked of the window as it is";
    }
}

// As keyboards deliver them: plus with Shift where it is a shifted key, the
// equals key it shares on US keyboards, the keypad's keys.
TEST_F(ZoomKeys, EveryWayOfPressingPlusMinusAndZero)
{
    const struct
    {
        QKeyCombination keys;
        int zoom;
    } cases[] = {
        {Qt::ControlModifier | Qt::Key_Plus, 175},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Plus, 175},
        {Qt::ControlModifier | Qt::Key_Equal, 175},
        {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus, 175},
        {Qt::ControlModifier | Qt::Key_Minus, 125},
        {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus, 125},
        {Qt::ControlModifier | Qt::Key_0, 100},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_0, 100},
        {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0, 100},
        {QKeyCombination(Qt::Key_Plus), 150},
        {QKeyCombination(Qt::Key_Minus), 150},
        {QKeyCombination(Qt::Key_0), 150},
    };
    click(control("newGameButton"));
    for (const auto &c : cases) {
        zoomTo(150);
        press(c.keys);
        EXPECT_EQ(zoom().percent(), c.zoom) << QKeySequence(c.keys).toString().toStdString();
    }
}

TEST_F(ZoomKeys, StopAtTheSmallestAndTheLargest)
{
    zoomTo(400);
    press(Qt::ControlModifier | Qt::Key_Plus);
    EXPECT_EQ(zoom().percent(), 400);
    zoomTo(100);
    press(Qt::ControlModifier | Qt::Key_Minus);
    EXPECT_EQ(zoom().percent(), 100);
}

TEST_F(ZoomKeys, TheWheelZoomsWithCtrlAndOnlyWithIt)
{
    const auto turn = [this](QWidget *over, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    const struct
    {
        const char *over;
        std::vector<int> deltas;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } cases[] = {
        {"sixRowBoard", {120}, Qt::ControlModifier, 175},
        {"sixRowBoard", {-120}, Qt::ControlModifier, 125},
        {"sixRowBoard", {40, 40, 40}, Qt::ControlModifier, 175},
        {"sixRowBoard", {40, 40}, Qt::ControlModifier, 150},
        {"sixRowBoard", {240}, Qt::ControlModifier, 200},
        {"levelSelector", {120}, Qt::ControlModifier, 175},
        {"sixRowBoard", {120}, Qt::NoModifier, 150},
        {"levelSelector", {-120}, Qt::NoModifier, 150},
        // Shift turns the wheel into a sideways scroll on many desktops;
        // Alt and Meta belong to the desktop: none of them zooms, even with Ctrl.
        {"sixRowBoard", {120}, Qt::ShiftModifier, 150},
        {"sixRowBoard", {-120}, Qt::AltModifier, 150},
        {"sixRowBoard", {120}, Qt::MetaModifier, 150},
        {"sixRowBoard", {120}, Qt::ControlModifier | Qt::ShiftModifier, 150},
        {"sixRowBoard", {-120}, Qt::ControlModifier | Qt::AltModifier, 150},
        {"levelSelector", {120}, Qt::ControlModifier | Qt::MetaModifier, 150},
    };
    click(control("newGameButton"));
    for (const auto &c : cases) {
        zoomTo(150);
        for (int delta : c.deltas)
            turn(control(c.over), delta, c.modifiers);
        EXPECT_EQ(zoom().percent(), c.zoom)
            << c.over << " " << c.deltas.size() << " turns, modifiers " << c.modifiers.toInt();
        EXPECT_EQ(game->session().level(), 0) << "the level selector did not turn";
        // What a turn left over does not add to the next one's.
        turn(control(c.over), 0, Qt::NoModifier);
    }
}

// Two fingers moved apart or together on the game window, from one spread
// to another, 10 pixels at a time, then lifted.
void pinchOnATouchScreen(QWidget &window, int from, int to)
{
    static QPointingDevice *screen = QTest::createTouchDevice();
    const QPoint middle = window.rect().center();
    QTest::touchEvent(window.windowHandle(), screen)
        .press(0, middle - QPoint(from, 0))
        .press(1, middle + QPoint(from, 0));
    for (int spread = from; spread != to; spread += (to > from ? 10 : -10)) {
        QTest::touchEvent(window.windowHandle(), screen)
            .move(0, middle - QPoint(spread, 0))
            .move(1, middle + QPoint(spread, 0));
    }
    QTest::touchEvent(window.windowHandle(), screen)
        .release(0, middle - QPoint(to, 0))
        .release(1, middle + QPoint(to, 0));
    QCoreApplication::processEvents();
}

TEST_F(ZoomKeys, APinchOnATouchScreenZooms)
{
    const auto pinch = [this](int from, int to) { pinchOnATouchScreen(*game, from, to); };
    zoomTo(150);
    pinch(50, 120); // fingers spread: more than one step's worth
    EXPECT_GT(zoom().percent(), 150);
    const int spread = zoom().percent();
    pinch(150, 60);
    EXPECT_LT(zoom().percent(), spread);
    EXPECT_FALSE(game->session().currentPuzzle().hasPuzzle()) << "two fingers are not a tap";
}

// Regression: a second spreading pinch, its fingers set down where the last
// one lifted them, first zoomed out by the steps the last one had taken.
TEST_F(ZoomKeys, EachPinchZoomsOnlyTheWayItsFingersGo)
{
    const struct
    {
        const char *what;
        int start;
        // Each pinch from one spread to the next: the second starts where the first ended.
        int spreads[3];
    } cases[] = {
        {"two spreading pinches", 125, {40, 80, 120}},
        {"two closing pinches", 300, {120, 80, 40}},
    };
    for (const auto &c : cases) {
        zoomTo(c.start);
        for (int pinch = 0; pinch < 2; ++pinch) {
            const int from = c.spreads[pinch];
            const int to = c.spreads[pinch + 1];
            const int before = zoom().percent();
            std::vector<int> passed;
            const QMetaObject::Connection watching =
                QObject::connect(game->findChild<ZoomedLayout *>(), &ZoomedLayout::applied,
                                 [&] { passed.push_back(zoom().percent()); });
            pinchOnATouchScreen(*game, from, to);
            QObject::disconnect(watching);
            SCOPED_TRACE(testing::Message()
                         << c.what << ", pinch " << pinch + 1 << " from " << before << " %");
            ASSERT_FALSE(passed.empty()) << "the pinch did not zoom";
            for (int percent : passed)
                EXPECT_TRUE(to > from ? percent > before : percent < before)
                    << "went through " << percent << " %";
        }
    }
}

// Bytes the process holds from the heap, mapped blocks included (large
// pictures are mapped).
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Regression: a board hidden by a level change kept its painted picture, a
// second whole board held for nothing (about 31 MB at 400 %).
TEST_F(Zooming, ABoardHiddenByALevelChangeGivesBackItsPicture)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps its own account of the heap";
#endif
    zoomTo(400);
    click(control("newGameButton"));
    const qsizetype oneBoard = boardInPlay()->surface().sizeInBytes();
    const std::size_t before = heapInUse();
    chooseLevel(1);
    ASSERT_EQ(boardInPlay()->objectName(), QStringLiteral("nineRowBoard"));
    const std::size_t after = heapInUse();
    EXPECT_LT(static_cast<qint64>(after) - static_cast<qint64>(before), oneBoard / 2)
        << "the heap grew by " << (static_cast<qint64>(after) - static_cast<qint64>(before))
        << " bytes; one painted board is " << oneBoard;
}

// Regression: a zoom asked for before the window had its size was taken as
// asked until the window was shown, and the whole game laid out and drawn
// once at that zoom before its first frame.
TEST(ZoomAtStart, AZoomTheWindowCannotHoldYetIsNeverTaken)
{
    GameWindow game;
    std::vector<int> taken;
    QObject::connect(&game.zoom(), &Zoom::changed, [&] { taken.push_back(game.zoom().percent()); });
    game.requestZoom({false, 400});
    const int heldBeforeShown = game.zoom().largest();
    ASSERT_LT(heldBeforeShown, 400) << "the window, not yet shown, holds less than it is asked";
    EXPECT_EQ(game.zoom().percent(), heldBeforeShown);
    for (int percent : taken)
        EXPECT_LE(percent, heldBeforeShown) << "laid out at " << percent << " % before shown";
    game.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
    EXPECT_EQ(game.zoom().percent(), std::min(400, game.zoom().largest()))
        << "shown, the window takes the step asked, as far as it holds";
}

} // namespace

namespace {

// Where a click lands, around the disc the right arrow points to after one
// step right.
enum class Spot { RimInside, RimOutside, LowerPart, Tag, BetweenDiscs };

struct DiscClick
{
    const char *name;
    Spot spot;
    bool steps;
};

constexpr DiscClick DiscClicks[] = {
    {"rim, just inside", Spot::RimInside, true},
    {"rim, just outside", Spot::RimOutside, false},
    {"lower part", Spot::LowerPart, true},
    {"the hint's tag", Spot::Tag, true},
    {"between two discs", Spot::BetweenDiscs, false},
};

game_core::Point boardPointAt(const game_core::LevelRow &g, Spot spot)
{
    const game_core::Box disc = game_core::discBox(g, 2, 2);
    const int middleY = disc.top + disc.height() / 2;
    switch (spot) {
    case Spot::RimInside:
        return {disc.right - 1, middleY};
    case Spot::RimOutside:
        return {disc.right, middleY};
    case Spot::LowerPart:
        return {(disc.left + disc.right) / 2, disc.bottom - 4};
    case Spot::Tag: {
        const game_core::Box tag = game_core::hintTagBox(g, 2, 2);
        return {tag.left + 2, tag.bottom - 2};
    }
    case Spot::BetweenDiscs:
        return {(game_core::discBox(g, 1, 2).right + disc.left) / 2, middleY};
    }
    return {};
}

} // namespace

// Only a 30 × 30 box round a disc's number answered a click: its rim, its
// lower part and the hint's tag did nothing.
TEST_F(Zooming, ClicksOnADrawnDiscOrItsTagStepAtEveryLevelAndZoom)
{
    press(Qt::Key_F6);
    for (int level = 0; level < game_core::LevelCount; ++level) {
        chooseLevel(level);
        for (int step : {100, 175}) {
            zoomTo(step);
            for (const DiscClick &c : DiscClicks) {
                click(control("newGameButton"));
                clickArrow(Direction::Right);
                if (c.spot == Spot::Tag)
                    press(Qt::Key_F5);
                const game_core::Point p = boardPointAt(game->session().geometry(), c.spot);
                // The widget pixel whose top-left corner falls in board pixel p.
                const qreal z = boardInPlay()->zoom();
                const QPoint at(qCeil(p.x * z), qCeil(p.y * z));
                clickAt(game.get(), boardInPlay()->mapTo(game.get(), at));
                const game_core::Puzzle &puzzle = game->session().currentPuzzle();
                EXPECT_EQ(puzzle.pathRow, c.steps ? 2 : 1)
                    << "level " << level << ", " << step << " %, " << c.name;
                if (c.steps) {
                    EXPECT_EQ(puzzle.pathColumns[2], 2)
                        << level << ", " << step << " %, " << c.name;
                }
            }
        }
    }
}

// On the nine-row board the hint's tags covered the tops of the next row's
// discs, and the arrows the top of the ring round a disc below.
TEST_F(Zooming, HelpsMarksCoverNoOtherDiscAndTheArrowsNoRingAtEveryZoom)
{
    press(Qt::Key_F6);
    for (int level = 0; level < game_core::LevelCount; ++level) {
        chooseLevel(level);
        for (int step : ZoomSteps) {
            zoomTo(step);
            click(control("newGameButton"));
            clickArrow(Direction::Right);
            clickArrow(Direction::Left);
            const game_core::LevelRow &g = game->session().geometry();
            const game_core::Puzzle &puzzle = game->session().currentPuzzle();
            const int below = puzzle.pathRow + 1;
            const int left = puzzle.pathColumn;
            BoardImage *board = boardInPlay();
            const QImage before = board->surface();
            press(Qt::Key_F5);
            press(Qt::Key_F5); // the sums, then the ring round the better disc
            const QImage after = board->surface();
            ASSERT_EQ(before.size(), after.size());
            const qreal ratio = after.devicePixelRatio();
            for (int r = 1; r <= puzzle.rowCount; ++r) {
                for (int j = 0; j <= r; ++j) {
                    if (r == below && (j == left || j == left + 1))
                        continue;
                    // Less the pixels a fractional zoom shares with what lies next to it.
                    const QRect box = BoardReading::touched(
                                          QtGeometry::toRect(game_core::discBox(g, j, r)), ratio)
                                          .adjusted(1, 1, -1, -1);
                    EXPECT_EQ(after.copy(box), before.copy(box))
                        << "level " << level << ", " << step << " %, disc (" << j << "," << r
                        << ")";
                }
            }
            // What the window shows of the rings is what was painted: no
            // arrow stands over them.
            for (int j : {left, left + 1}) {
                const QRect ring =
                    board->shownBox(QtGeometry::toRect(game_core::ringBox(g, j, below)));
                const QImage shown =
                    game->grab(QRect(board->mapTo(game.get(), ring.topLeft()), ring.size()))
                        .toImage();
                ASSERT_EQ(shown.size(), ring.size()) << "grabbed at ratio 1";
                const QImage painted = after.copy(ring);
                for (int y = 0; y < ring.height(); ++y) {
                    for (int x = 0; x < ring.width(); ++x) {
                        if (painted.pixel(x, y) == before.pixel(ring.x() + x, ring.y() + y))
                            continue; // the board itself, under the ring
                        ASSERT_EQ(shown.pixel(x, y), painted.pixel(x, y))
                            << "level " << level << ", " << step << " %, ring of (" << j << ","
                            << below << ") covered at " << x << "," << y;
                    }
                }
            }
        }
    }
}
