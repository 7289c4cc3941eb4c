// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestDescent.h"
#include "BoardReading.h"
#include "Colours.h"
#include "GameFixture.h"
#include "Geometry.h"
#include "QtGeometry.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QPointingDevice>
#include <QSignalSpy>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using game_core::Direction;

namespace {

// Plays the game by mouse clicks and touches on discs, arrows and buttons, and checks that each
// gesture takes exactly the step it should, or none. Tapping turns a disc's column and row into a
// point of the game window and sends the events there. ClickingADisc brings the game to a given
// state, clicks one disc, then replays the same descent with the arrows and compares the painted
// boards. Touching runs its tests twice, with and without touch and pinch handling switched on by
// the test.
constexpr Direction L = Direction::Left;
// A left step keeps the column and a right step adds one, both going one row down: from (1, 1), L
// reaches (1, 2) and R reaches (2, 2).
constexpr Direction R = Direction::Right;

// What the game has been through before a disc is clicked.
enum class Before { Nothing, Dealt, RulesClosed, OutcomeShown, OutcomeClosed };

} // namespace

// The board played with the pointer and with fingers, as a child plays it.
class Tapping : public GameFixture
{
protected:
    const game_core::Puzzle &puzzle() const { return game->session().currentPuzzle(); }

    BoardImage *boardInPlay() const
    {
        return board(game->session().level() == 1 ? "nineRowBoard" : "sixRowBoard");
    }

    // The middle of disc (j, r), in the game window.
    QPoint discMiddle(int j, int r) const
    {
        // The box is in natural board pixels and is not scaled here, so the point is right only
        // while the game is at 100 %.
        const QRect face =
            QtGeometry::toRect(game_core::newPuzzleBox(game->session().geometry(), j, r));
        return boardInPlay()->mapTo(game.get(), face.center());
    }

    void clickDisc(int j, int r) { clickAt(game.get(), discMiddle(j, r)); }

    // One finger down and up again at a point of the game window.
    void tapAt(QPoint windowPos)
    {
        // Each sequence is sent when its temporary object is destroyed, at the end of the
        // statement. Two statements therefore give two events, the press before the release.
        QTest::touchEvent(game->windowHandle(), touchScreen()).press(0, windowPos);
        QTest::touchEvent(game->windowHandle(), touchScreen()).release(0, windowPos);
        // Whatever Qt makes of the tap afterwards, a mouse click among it,
        // has arrived.
        ASSERT_TRUE(letTimePass(50));
    }

    void tapDisc(int j, int r) { tapAt(discMiddle(j, r)); }

    void tapArrow(Direction d)
    {
        // The place is read afresh for each tap because the arrows move as the descent goes on.
        tapAt(control(d == L ? "redStepLeftButton" : "redStepRightButton")->geometry().center());
    }

    static QPointingDevice *touchScreen()
    {
        // Made on first use and then shared by all the touches of these tests, so a press and its
        // release come from the same device.
        static QPointingDevice *device = QTest::createTouchDevice();
        return device;
    }

    // Closes the message as a player does.
    void closeMessage()
    {
        // The click needs a window that is really on screen, so exposure is waited for first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
        click(messageWindow->findChild<QWidget *>(QStringLiteral("okButton")));
        ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    }
};

// One row of the table: the game is brought to the state in before, the route is stepped, then
// disc (j, r) is clicked. A step, when given, must be the arrow leading from the end of the route
// to that disc: after {R, R} the skier is at (2, 2), so (2, 3) takes L and (3, 3) takes R.
struct DiscClickCase
{
    const char *name;
    Before before;
    std::vector<Direction> route;
    int j;
    int r;
    std::optional<Direction> step; // none: the click does nothing
    // GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
    friend void PrintTo(const DiscClickCase &c, std::ostream *os) { *os << c.name; }
};

