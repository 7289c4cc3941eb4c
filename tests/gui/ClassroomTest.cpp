// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"
#include "ClassroomGuard.h"
#include "CommandLine.h"
#include "GameStart.h"
#include "LevelSelector.h"
#include "PictureButton.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "Texts.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

using game_core::PuzzleCode;
using game_core::QuitHold;

namespace {

// Plays the game in classroom mode and checks that it ends by a full hold of QUITTER or Ctrl+Q,
// stays full screen and keeps the level it was given. start() comes first in a test, since the
// other helpers reach the game through what it builds. Time is the fixture's own number: after()
// moves it and ticks the guard, which then decides whether a hold is complete or a key really let
// go. Two tables, of refused ways out and of kept levels, feed the parameterised tests.
constexpr std::int64_t HoldTime = QuitHold::HoldTime;
// Past the wait for a key's repeat, after which a release is decided.
constexpr std::int64_t Decided = QuitHold::RepeatGap + 1;

// The game started as the program starts it, with a class's options, on a
// clock the test moves by hand: no test waits three seconds.
class Classroom : public testing::Test
{
public:
    // A second call in one test builds the new game before the old one is destroyed, so call
    // TearDown() in between. A failed ASSERT here leaves this helper, not the test that called it.
    void start(bool classroom = true, std::optional<int> level = std::nullopt,
               std::optional<PuzzleCode> puzzle = std::nullopt)
    {
        CommandLine::Request request;
        request.classroom = classroom;
        request.level = level;
        request.puzzle = puzzle;
        m_start = std::make_unique<GameStart>(request, false);
        m_start->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&game()));
        // Found after the window is up, and null when the game was started without the classroom
        // option.
        guard = game().findChild<ClassroomGuard *>();
        if (guard)
            guard->setClock([this] { return now; });
    }

    // Destroys the game while the fixture's clock, which the guard reads, still exists. It may run
    // twice, as resetting an empty pointer does nothing.
    void TearDown() override { m_start.reset(); }

    GameWindow &game() const { return m_start->game(); }
    PictureButton *quitButton() const
    {
        return game().findChild<PictureButton *>(QStringLiteral("quitButton"));
    }
    LevelSelector *selector() const
    {
        return game().findChild<LevelSelector *>(QStringLiteral("levelSelector"));
    }
    // The sentence shown on the game, if any.
    QString shown() const
    {
        const auto *note = game().findChild<QLabel *>(QStringLiteral("helpNote"));
        // A hidden label can still hold its last text, so the text counts only while the label is
        // visible.
        return note->isVisible() ? note->text() : QString();
    }
    QString toldScreenReader() const { return game().findChild<Announcer *>()->sentence(); }
    QString readAloud() const { return game().readAloud().lastSentence(); }

    // Time goes by, and the hold's clock ticks.
    void after(std::int64_t ms)
    {
        // The time moves before the tick, so the guard judges by the new time. However large the
        // step, it makes a single tick. The guard must not be null, which limits this to classroom
        // games.
        now += ms;
        guard->tick();
    }

    void pressQuitButton() const
    {
        // Sent to the window rather than to the button, so that Qt finds the control under the
        // pointer as it does for a real mouse.
        QTest::mousePress(game().windowHandle(), Qt::LeftButton, {}, quitCentre());
    }
    void releaseQuitButton() const
    {
        QTest::mouseRelease(game().windowHandle(), Qt::LeftButton, {}, quitCentre());
    }
    // COMMENCER clicked.
    void dealt() const
    {
        const QWidget *button = game().findChild<QWidget *>(QStringLiteral("newGameButton"));
        QTest::mouseClick(game().windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    }
    // geometry() is relative to the button's parent while clicks are placed relative to the
    // window, so the two must share an origin.
    QPoint quitCentre() const { return quitButton()->geometry().center(); }
    // The keys as the keyboard sends them, to the control with the focus.
    void quitKeys(bool down) const
    {
        // With no control focused the keys go to the game window itself.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &game();
        if (down)
            QTest::keyPress(focused, Qt::Key_Q, Qt::ControlModifier);
        else
            QTest::keyRelease(focused, Qt::Key_Q, Qt::ControlModifier);
    }

    static QString adultHolds()
    {
        return Texts::translated(Texts::AdultHoldsToQuit).arg(Texts::translated(Texts::Quit));
    }

    // Belongs to the game, so it dangles after TearDown() until start() looks it up again.
    ClassroomGuard *guard = nullptr;
    // In milliseconds. It goes on from where it stands when a test starts a second game.
    std::int64_t now = 10'000;

private:
    std::unique_ptr<GameStart> m_start;
};

