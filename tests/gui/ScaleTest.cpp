// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardReading.h"
#include "GameFixture.h"
#include "Geometry.h"
#include "PictureLabel.h"
#include "Pictures.h"
#include "Zoom.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The game on screens of every pixel ratio. Which ratio is the run's: CTest
// runs these under several QT_SCALE_FACTORs, and on two screens of different
// ratios.

namespace {

using BoardReading::blocksWithDetail;
using BoardReading::boxOf;
using BoardReading::Cell;
using BoardReading::cellsOf;
using BoardReading::DiscYellow;
using BoardReading::readNumber;
using BoardReading::sameRgb;
using BoardReading::touched;
using game_core::Direction;
using game_core::LevelRow;
using game_core::LevelTable;

int pixelsNotYellow(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += sameRgb(image.pixelColor(x, y), DiscYellow) ? 0 : 1;
    }
    return count;
}

// The first puzzle of a run at a level, as the game deals it.
game_core::Puzzle firstPuzzle(int level)
{
    game_core::Puzzle puzzle;
    puzzle.newPuzzle(level, LevelTable[level].rowCount);
    return puzzle;
}

const char *boardName(int level)
{
    return LevelTable[level].picture == game_core::BoardPicture::NineRows ? "nineRowBoard"
                                                                          : "sixRowBoard";
}

class AtScreenScale : public GameFixture
{
protected:
    qreal ratio() const { return game->devicePixelRatioF(); }
    // What the window shows, in device pixels.
    QImage onScreen() const { return game->grab().toImage(); }

    void deal(int level)
    {
        if (level == 0)
            click(control("newGameButton"));
        else
            chooseLevel(level);
    }
};

// Guards against a run meant for a finer screen quietly running at ratio 1.
TEST_F(AtScreenScale, RunsAtTheScaleItWasGiven)
{
    EXPECT_DOUBLE_EQ(ratio(),
                     qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

TEST_F(AtScreenScale, BoardsHaveAPixelForEveryDevicePixel)
{
    for (const char *name : {"sixRowBoard", "nineRowBoard"}) {
        SCOPED_TRACE(name);
        const QImage picture = board(name)->picture();
        EXPECT_EQ(picture.devicePixelRatio(), ratio());
        EXPECT_EQ(picture.size(),
                  touched(QRect(QPoint(0, 0), Pictures::BoardSize), ratio()).size());
    }
}

TEST_F(AtScreenScale, LabelsArrowsAndButtonsHaveAPixelForEveryDevicePixel)
{
    for (const char *name : {"yourSumLabel", "bestSumLabel", "levelLabel"}) {
        const QPixmap shown = control<QLabel>(name)->pixmap();
        EXPECT_EQ(shown.devicePixelRatio(), ratio()) << name;
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), control(name)->size()) << name;
    }
    for (const char *name : {"redStepLeftButton", "newGameButton", "rulesButton", "quitButton"}) {
        QWidget *button = control(name);
        const QImage grabbed = button->grab().toImage();
        EXPECT_EQ(grabbed.size(), touched(button->rect(), ratio()).size()) << name;
    }
}

// Guards against box edges falling between device pixels at ratios such as
// 1.5, leaving a rim of the disc's outline inside a box.
TEST_F(AtScreenScale, EveryCellBoxIsExactlyTheDiscYellowOnScreen)
{
    const QImage shown = onScreen();
    for (const Cell &c : cellsOf(LevelTable[0])) {
        EXPECT_EQ(pixelsNotYellow(shown, touched(boxOf(LevelTable[0], c), ratio())), 0)
            << "cell (" << c.j << "," << c.r << ")";
    }
    const QImage nineRows = board("nineRowBoard")->picture();
    for (const Cell &c : cellsOf(LevelTable[1])) {
        EXPECT_EQ(pixelsNotYellow(nineRows, touched(boxOf(LevelTable[1], c), ratio())), 0)
            << "nine rows, cell (" << c.j << "," << c.r << ")";
    }
}

class AtScreenScaleEachLevel : public AtScreenScale, public testing::WithParamInterface<int>
{
};