class ClickingADisc : public Tapping, public testing::WithParamInterface<DiscClickCase>
{
protected:
    void reach(const DiscClickCase &c)
    {
        // Leaves at once, with no puzzle dealt and no timer touched.
        if (c.before == Before::Nothing)
            return;
        click(control("newGameButton"));
        for (Direction d : c.route)
            clickArrow(d);
        switch (c.before) {
        case Before::RulesClosed:
            click(control("rulesButton"));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
            rulesWindow->accept();
            ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
            break;
        case Before::OutcomeShown:
        case Before::OutcomeClosed:
            // The best route is walked from the top, so the outcome cases need an empty route.
            for (Direction d : oracle::BestRoute(puzzle()))
                clickArrow(d);
            if (c.before == Before::OutcomeClosed)
                closeMessage();
            break;
        default:
            break;
        }
        // The restart the rules and the message leave pending is held, so
        // the click meets it still pending however slow the machine.
        timer("restartTimer")->stop();
    }
};

TEST_P(ClickingADisc, StepsThereExactlyAsItsArrowWouldOrDoesNothing)
{
    const DiscClickCase &c = GetParam();
    reach(c);
    // A copy, not a reference: puzzle() refers to the session's live puzzle, which the click may
    // change.
    const game_core::Puzzle before = puzzle();
    const QImage surface = boardInPlay()->surface();
    const QString sum = fieldText("pathSumField");
    // The spies are made after reach(), so the steps that led here are not counted.
    QSignalSpy lefts(game->findChild<QAction *>(QStringLiteral("stepLeftAction")),
                     &QAction::triggered);
    QSignalSpy rights(game->findChild<QAction *>(QStringLiteral("stepRightAction")),
                      &QAction::triggered);

    clickDisc(c.j, c.r);

    // A refused click must leave no trace: no action triggered, the same row and sum, the same
    // text in the field and an identical painted board.
    if (!c.step) {
        EXPECT_EQ(lefts.count() + rights.count(), 0);
        EXPECT_EQ(puzzle().pathRow, before.pathRow);
        EXPECT_EQ(puzzle().pathSum, before.pathSum);
        EXPECT_EQ(fieldText("pathSumField"), sum);
        EXPECT_EQ(boardInPlay()->surface(), surface) << "nothing painted red";
        return;
    }
    // Through the arrow's own action, once.
    EXPECT_EQ(lefts.count(), *c.step == L ? 1 : 0);
    EXPECT_EQ(rights.count(), *c.step == R ? 1 : 0);
    // Fatal checks, because the lines below use this place to look up the number. Cells are
    // indexed by column first, then row.
    ASSERT_EQ(puzzle().pathRow, c.r);
    ASSERT_EQ(puzzle().pathColumn, c.j);
    const game_core::Value reached = puzzle().cells[c.j][c.r];
    EXPECT_EQ(puzzle().pathSum, before.pathSum + reached);
    EXPECT_EQ(fieldText("pathSumField"), QString::number(puzzle().pathSum));
    const int level = game->session().level();
    EXPECT_EQ(BoardReading::readNumber(boardInPlay()->surface(), boardInPlay()->picture(),
                                       game->session().geometry(), level, {c.j, c.r}, Colours::Red),
              reached)
        << "the number reached is painted red";
    // The same picture as the arrow paints, from the same descent replayed.
    const QImage byClick = boardInPlay()->surface();
    // Both branches bring the skier back to the top of the same puzzle, so that the arrows can
    // repeat the descent on the same numbers. A finished descent gets there through the restart
    // that follows the message, which has to be waited for.
    if (puzzle().finished()) {
        // The best route, whichever way its last step is taken.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
        EXPECT_EQ(messageWindow->text(), "Bravo, vous avez gagné !");
        closeMessage();
        ASSERT_TRUE(waitUntil([this] { return puzzle().pathRow == 0; }));
    } else {
        click(control("restartButton"));
    }
    for (Direction d : c.route)
        clickArrow(d);
    clickArrow(*c.step);
    // The whole painted board is compared, so a click that reached the right disc but painted the
    // path otherwise than the arrow would still fail.
    EXPECT_EQ(boardInPlay()->surface(), byClick);
}