// A way to try to leave, with the words that name it in test output. take() must leave nothing
// pressed and the release decided, because the test checks the outcome straight after it.
struct WayOut
{
    const char *what;
    std::function<void(Classroom &)> take;

    friend void PrintTo(const WayOut &w, std::ostream *os) { *os << w.what; }
};

// Entries that press something end with after(Decided), since a release is not judged at once. The
// two closes need no time to pass.
const WayOut Ways[] = {
    {"a click on QUITTER",
     [](Classroom &t) {
         QTest::mouseClick(t.game().windowHandle(), Qt::LeftButton, {}, t.quitCentre());
         t.after(Decided);
     }},
    {"Return on QUITTER",
     [](Classroom &t) {
         t.quitButton()->setFocus();
         QTest::keyClick(t.quitButton(), Qt::Key_Return);
         t.after(Decided);
     }},
    {"QUITTER held a moment under three seconds",
     [](Classroom &t) {
         t.pressQuitButton();
         t.after(HoldTime - 1);
         t.releaseQuitButton();
         // The clock now stands at HoldTime + RepeatGap past the press, so a refusal also shows
         // that time after the release does not count towards the hold.
         t.after(Decided);
     }},
    {"Ctrl+Q pressed and let go",
     [](Classroom &t) {
         t.quitKeys(true);
         t.after(200);
         t.quitKeys(false);
         t.after(Decided);
     }},
    {"Ctrl+Q held a moment under three seconds",
     [](Classroom &t) {
         t.quitKeys(true);
         t.after(HoldTime - 20);
         t.quitKeys(false);
         t.after(Decided);
     }},
    {"the window closed by the program's own call", [](Classroom &t) { t.game().close(); }},
    {"the window manager's close: Alt+F4 or a title bar's close box",
     [](Classroom &t) {
         // Synchronous delivery handles the close before this call returns; a queued one could
         // still be waiting when the test looks at the window.
         QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
             t.game().windowHandle());
     }},
};

class WaysOut : public Classroom, public testing::WithParamInterface<WayOut>
{
};

} // namespace

TEST_P(WaysOut, AreRefusedAndSayAnAdultHoldsQuitter)
{
    start();
    // Stops here on a null guard, which the clock helper would dereference.
    ASSERT_NE(guard, nullptr);
    // A puzzle must be in play for the checks on the phase, the arrows and the step below.
    dealt();
    GetParam().take(*this);
    EXPECT_TRUE(game().isVisible());
    EXPECT_FALSE(guard->mayClose());
    EXPECT_EQ(shown(), adultHolds());
    EXPECT_EQ(toldScreenReader(), adultHolds());
    EXPECT_EQ(readAloud(), adultHolds());
    EXPECT_EQ(quitButton()->fill(), 0.0) << "the fill empties once let go";
    // The game plays on, its arrows blinking.
    EXPECT_EQ(game().session().currentPhase(), game_core::Phase::Descending);
    EXPECT_TRUE(game().findChild<QTimer *>(QStringLiteral("blinkTimer"))->isActive());
    // Comes after the checks on the sentence because a step clears it. From the summit, one step
    // brings pathRow from 0 to 1.
    game().stepLeft();
    EXPECT_EQ(game().session().currentPuzzle().pathRow, 1);
    EXPECT_TRUE(shown().isEmpty()) << "the next move takes the sentence away";
}

