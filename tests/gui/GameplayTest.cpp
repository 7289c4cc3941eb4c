// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <vector>

using game_core::Direction;

namespace {

// A left step keeps the column and a right step adds one, so the route {R, R, L} goes through
// columns 1, 2 and 2 and ends in row 3.
constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

} // namespace

// Drives the game through its widgets, as a player would, and reads the result back from the sum
// fields, the arrows and the board's pixels. The numbers expected below depend on the order in
// which puzzles are dealt: the first Débutant puzzle has the best sum 37 and the second 38, so an
// extra deal in a test changes every sum after it.
class Gameplay : public GameFixture
{
protected:
    // Reads the red arrow alone; arrowsBlinkingTogether() is what checks that the blue one stands
    // at the same place.
    QPoint arrowPlace(Direction d) const
    {
        return arrowPicture(d == L ? "redStepLeftButton" : "redStepRightButton");
    }

    // Exactly one pair of arrows shows, both of one colour, at one place each.
    bool arrowsBlinkingTogether() const
    {
        const bool red = shown("redStepLeftButton") && shown("redStepRightButton");
        const bool blue = shown("blueStepLeftButton") && shown("blueStepRightButton");
        const bool samePlaces =
            arrowPicture("redStepLeftButton") == arrowPicture("blueStepLeftButton") &&
            arrowPicture("redStepRightButton") == arrowPicture("blueStepRightButton");
        // The last condition also turns down a whole pair showing together with the other colour's
        // left arrow, which red != blue alone would let through.
        return (red != blue) && samePlaces &&
               shown("redStepLeftButton") != shown("blueStepLeftButton");
    }

    bool noArrows() const
    {
        return !shown("redStepLeftButton") && !shown("redStepRightButton") &&
               !shown("blueStepLeftButton") && !shown("blueStepRightButton");
    }

    // A route with as many steps as the board has rows ends with the message open, after which the
    // game window takes no more clicks.
    void descend(const std::vector<Direction> &route)
    {
        for (Direction d : route)
            clickArrow(d);
    }

    // Returns once the message is hidden, which is before the delayed restart, so a caller can
    // still look at the finished descent. A failed ASSERT in here leaves this helper only, not the
    // test that called it.
    void closeMessageWithOk()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
        click(messageWindow->findChild<QWidget *>(QStringLiteral("okButton")));
        ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    }

    // Returned by value: a picture kept by a test stays as it was when the board is painted again,
    // so it can be compared later.
    QImage surface(const char *name = "sixRowBoard") const { return board(name)->surface(); }
};

TEST_F(Gameplay, BeforeAnyClickTheBoardWaitsEmpty)
{
    EXPECT_EQ(fieldText("bestSumField"), "0");
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_EQ(control<QComboBox>("levelSelector")->currentText(), "Débutant");
    EXPECT_TRUE(noArrows());
    EXPECT_FALSE(shown("restartButton"));
    EXPECT_TRUE(shown("sixRowBoard"));
    EXPECT_FALSE(shown("nineRowBoard"));
    // Equal to the bare picture means that no number is painted yet; after a deal the tests expect
    // the two to differ.
    EXPECT_EQ(surface(), board("sixRowBoard")->picture());
}