// The refused clicks each break one condition. From (2, 2) only columns 2 and 3 of row 3 can be
// reached, so (0, 3) is too far; from the top, (1, 2) is two rows down. In the rules and outcome
// cases the disc would be a legal step from (1, 1) or from the top, and only the pending restart
// or the message stands in the way. GoogleTest needs the names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickingADisc,
    testing::Values(
        DiscClickCase{"SummitDownLeft", Before::Dealt, {}, 0, 1, L},
        DiscClickCase{"SummitDownRight", Before::Dealt, {}, 1, 1, R},
        DiscClickCase{"MidDescentDownLeft", Before::Dealt, {R, R}, 2, 3, L},
        DiscClickCase{"MidDescentDownRight", Before::Dealt, {R, R}, 3, 3, R},
        DiscClickCase{"IntoTheBottomRowToWin", Before::Dealt, {R, R, L, R, L}, 4, 6, R},
        DiscClickCase{"TheSkiersOwnDisc", Before::Dealt, {R}, 1, 1, std::nullopt},
        DiscClickCase{"TwoColumnsAway", Before::Dealt, {R, R}, 0, 3, std::nullopt},
        DiscClickCase{"TwoRowsDown", Before::Dealt, {}, 1, 2, std::nullopt},
        DiscClickCase{"BeforeADeal", Before::Nothing, {}, 0, 1, std::nullopt},
        DiscClickCase{
            "WhileTheRulesRestartIsPending", Before::RulesClosed, {R}, 1, 2, std::nullopt},
        DiscClickCase{"BehindTheOutcome", Before::OutcomeShown, {}, 0, 1, std::nullopt},
        DiscClickCase{"AfterTheOutcome", Before::OutcomeClosed, {}, 0, 1, std::nullopt}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(Tapping, ABestDescentByClickingTheNumbersWins)
{
    chooseLevel(1);
    int column = 0;
    for (Direction d : oracle::BestRoute(puzzle())) {
        // The column is followed by hand while the row comes from the game, so a click that fails
        // to step puts the following clicks on the wrong discs.
        column += d == R ? 1 : 0;
        clickDisc(column, puzzle().pathRow + 1);
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    EXPECT_EQ(messageWindow->text(), "Bravo, vous avez gagné !");
    EXPECT_EQ(puzzle().pathSum, puzzle().bestSum);
}

// Both discs can be reached from the top, so a full click on either would step. Only the press and
// release being on different discs prevents it here.
TEST_F(Tapping, APressOnOneDiscReleasedOnTheOtherDoesNothing)
{
    click(control("newGameButton"));
    QWindow *window = game->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, discMiddle(0, 1));
    QTest::mouseMove(window, discMiddle(1, 1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, discMiddle(1, 1));
    EXPECT_EQ(puzzle().pathRow, 0);
}

// Both discs are within reach, so the button used is the only reason for the skier to stay.
TEST_F(Tapping, OtherButtonsThanTheLeftDoNothing)
{
    click(control("newGameButton"));
    QTest::mouseClick(game->windowHandle(), Qt::RightButton, {}, discMiddle(0, 1));
    QTest::mouseClick(game->windowHandle(), Qt::MiddleButton, {}, discMiddle(1, 1));
    EXPECT_EQ(puzzle().pathRow, 0);
}

// Fingers, on a window that takes touch events and pinches itself, or not.
class Touching : public Tapping, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        Tapping::SetUp();
        // True adds touch events and the pinch gesture to the window; false leaves it as the
        // fixture made it.
        if (GetParam()) {
            game->setAttribute(Qt::WA_AcceptTouchEvents);
            game->grabGesture(Qt::PinchGesture);
        }
        // Every test starts at the top of the first puzzle of the run. The sums expected below
        // depend on that: 8 at (1, 1), then 7 at (2, 2) and 4 at (2, 3).
        click(control("newGameButton"));
    }
};

// A tap handled both as a touch and as a mouse click would step twice and end in row 2.
TEST_P(Touching, ATapOnAnArrowStepsOnce)
{
    tapArrow(R);
    EXPECT_EQ(puzzle().pathRow, 1);
    EXPECT_EQ(puzzle().pathColumn, 1);
    EXPECT_EQ(fieldText("pathSumField"), "8");
}

TEST_P(Touching, ATapOnAnArrowsMarginStepsOnce)
{
    // Above the picture, where the arrow answers though nothing is drawn.
    QWidget *arrow = control("redStepLeftButton");
    tapAt(arrow->geometry().topLeft() + QPoint(12, 0));
    EXPECT_EQ(puzzle().pathRow, 1);
    EXPECT_EQ(puzzle().pathColumn, 0);
}