TEST_P(AtScreenScaleEachLevel, NumbersReadAsTheyWereDealt)
{
    const int level = GetParam();
    const LevelRow &g = LevelTable[level];
    deal(level);
    const game_core::Puzzle dealt = firstPuzzle(level);
    const BoardImage *board = this->board(boardName(level));
    const QImage shown = onScreen();
    for (const Cell &c : cellsOf(g)) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.j << "," << c.r << ")");
        EXPECT_EQ(readNumber(board->surface(), board->picture(), g, level, c, Qt::black),
                  dealt.cells[c.j][c.r]);
        EXPECT_EQ(readNumber(shown, board->picture(), g, level, c, Qt::black),
                  dealt.cells[c.j][c.r])
            << "on screen";
    }
}

// Guards against the yellow behind a number leaving device pixels of the
// box unpainted when its edges fall between them.
TEST_P(AtScreenScaleEachLevel, APaintedBoxShowsOnlyYellowAndItsDigits)
{
    const int level = GetParam();
    const LevelRow &g = LevelTable[level];
    deal(level);
    const QImage &surface = board(boardName(level))->surface();
    const QFontMetrics metrics(BoardReading::boardFont());
    for (const Cell &c : cellsOf(g)) {
        const QRect box = touched(boxOf(g, c), ratio());
        const game_core::Point origin = game_core::textOrigin(g, level, c.j, c.r);
        // Wide enough for the widest digit, as high as the font.
        const QRect text =
            touched(QRect(origin.x, origin.y, metrics.horizontalAdvance(QStringLiteral("0")),
                          metrics.height()),
                    ratio());
        QRegion outsideText(box);
        outsideText -= text;
        int stray = 0;
        for (const QRect &part : outsideText)
            stray += pixelsNotYellow(surface, part);
        EXPECT_EQ(stray, 0) << "cell (" << c.j << "," << c.r << ")";
        EXPECT_GT(pixelsNotYellow(surface, text), 0) << "no digit in (" << c.j << "," << c.r << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(WholeNumbers, AtScreenScaleEachLevel, testing::Values(0, 1));

TEST_F(AtScreenScale, ReachedNumbersReadRedWhereTheyStood)
{
    const LevelRow &g = LevelTable[0];
    click(control("newGameButton"));
    timer("blinkTimer")->stop();
    const game_core::Puzzle dealt = firstPuzzle(0);
    const BoardImage *board = this->board("sixRowBoard");
    Cell at{0, 0};
    for (const Direction d : {Direction::Right, Direction::Left, Direction::Right}) {
        clickArrow(d);
        at = {at.j + (d == Direction::Right ? 1 : 0), at.r + 1};
        EXPECT_EQ(readNumber(board->surface(), board->picture(), g, 0, at, Qt::red),
                  dealt.cells[at.j][at.r])
            << "cell (" << at.j << "," << at.r << ")";
    }
}

using AtDoubleScale = AtScreenScale;

// Guards against pictures drawn for ratio 1 and blown up: every 2 × 2 block
// of device pixels would then be one colour.
TEST_F(AtDoubleScale, DiscsDigitsWordsAndArrowsHaveDetailWithinEveryWindowPixel)
{
    ASSERT_EQ(ratio(), 2);
    const LevelRow &g = LevelTable[0];
    click(control("newGameButton"));
    const QImage shown = onScreen();
    for (const Cell &c : cellsOf(g)) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.j << "," << c.r << ")");
        const QRect box = boxOf(g, c);
        EXPECT_GT(blocksWithDetail(shown, box), 20) << "digits";
        // The disc's rim left and right of its box.
        EXPECT_GT(blocksWithDetail(shown, box.adjusted(-16, 0, -box.width(), 0)), 10) << "rim";
        EXPECT_GT(blocksWithDetail(shown, box.adjusted(box.width(), 0, 16, 0)), 10) << "rim";
    }
    for (const char *name : {"yourSumLabel", "bestSumLabel", "levelLabel", "newGameButton",
                             "rulesButton", "quitButton", "redStepLeftButton"}) {
        const QRect place = control(name)->geometry();
        EXPECT_GT(blocksWithDetail(shown, place), place.width() * place.height() / 20) << name;
    }
}

// Two screens side by side, an ordinary one and one of ratio 2.
class MovingToAFinerScreen : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        for (QScreen *screen : QGuiApplication::screens())
            (screen->devicePixelRatio() == 2 ? fine : ordinary) = screen;
        ASSERT_NE(fine, nullptr);
        ASSERT_NE(ordinary, nullptr);
    }

    static QPoint inside(const QScreen *screen)
    {
        return screen->geometry().topLeft() + QPoint(20, 20);
    }

    QScreen *ordinary = nullptr;
    QScreen *fine = nullptr;
};