TEST_F(Gameplay, BlinkingWithNoArrowShownLeavesThemHidden)
{
    ASSERT_TRUE(timer("blinkTimer")->isActive());
    QSignalSpy blinks(timer("blinkTimer"), &QTimer::timeout);
    // Two timeouts give each colour its turn to appear by mistake. The ten seconds are a limit,
    // not a fixed wait.
    ASSERT_TRUE(waitUntil([&] { return blinks.count() >= 2; }, 10'000));
    EXPECT_TRUE(noArrows());
}

TEST_F(Gameplay, CommencerDealsTheFirstPuzzleOfTheRun)
{
    click(control("newGameButton"));
    EXPECT_EQ(fieldText("bestSumField"), "37");
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_EQ(arrowPlace(L), QPoint(352, 73));
    EXPECT_EQ(arrowPlace(R), QPoint(416, 73));
    // A deal starts with the red pair, so this needs no wait for a blink.
    EXPECT_TRUE(shown("redStepLeftButton"));
    EXPECT_TRUE(arrowsBlinkingTogether());
    EXPECT_FALSE(shown("restartButton"));
    EXPECT_NE(surface(), board("sixRowBoard")->picture());
}

TEST_F(Gameplay, CommencerTwiceDealsTheSecondPuzzle)
{
    click(control("newGameButton"));
    click(control("newGameButton"));
    EXPECT_EQ(fieldText("bestSumField"), "38");
}

TEST_F(Gameplay, ArrowsSwapColourEveryBlink)
{
    click(control("newGameButton"));
    ASSERT_TRUE(shown("redStepLeftButton"));
    ASSERT_TRUE(waitUntil([this] { return shown("blueStepLeftButton"); }, 2000));
    EXPECT_TRUE(arrowsBlinkingTogether());
    EXPECT_FALSE(shown("redStepLeftButton"));
    ASSERT_TRUE(waitUntil([this] { return shown("redStepLeftButton"); }, 2000));
    EXPECT_TRUE(arrowsBlinkingTogether());
}

// Regression: an arrow held down while the arrows blinked, the pressed one
// hidden and the other colour shown in its place, took no step on release.
TEST_F(Gameplay, AnArrowHeldDownAcrossABlinkStepsOnRelease)
{
    click(control("newGameButton"));
    QSignalSpy blinks(timer("blinkTimer"), &QTimer::timeout);
    // Taken before the press, because the release must land on the same spot even when the red
    // arrow has been hidden by then.
    const QPoint at = control("redStepLeftButton")->geometry().center();
    // Sent to the window rather than to the arrow, so that the widget receiving each event is
    // found by the window's own delivery, as with a real mouse.
    QTest::mousePress(game->windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(blinks.wait(5000));
    QTest::mouseRelease(game->windowHandle(), Qt::LeftButton, {}, at);
    // Exactly one row down: the click is neither lost nor counted twice.
    EXPECT_EQ(game->session().currentPuzzle().pathRow, 1) << "the click was lost";
    EXPECT_EQ(fieldText("pathSumField"), "1");
    EXPECT_TRUE(arrowsBlinkingTogether());
    EXPECT_TRUE(waitUntil([this] { return shown("blueStepLeftButton"); }, 2000));
    EXPECT_TRUE(waitUntil([this] { return shown("redStepLeftButton"); }, 2000));
}

TEST_F(Gameplay, TheBestDescentWinsAndTheSamePuzzleComesBack)
{
    click(control("newGameButton"));
    const QImage fresh = surface();

    // Through columns 1, 2, 2, 3, 3, 4, over the numbers 8, 7, 4, 8, 7 and 3, which add up to the
    // best sum, 37.
    const std::vector<Direction> route = {R, R, L, R, L, R};
    const std::vector<const char *> sums = {"8", "15", "19", "27", "34", "37"};
    for (std::size_t k = 0; k < route.size(); ++k) {
        clickArrow(route[k]);
        EXPECT_EQ(fieldText("pathSumField"), sums[k]) << "after step " << k + 1;
        EXPECT_TRUE(shown("restartButton")) << "RECOMMENCER appears at the first step";
    }
    ASSERT_TRUE(messageWindow->isVisible());
    EXPECT_EQ(messageWindow->text(), "Bravo, vous avez gagné !");
    // The arrows go on blinking behind the message, where the last step left them.
    // They straddle the cell reached at the fifth step, (3, 5).
    EXPECT_EQ(arrowPlace(L), QPoint(352 + 58, 73 + 79 * 5));
    // The place just checked adds up the first five steps: 79 down for each, and three steps right
    // against two left, which leaves one shift of 58 to the right.
    EXPECT_TRUE(arrowsBlinkingTogether());

    closeMessageWithOk();
    EXPECT_TRUE(noArrows());
    EXPECT_TRUE(shown("restartButton"));
    EXPECT_EQ(fieldText("pathSumField"), "37") << "nothing is reset before the delayed restart";

    // Either colour will do, since what matters is that the arrows are back, not which pair is
    // showing when the wait looks.
    ASSERT_TRUE(
        waitUntil([this] { return shown("redStepLeftButton") || shown("blueStepLeftButton"); }));
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_EQ(fieldText("bestSumField"), "37");
    EXPECT_EQ(arrowPlace(L), QPoint(352, 73));
    EXPECT_EQ(arrowPlace(R), QPoint(416, 73));
    EXPECT_EQ(surface(), fresh) << "the same numbers, all black again";
    // The restart happens once; a timer still running would wipe the child's next descent.
    EXPECT_FALSE(timer("restartTimer")->isActive());
}

TEST_F(Gameplay, AnotherDescentLoses)
{
    loseADescent();
    EXPECT_EQ(fieldText("pathSumField"), "18");
    ASSERT_TRUE(messageWindow->isVisible());
    EXPECT_EQ(messageWindow->text(), "Perdu. Cherchez mieux !");
}

TEST_F(Gameplay, TheGameWindowTakesNoClickWhileTheMessageIsOpen)
{
    loseADescent();
    click(control("newGameButton"));
    clickArrow(L);
    // A deal that got through would show 38, the second puzzle's best sum.
    EXPECT_EQ(fieldText("bestSumField"), "37") << "no new puzzle behind the message";
    EXPECT_EQ(fieldText("pathSumField"), "18");
    EXPECT_TRUE(messageWindow->isVisible());
}

TEST_F(Gameplay, ArrowsGoOnBlinkingBehindTheMessage)
{
    loseADescent();
    ASSERT_TRUE(messageWindow->isVisible());
    // The descent takes a varying time, so either colour may be showing now; the test waits for a
    // change from whichever it is.
    const bool redShowing = shown("redStepLeftButton");
    ASSERT_TRUE(waitUntil([&] { return shown("redStepLeftButton") != redShowing; }, 2000));
    EXPECT_TRUE(arrowsBlinkingTogether());
    EXPECT_TRUE(messageWindow->isVisible());
}

TEST_F(Gameplay, RecommencerMidDescentStartsTheSamePuzzleAgain)
{
    click(control("newGameButton"));
    const QImage fresh = surface();
    descend({R, R, L});
    ASSERT_EQ(fieldText("pathSumField"), "19");
    // Makes sure the steps did change the board, without which finding it fresh again after
    // RECOMMENCER would prove nothing.
    ASSERT_NE(surface(), fresh);

    click(control("restartButton"));
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_EQ(fieldText("bestSumField"), "37");
    EXPECT_EQ(arrowPlace(L), QPoint(352, 73));
    EXPECT_EQ(surface(), fresh);

    clickArrow(L);
    EXPECT_EQ(fieldText("pathSumField"), "1") << "the descent starts from the summit again";
}

// Picking a level in the selector, as a player does.
struct LevelCase
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::vector<int> levels; // chosen one after the other
    const char *bestSum;     // of the puzzle dealt; not checked when null
    const char *boardShown;
    const char *boardHidden;
    QPoint leftArrow;
    QPoint rightArrow;
    int rowCount; // steps until the message
};

class ChoosingALevel : public Gameplay, public testing::WithParamInterface<LevelCase>
{
};

TEST_P(ChoosingALevel, ShowsItsBoardAndDealsAPuzzleOfItsRows)
{
    const LevelCase &c = GetParam();
    // Each choice deals by itself, with no click on COMMENCER.
    for (int level : c.levels)
        chooseLevel(level);
    EXPECT_TRUE(shown(c.boardShown));
    EXPECT_FALSE(shown(c.boardHidden));
    if (c.bestSum) {
        EXPECT_EQ(fieldText("bestSumField"), c.bestSum);
    }
    EXPECT_NE(surface(c.boardShown), board(c.boardShown)->picture()) << "numbers were painted";
    EXPECT_EQ(arrowPlace(L), c.leftArrow);
    EXPECT_EQ(arrowPlace(R), c.rightArrow);
    // All the steps but the last, eight of nine at Confirme for instance, so that the message can
    // be seen to wait for the bottom row. Going left throughout is enough, as winning or losing
    // does not matter here.
    descend(std::vector<Direction>(static_cast<std::size_t>(c.rowCount - 1), L));
    EXPECT_FALSE(messageWindow->isVisible()) << "the message came before the bottom row";
    clickArrow(L);
    EXPECT_TRUE(messageWindow->isVisible());
}

// Débutant is the level at launch, so its case goes to level 1 first and comes back, which makes
// choosing it a real change. Expert shares the six-row board, but its arrows stand 2 lower than
// Débutant's.
INSTANTIATE_TEST_SUITE_P(
    Levels, ChoosingALevel,
    testing::Values(
        LevelCase{"Confirme", {1}, "54", "nineRowBoard", "sixRowBoard", {359, 74}, {415, 74}, 9},
        LevelCase{"Expert", {2}, "11,5", "sixRowBoard", "nineRowBoard", {352, 75}, {416, 75}, 6},
        LevelCase{"BackToDebutant",
                  {1, 0},
                  nullptr,
                  "sixRowBoard",
                  "nineRowBoard",
                  {352, 73},
                  {416, 73},
                  6}),
    [](const testing::TestParamInfo<LevelCase> &param) { return std::string(param.param.name); });

TEST_F(Gameplay, ExpertSumsAreWrittenInTenthsWithADecimalComma)
{
    chooseLevel(2);
    clickArrow(L);
    // A whole sum is written without a decimal part, "1" and not "1,0"; the next number, 1,4,
    // brings it to "2,4".
    EXPECT_EQ(fieldText("pathSumField"), "1");
    clickArrow(R);
    EXPECT_EQ(fieldText("pathSumField"), "2,4");
}

// QUITTER and its key end the program, and nothing ticks on after.
class Quitting : public Gameplay, public testing::WithParamInterface<bool>
{
};

TEST_P(Quitting, EndsTheProgram)
{
    const bool byKey = GetParam();
    click(control("newGameButton"));
    // Ctrl+Q is a key press, which needs the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(game.get()));
    // Any value but 0 would do: it tells the guard's exit from the game's own.
    constexpr int StillRunning = 99;
    // Queued so that it runs once exec() has started its loop; a quit asked for before that would
    // have no loop to end.
    QTimer::singleShot(0, game.get(), [this, byKey] {
        if (byKey)
            press(Qt::ControlModifier | Qt::Key_Q);
        else
            click(control("quitButton"));
    });
    QTimer guard; // ends a loop that quitting failed to end
    guard.setSingleShot(true);
    guard.callOnTimeout([] { QApplication::exit(StillRunning); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(game->isVisible());
    EXPECT_FALSE(timer("blinkTimer")->isActive());
    EXPECT_FALSE(timer("restartTimer")->isActive());
}

INSTANTIATE_TEST_SUITE_P(ClickOrKey, Quitting, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &param) {
                             return param.param ? std::string("CtrlQ") : std::string("Quitter");
                         });

namespace {

// What the sum field shows each time it is painted, and when the message
// window first paints, in the order they happen.
class PaintLog : public QObject
{
public:
    // Both widgets must exist already. The filter goes away by itself when the log is destroyed.
    PaintLog(QLineEdit *field, QWidget *message)
        : m_field(field)
        , m_message(message)
    {
        field->installEventFilter(this);
        message->installEventFilter(this);
    }

    std::vector<QString> fieldTextsBeforeTheMessage() const { return m_beforeMessage; }
    bool messagePainted() const { return m_messagePainted; }

protected:
    // Called before the widget handles the event, so the text noted is the one about to be
    // painted. It returns false in every case, which lets the painting go on as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == m_message)
            m_messagePainted = true;
        else if (watched == m_field && !m_messagePainted)
            m_beforeMessage.push_back(m_field->text());
        return false;
    }

private:
    QLineEdit *m_field;
    QWidget *m_message;
    // Stops growing at the message's first paint, so its last entry is what the child saw in the
    // field just before the message came up.
    std::vector<QString> m_beforeMessage;
    bool m_messagePainted = false;
};

} // namespace

// Guards against the last step's sum reaching the screen only after the
// message has come up over the board.
TEST_F(Gameplay, TheFinalSumIsPaintedBeforeTheMessageShows)
{
    click(control("newGameButton"));
    // Five of the six rows, which leaves the step that ends the descent for the log to watch.
    descend({L, L, L, L, L});
    PaintLog log(control<QLineEdit>("pathSumField"), messageWindow);
    clickArrow(L);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
    ASSERT_TRUE(waitUntil([&] { return log.messagePainted(); }));
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(log.fieldTextsBeforeTheMessage().empty());
    // The last entry and not the first: a paint left over from an earlier step may be noted before
    // it.
    EXPECT_EQ(log.fieldTextsBeforeTheMessage().back(), "18");
}