TEST_P(Touching, ATapOnAReachableDiscStepsOnce)
{
    tapDisc(1, 1);
    EXPECT_EQ(puzzle().pathRow, 1);
    EXPECT_EQ(fieldText("pathSumField"), "8");
    tapDisc(2, 2);
    EXPECT_EQ(puzzle().pathRow, 2);
    EXPECT_EQ(fieldText("pathSumField"), "15");
}

TEST_P(Touching, QuickTapsDownTheNumbersTakeOneStepEach)
{
    // A second tap soon after the first is no double step, nor a lost one.
    const std::vector<std::pair<int, int>> discs{{1, 1}, {2, 2}, {2, 3}};
    // tapAt() is not used because its 50 ms wait would space the taps out. Here one wait follows
    // all three, and the sum must be 8 + 7 + 4 = 19.
    for (const auto &[j, r] : discs) {
        QTest::touchEvent(game->windowHandle(), touchScreen()).press(0, discMiddle(j, r));
        QTest::touchEvent(game->windowHandle(), touchScreen()).release(0, discMiddle(j, r));
    }
    ASSERT_TRUE(letTimePass(50));
    EXPECT_EQ(puzzle().pathRow, 3);
    EXPECT_EQ(fieldText("pathSumField"), "19");
}

// From the top, (0, 2) is two rows down, and (2, 1) lies past the end of row 1, which has only
// columns 0 and 1.
TEST_P(Touching, ATapOnADiscOutOfReachDoesNothing)
{
    tapDisc(0, 2);
    tapDisc(2, 1);
    EXPECT_EQ(puzzle().pathRow, 0);
}

TEST_P(Touching, ATapOnAButtonRunsItsCommandOnce)
{
    // Made after SetUp has dealt, so it counts only the tap's deal. A command run twice would also
    // move on past the second puzzle.
    QSignalSpy deals(game->findChild<QAction *>(QStringLiteral("newGameAction")),
                     &QAction::triggered);
    tapAt(control("newGameButton")->geometry().center());
    EXPECT_EQ(deals.count(), 1);
    EXPECT_EQ(fieldText("bestSumField"), "38") << "the second puzzle of the run";
}

TEST_P(Touching, ATapOnOkClosesTheMessage)
{
    for (Direction d : oracle::BestRoute(puzzle()))
        tapArrow(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    QWidget *ok = messageWindow->findChild<QWidget *>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    // The message is a window of its own, so the touch goes to its handle with a point in its
    // coordinates; tapAt() reaches only the game window.
    QTest::touchEvent(messageWindow->windowHandle(), touchScreen())
        .press(0, ok->mapTo(messageWindow, ok->rect().center()));
    QTest::touchEvent(messageWindow->windowHandle(), touchScreen())
        .release(0, ok->mapTo(messageWindow, ok->rect().center()));
    EXPECT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
}

TEST_P(Touching, ATapOpensTheLevelListAndAnotherChoosesALevel)
{
    auto *selector = control<QComboBox>("levelSelector");
    tapAt(selector->geometry().center());
    QAbstractItemView *list = selector->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(1, 0));
    // visualRect() is relative to the list's viewport, while the touch is sent to the popup window
    // that holds the list, so the point has to be mapped across.
    const QPoint at = list->viewport()->mapTo(list->window(), item.center());
    QTest::touchEvent(list->window()->windowHandle(), touchScreen()).press(0, at);
    QTest::touchEvent(list->window()->windowHandle(), touchScreen()).release(0, at);
    // The level is checked only after the list has closed, when the choice has been taken.
    ASSERT_TRUE(waitUntil([list] { return !list->isVisible(); }));
    EXPECT_EQ(game->session().level(), 1);
    EXPECT_TRUE(shown("nineRowBoard"));
}

// Bool() gives false and true, so each test runs once as PlainWindow and once as PinchingWindow.
INSTANTIATE_TEST_SUITE_P(WindowTakesTouch, Touching, testing::Bool(), [](const auto &param) {
    return std::string(param.param ? "PinchingWindow" : "PlainWindow");
});