// Guards against a window moved to a screen of another ratio keeping its
// old, blown-up pictures, or losing the numbers painted on the board.
TEST_F(MovingToAFinerScreen, RedrawsEveryPictureAndKeepsEveryNumber)
{
    game->showNormal();
    game->move(inside(ordinary));
    ASSERT_TRUE(waitUntil([&] { return game->devicePixelRatioF() == 1; }));

    const LevelRow &g = LevelTable[0];
    click(control("newGameButton"));
    timer("blinkTimer")->stop();
    for (const Direction d : {Direction::Right, Direction::Right})
        clickArrow(d);
    const QPoint arrows = arrowPicture("redStepLeftButton");
    const game_core::Puzzle dealt = firstPuzzle(0);

    game->move(inside(fine));
    ASSERT_TRUE(waitUntil([&] { return game->devicePixelRatioF() == 2; }));
    QCoreApplication::processEvents();

    const BoardImage *board = this->board("sixRowBoard");
    EXPECT_EQ(board->picture().devicePixelRatio(), 2);
    EXPECT_EQ(board->surface().devicePixelRatio(), 2);
    EXPECT_EQ(control<QLabel>("bestSumLabel")->pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(control("newGameButton")->grab().toImage().size(), QSize(438, 80));
    for (const Cell &c : cellsOf(g)) {
        const bool onPath = (c.r == 1 && c.j == 1) || (c.r == 2 && c.j == 2);
        EXPECT_EQ(
            readNumber(board->surface(), board->picture(), g, 0, c, onPath ? Qt::red : Qt::black),
            dealt.cells[c.j][c.r])
            << "cell (" << c.j << "," << c.r << ")";
    }
    EXPECT_EQ(fieldText("pathSumField"), QString::number(dealt.cells[1][1] + dealt.cells[2][2]));
    EXPECT_EQ(arrowPicture("redStepLeftButton"), arrows);
}

// A window that fits its screen, moved to one of twice the ratio and half
// the room: the zoom comes down as much as the ratio goes up, and pictures
// drawn for the same device size kept their old ratio, shown twice as large.
TEST_F(MovingToAFinerScreen, PicturesTakeTheNewRatioWhenTheZoomComesDownAsMuch)
{
    game->showNormal();
    game->move(inside(ordinary));
    ASSERT_TRUE(waitUntil([&] { return game->devicePixelRatioF() == 1; }));
    game->resize(2000, 1500);
    game->requestZoom({true, 100});
    ASSERT_EQ(game->zoom().percent(), 250);
    QWidget *button = control("newGameButton");
    button->grab(); // its picture drawn, as the screen shows it

    game->resize(1000, 750);
    game->move(inside(fine));
    ASSERT_TRUE(waitUntil([&] { return game->devicePixelRatioF() == 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(game->zoom().percent(), 125);

    EXPECT_EQ(control<QLabel>("bestSumLabel")->pixmap().devicePixelRatio(), 2);
    const QImage shown = button->grab().toImage();
    // Drawn afresh for the same zoom and ratio: the same pixels.
    press(Qt::ControlModifier | Qt::Key_Minus);
    press(Qt::ControlModifier | Qt::Key_Plus);
    ASSERT_EQ(game->zoom().percent(), 125);
    EXPECT_TRUE(button->grab().toImage() == shown) << "COMMENCER shown from an old picture";
}

// The same for a label told its zoom when the window's ratio has changed
// but the layout has not yet heard of it: the picture it keeps must be of
// the ratio it is shown at.
TEST_F(MovingToAFinerScreen, ALabelTakesTheNewRatioWhenTheZoomComesDownAsMuch)
{
    QWidget window;
    PictureLabel label(Pictures::Label::BestSum, &window);
    window.move(inside(ordinary));
    window.show();
    ASSERT_TRUE(waitUntil([&] { return label.devicePixelRatioF() == 1; }));
    label.drawFor(2.0);
    window.move(inside(fine));
    ASSERT_TRUE(waitUntil([&] { return label.devicePixelRatioF() == 2; }));
    label.drawFor(1.0);
    EXPECT_EQ(label.pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(label.pixmap().deviceIndependentSize().toSize(),
              Pictures::fit(Pictures::Label::BestSum).size);
}

} // namespace