INSTANTIATE_TEST_SUITE_P(Classroom, WaysOut, testing::ValuesIn(Ways),
                         [](const testing::TestParamInfo<WayOut> &test) {
                             // Test names take letters, digits and underscores, so "a click on
                             // QUITTER" becomes "a_click_on_QUITTER". Two entries must not become
                             // equal once replaced.
                             std::string name = test.param.what;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(Classroom, QuitterHeldThreeSecondsFillsAsItGoesAndEndsTheGame)
{
    start();
    // Set up before the press, so that the sentence said at the press is counted.
    QSignalSpy told(guard, &ClassroomGuard::told);
    pressQuitButton();
    const QString holdOn = Texts::translated(Texts::HoldToQuit);
    EXPECT_EQ(shown(), holdOn);
    EXPECT_EQ(toldScreenReader(), holdOn);
    EXPECT_EQ(readAloud(), holdOn);
    for (int tick = 1; tick < 75; ++tick)
        after(20); // 1.48 s in all
    // 74 ticks of 20 ms make 1480 ms; of a 3000 ms hold that is about 0.493 of the fill.
    EXPECT_DOUBLE_EQ(quitButton()->fill(), 1480.0 / HoldTime);
    EXPECT_TRUE(game().isVisible());
    // Brings the total to HoldTime - 1; the next millisecond reaches HoldTime exactly, which is
    // enough to quit.
    after(HoldTime - 1480 - 1);
    EXPECT_TRUE(game().isVisible()) << "a millisecond short";
    after(1);
    EXPECT_FALSE(game().isVisible());
    EXPECT_EQ(told.count(), 1) << "said once, not at every tick";
    // Lets the simulated button go, so that no press is carried over into the next test.
    releaseQuitButton();
}

TEST_F(Classroom, CtrlQHeldThreeSecondsEndsTheGameThroughItsRepeats)
{
    start();
    quitKeys(true);
    // Some X servers send a key's repeats as a release and a press at once.
    for (std::int64_t held = 0; held + 40 < HoldTime; held += 40) {
        // The clock stands still between this release and the press, so the guard must take the
        // pair for a repeat and let the hold run on. With a 3000 ms hold the loop makes 74 turns,
        // 2960 ms, and the 40 after it complete the hold.
        quitKeys(false);
        quitKeys(true);
        after(40);
        ASSERT_TRUE(game().isVisible()) << held;
    }
    after(40);
    EXPECT_FALSE(game().isVisible());
}

TEST_F(Classroom, CtrlQLetGoAfterThreeSecondsEndsTheGameWhenNoTickCameBefore)
{
    start();
    quitKeys(true);
    // Moves the time without a tick, so the guard first meets the long hold when the keys are
    // released.
    now += HoldTime + 100;
    quitKeys(false);
    // The release alone ends nothing, since a press could still follow it as a repeat. The tick
    // past the gap decides, and the hold is then long enough.
    EXPECT_TRUE(game().isVisible());
    after(Decided);
    EXPECT_FALSE(game().isVisible());
}

// Keys let go in another window are never heard: the hold must not run on
// and end the game by itself.
TEST_F(Classroom, KeysHeldAsTheWindowLosesTheKeyboardEndNothing)
{
    start();
    quitKeys(true);
    after(1000);
    QEvent deactivated(QEvent::WindowDeactivate);
    // sendEvent() delivers at once and does not take ownership, so an event on the stack will do.
    QCoreApplication::sendEvent(&game(), &deactivated);
    // Makes 1000 ms more than a full hold since the press, with no release ever sent.
    after(HoldTime);
    EXPECT_TRUE(game().isVisible());
    EXPECT_EQ(quitButton()->fill(), 0.0);
}

TEST_F(Classroom, FullScreenWithItsDialogsAboveIt)
{
    start();
    EXPECT_TRUE(game().windowState() & Qt::WindowFullScreen);
    for (const char *name : {"messageWindow", "rulesWindow"}) {
        const auto *dialog = game().findChild<QDialog *>(QLatin1String(name));
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint) << name;
    }
}

// Regression: in a class the rules' list of keys offered Ctrl+Q alone, which
// ends nothing there, and the keys of a level selector a kept level disables.
TEST_F(Classroom, TheRulesKeysSayHowAClassQuitsAndLeaveOutAKeptLevel)
{
    // With an empty key the line comes down to its label, so the search does not depend on which
    // keys are listed.
    const QString level = Texts::translated(Texts::RulesKeyLine)
                              .arg(Texts::translated(Texts::Level), QString())
                              .trimmed();
    const QString held = Texts::translated(Texts::KeysHeldToQuit).arg(QStringLiteral("Ctrl+Q"));
    for (const std::optional<int> kept : {std::optional<int>{}, std::optional<int>{1}}) {
        start(true, kept);
        game().startWithHelp();
        game().showRules();
        const auto *pane =
            game().rulesWindow().findChild<QPlainTextEdit *>(QStringLiteral("rulesPane"));
        ASSERT_NE(pane, nullptr);
        const QString rules = pane->toPlainText();
        EXPECT_TRUE(rules.contains(held)) << rules.toStdString();
        // Asks whether a level was given, not whether it is zero: the line is expected in the
        // first round and not in the second.
        EXPECT_EQ(rules.contains(level), !kept) << rules.toStdString();
        TearDown();
    }
}

// A window manager's keys, or a title bar Qt draws on Wayland, minimise or
// restore the window: it comes back full screen, the descent as it was.
TEST_F(Classroom, StaysFullScreenWhateverAWindowManagerDoes)
{
    start(true, 1);
    dealt();
    game().stepLeft();
    for (const Qt::WindowStates state :
         {Qt::WindowStates(Qt::WindowMinimized | Qt::WindowFullScreen),
          Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized)}) {
        // Sets the state on the native window from outside the game. The change may arrive later,
        // hence the wait, and the exact comparison refuses a minimised flag left beside full
        // screen.
        game().windowHandle()->setWindowStates(state);
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return game().windowHandle()->windowStates() == Qt::WindowFullScreen &&
                   game().isVisible();
        })) << state.toInt();
        EXPECT_EQ(game().session().currentPuzzle().pathRow, 1);
    }
}

TEST_F(Classroom, WithoutTheOptionTheGameIsAsEver)
{
    // No guard exists in this test, so the clock helpers cannot be used.
    start(false, 2);
    EXPECT_EQ(guard, nullptr);
    EXPECT_TRUE(game().windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(game().windowState() & Qt::WindowFullScreen);
    for (const char *name : {"messageWindow", "rulesWindow"})
        EXPECT_FALSE(game().findChild<QDialog *>(QLatin1String(name))->windowFlags() &
                     Qt::WindowStaysOnTopHint)
            << name;
    // A level asked for without a class: shown, and the player may change it.
    EXPECT_EQ(selector()->currentIndex(), 2);
    EXPECT_TRUE(selector()->isEnabled());
    QTest::mouseClick(game().windowHandle(), Qt::LeftButton, {}, quitCentre());
    EXPECT_FALSE(game().isVisible()) << "QUITTER ends the game at once";
}

namespace {

// An empty level means that none was asked for, which differs from level 0.
struct KeptLevel
{
    std::optional<int> level;
    std::optional<PuzzleCode> puzzle;
    int shownFirst;     // by the selector, before COMMENCER
    int shownAfterDeal; // once COMMENCER dealt
    bool selectorEnabled;

    friend void PrintTo(const KeptLevel &k, std::ostream *os)
    {
        *os << "level " << k.level.value_or(-1) << (k.puzzle ? " with a code" : "");
    }
};

class KeptLevels : public Classroom, public testing::WithParamInterface<KeptLevel>
{
};

// The third and last rows show the same level, 0, but only the third was given it, so its selector
// is disabled. In the fourth the code brings level 1 first, then COMMENCER deals at the kept level
// 0.
const KeptLevel LevelCases[] = {
    {1, std::nullopt, 1, 1, false},
    {2, std::nullopt, 2, 2, false},
    {0, std::nullopt, 0, 0, false},
    // The code's puzzle first, at its level; the level kept after it.
    {0, PuzzleCode{1, 5U}, 1, 0, false},
    {2, PuzzleCode{0, 5U}, 0, 2, false},
    // No level asked for: the class may choose.
    {std::nullopt, std::nullopt, 0, 0, true},
};

} // namespace

TEST_P(KeptLevels, TheSelectorShowsTheLevelInPlayAndIsDisabled)
{
    const KeptLevel &k = GetParam();
    start(true, k.level, k.puzzle);
    EXPECT_EQ(selector()->currentIndex(), k.shownFirst);
    EXPECT_EQ(game().session().level(), k.shownFirst);
    EXPECT_EQ(selector()->isEnabled(), k.selectorEnabled);
    QTest::mouseClick(
        game().windowHandle(), Qt::LeftButton, {},
        game().findChild<QWidget *>(QStringLiteral("newGameButton"))->geometry().center());
    EXPECT_EQ(selector()->currentIndex(), k.shownAfterDeal);
    EXPECT_EQ(game().session().level(), k.shownAfterDeal);
    // Checks the puzzle itself against the level's table, as the selector and session could agree
    // on a level while the deal used another.
    EXPECT_EQ(game().session().currentPuzzle().rowCount,
              game_core::LevelTable[std::size_t(k.shownAfterDeal)].rowCount);
    EXPECT_EQ(selector()->isEnabled(), k.selectorEnabled);
    // Neither Tab nor the wheel reaches a disabled selector.
    EXPECT_EQ(selector()->focusPolicy() != Qt::NoFocus && selector()->isEnabled(),
              k.selectorEnabled);
}

// Without a naming function the cases are numbered by position, so a row inserted above others
// renumbers them.
INSTANTIATE_TEST_SUITE_P(Classroom, KeptLevels, testing::ValuesIn(LevelCases));
