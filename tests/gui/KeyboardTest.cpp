// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"
#include "BestDescent.h"
#include "FocusRing.h"
#include "GameFixture.h"
#include "Numbers.h"
#include "PictureButton.h"
#include "Pictures.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using game_core::Direction;

namespace {

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Keypad = Qt::KeypadModifier;

// Every command of the game window a key or a button may trigger.
const std::array<const char *, 11> Actions{"stepLeftAction",  "stepRightAction", "newGameAction",
                                           "restartAction",   "rulesAction",     "quitAction",
                                           "readAloudAction", "sayAgainAction",  "hintAction",
                                           "helpAction",      "methodAction"};

// The command a picture button stands for.
std::string actionOf(const std::string &button)
{
    return button.substr(0, button.size() - std::string("Button").size()) + "Action";
}

std::string keyName(QKeyCombination keys)
{
    return QKeySequence(keys).toString().toStdString();
}

// The best sum of the puzzle dealt at level after a first one at "Débutant".
std::string secondBestSum(int level)
{
    game_core::Puzzle puzzle;
    puzzle.newPuzzle(0, game_core::LevelTable[0].rowCount);
    puzzle.newPuzzle(level, game_core::LevelTable[level].rowCount);
    return Numbers::written(puzzle.bestSum, game_core::valuesOf(level)).toStdString();
}

// WCAG relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The game window played from the keyboard, every key pressed into the window
// that has the keyboard focus, as a real keyboard does.
class Keyboard : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(game.get()));
        for (const char *name : Actions) {
            auto *action = game->findChild<QAction *>(QLatin1String(name));
            ASSERT_NE(action, nullptr) << "no action named " << name;
            spies[name] = std::make_unique<QSignalSpy>(action, &QAction::triggered);
        }
    }

    // How many times each command was triggered since the spies were set,
    // the commands never triggered left out.
    std::map<std::string, int> triggered() const
    {
        std::map<std::string, int> counts;
        for (const auto &[name, spy] : spies) {
            if (spy->count() > 0)
                counts[name] = static_cast<int>(spy->count());
        }
        return counts;
    }

    void clearTriggered()
    {
        for (auto &entry : spies)
            entry.second->clear();
    }

    // The one arrow of direction d showing now.
    const char *shownArrow(Direction d) const
    {
        if (d == L)
            return shown("redStepLeftButton") ? "redStepLeftButton" : "blueStepLeftButton";
        return shown("redStepRightButton") ? "redStepRightButton" : "blueStepRightButton";
    }

    static QKeyCombination keyFor(Direction d) { return d == L ? Qt::Key_Left : Qt::Key_Right; }

    void focus(const char *name)
    {
        control(name)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([&] { return control(name)->hasFocus(); }));
    }

    QWidget *focused() const { return QApplication::focusWidget(); }

    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
};

// Regression: the game's keys acted inside the open level list, so Ctrl+Q
// there quit the game and Left or Right moved the skier behind the list.
TEST_F(Keyboard, GameKeysDoNothingInTheOpenLevelList)
{
    click(control("newGameButton"));
    auto *selector = control<QComboBox>("levelSelector");
    selector->showPopup();
    QWidget *list = selector->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    clearTriggered();
    for (QKeyCombination keys :
         {QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Left), Ctrl | Qt::Key_N,
          QKeyCombination(Qt::Key_F1), Ctrl | Qt::Key_Q, QKeyCombination(Qt::Key_F3),
          QKeyCombination(Qt::Key_F4), QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::Key_F6),
          QKeyCombination(Qt::Key_F7)})
        QTest::keyClick(list->windowHandle(), keys.key(), keys.keyboardModifiers());
    EXPECT_TRUE(game->isVisible()) << "the game was quit";
    EXPECT_EQ(triggered(), (std::map<std::string, int>{}));
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_FALSE(rulesWindow->isVisible());
    selector->hidePopup();
}

TEST_F(Keyboard, FocusStartsOnCommencer)
{
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), "newGameButton");
}

// Regression: a level change that swaps the boards tested the wrong one for
// the focus, and the focus left the board for the next control.
TEST_F(Keyboard, ALevelChangeKeepsTheFocusOnTheBoardNowShown)
{
    press(Qt::Key_F2);
    ASSERT_TRUE(board("sixRowBoard")->hasFocus()) << "a deal gives the board the focus";
    chooseLevel(1);
    EXPECT_TRUE(board("nineRowBoard")->hasFocus()) << "six rows to nine";
    chooseLevel(2);
    EXPECT_TRUE(board("sixRowBoard")->hasFocus()) << "nine rows to six";
}

struct StepKeyCase
{
    QKeyCombination keys;
    Direction direction;
    const char *focus;
    const char *sum; // after that one step from the summit of the first puzzle

    friend void PrintTo(const StepKeyCase &c, std::ostream *os)
    {
        *os << keyName(c.keys) << " on " << c.focus;
    }
};

class StepKeys : public Keyboard, public testing::WithParamInterface<StepKeyCase>
{
};

TEST_P(StepKeys, StepWhateverHasTheFocus)
{
    const StepKeyCase &c = GetParam();
    click(control("newGameButton"));
    focus(c.focus);
    const QPoint before = arrowPicture("redStepLeftButton");
    clearTriggered();

    press(c.keys);
    EXPECT_EQ(triggered(), (std::map<std::string, int>{
                               {c.direction == L ? "stepLeftAction" : "stepRightAction", 1}}));
    EXPECT_EQ(fieldText("pathSumField"), c.sum);
    EXPECT_TRUE(shown("restartButton"));
    EXPECT_EQ(arrowPicture("redStepLeftButton").y(), before.y() + 79)
        << "the arrows went down a row";
    EXPECT_EQ(fieldText("bestSumField"), "37") << "no new puzzle";
    EXPECT_EQ(control<QComboBox>("levelSelector")->currentIndex(), 0) << "the level stays";
    EXPECT_EQ(focused()->objectName(), c.focus) << "the focus stays where it was";
}

const StepKeyCase StepKeyCases[] = {
    {Qt::Key_Left, L, "newGameButton", "1"},
    {Qt::Key_Right, R, "newGameButton", "8"},
    {Keypad | Qt::Key_1, L, "newGameButton", "1"},
    {Keypad | Qt::Key_3, R, "newGameButton", "8"},
    // Keypad 1 and 3 with Num Lock off.
    {Keypad | Qt::Key_End, L, "newGameButton", "1"},
    {Keypad | Qt::Key_PageDown, R, "newGameButton", "8"},
    {Qt::Key_Left, L, "rulesButton", "1"},
    {Qt::Key_Right, R, "quitButton", "8"},
    // The selector does not take Left and Right for itself.
    {Qt::Key_Left, L, "levelSelector", "1"},
    {Qt::Key_Right, R, "levelSelector", "8"},
    {Keypad | Qt::Key_End, L, "levelSelector", "1"},
    {Keypad | Qt::Key_PageDown, R, "levelSelector", "8"},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, StepKeys, testing::ValuesIn(StepKeyCases));

// A keypad key exactly as the X server's keyboard hands it to Qt, measured
// under Xvfb with xdotool by keycode: the key Qt makes of it, the keycode,
// the keysym, Num Lock (X's Mod2) and the text.
struct KeypadFromXCase
{
    const char *name;
    Qt::Key key;
    quint32 keycode;
    quint32 keysym;
    bool numLock;
    const char *text;
    const char *sum; // after it, from the summit of the first puzzle

    friend void PrintTo(const KeypadFromXCase &c, std::ostream *os) { *os << c.name; }
};

class KeypadFromX : public Keyboard, public testing::WithParamInterface<KeypadFromXCase>
{
};

// Guards against keypad 4 and 6 with Num Lock off stepping as Left and Right
// do: a screen reader's own review keys must not move the skier.
TEST_P(KeypadFromX, OneAndThreeStepAndTheRestOfThePadIsLeftAlone)
{
    const KeypadFromXCase &c = GetParam();
    press(Qt::Key_F2);
    clearTriggered();
    const quint32 mod2 = 0x10;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindowSystemInterface::handleExtendedKeyEvent(
            game->windowHandle(), type, c.key, Qt::KeypadModifier, c.keycode, c.keysym,
            c.numLock ? mod2 : 0, QString::fromLatin1(c.text));
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    EXPECT_EQ(fieldText("pathSumField"), c.sum);
}

const KeypadFromXCase KeypadFromXCases[] = {
    {"KP_End", Qt::Key_End, 87, 0xff9c, false, "", "1"},
    {"KP_1", Qt::Key_1, 87, 0xffb1, true, "1", "1"},
    {"KP_Next", Qt::Key_PageDown, 89, 0xff9b, false, "", "8"},
    {"KP_3", Qt::Key_3, 89, 0xffb3, true, "3", "8"},
    {"KP_Left", Qt::Key_Left, 83, 0xff96, false, "", "0"},
    {"KP_4", Qt::Key_4, 83, 0xffb4, true, "4", "0"},
    {"KP_Right", Qt::Key_Right, 85, 0xff98, false, "", "0"},
    {"KP_6", Qt::Key_6, 85, 0xffb6, true, "6", "0"},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, KeypadFromX, testing::ValuesIn(KeypadFromXCases),
                         [](const auto &test) { return std::string(test.param.name); });

// How the player picks a level with the keys before playing it.
struct LevelByKeysCase
{
    int level;
    std::vector<QKeyCombination> keys;
    const char *name;

    friend void PrintTo(const LevelByKeysCase &c, std::ostream *os) { *os << c.name; }
};

class WinByKeys : public Keyboard, public testing::WithParamInterface<LevelByKeysCase>
{
};

TEST_P(WinByKeys, AWholeBestDescentByKeysAloneWins)
{
    const LevelByKeysCase &c = GetParam();
    for (QKeyCombination keys : c.keys)
        press(keys);
    ASSERT_EQ(control<QComboBox>("levelSelector")->currentIndex(), c.level);

    // The window's first puzzle of the run is the first puzzle of a fresh record.
    game_core::Puzzle expected;
    expected.newPuzzle(c.level, game_core::LevelTable[c.level].rowCount);
    ASSERT_EQ(fieldText("bestSumField"),
              Numbers::written(expected.bestSum, game_core::valuesOf(c.level)));

    for (Direction d : oracle::BestRoute(expected)) {
        ASSERT_FALSE(messageWindow->isVisible()) << "the message came before the bottom row";
        press(keyFor(d));
    }
    ASSERT_TRUE(messageWindow->isVisible());
    EXPECT_EQ(messageWindow->text(), "Bravo, vous avez gagné !");
    EXPECT_EQ(fieldText("pathSumField"), fieldText("bestSumField"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(messageWindow));

    press(Qt::Key_Return); // OK of the message
    ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    ASSERT_TRUE(
        waitUntil([this] { return shown("redStepLeftButton") || shown("blueStepLeftButton"); }));
    EXPECT_EQ(fieldText("pathSumField"), "0");
    press(keyFor(oracle::BestRoute(expected).front()));
    EXPECT_NE(fieldText("pathSumField"), "0") << "the next descent goes on by keys";
}

const LevelByKeysCase LevelByKeysCases[] = {
    {0, {Qt::Key_F2}, "Debutant_by_F2"},
    {0, {Ctrl | Qt::Key_N}, "Debutant_by_CtrlN"},
    {0, {Qt::Key_Return}, "Debutant_by_Return_on_Commencer"},
    // Shift+Tab goes round from COMMENCER to the board, then to the selector;
    // a letter picks.
    {1,
     {Qt::ShiftModifier | Qt::Key_Backtab, Qt::ShiftModifier | Qt::Key_Backtab, Qt::Key_C},
     "Confirme_by_its_letter"},
    {2,
     {Qt::ShiftModifier | Qt::Key_Backtab, Qt::ShiftModifier | Qt::Key_Backtab, Qt::Key_End},
     "Expert_by_End"},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, WinByKeys, testing::ValuesIn(LevelByKeysCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct ShortcutCase
{
    QKeyCombination keys;
    const char *button;

    friend void PrintTo(const ShortcutCase &c, std::ostream *os) { *os << keyName(c.keys); }
};

class Shortcuts : public Keyboard, public testing::WithParamInterface<ShortcutCase>
{
};

TEST_P(Shortcuts, TriggerTheirCommandOnceMidDescent)
{
    const ShortcutCase &c = GetParam();
    click(control("newGameButton"));
    clickArrow(R);
    ASSERT_TRUE(shown("restartButton"));
    focus("levelSelector");
    clearTriggered();

    press(c.keys);
    EXPECT_EQ(triggered(), (std::map<std::string, int>{{actionOf(c.button), 1}}));
    if (rulesWindow->isVisible())
        press(Qt::Key_Escape);
}

const ShortcutCase ShortcutCases[] = {
    {Ctrl | Qt::Key_N, "newGameButton"},
    {Qt::Key_F2, "newGameButton"},
    {Ctrl | Qt::Key_R, "restartButton"},
    {Qt::Key_F1, "rulesButton"},
    {Ctrl | Qt::Key_Q, "quitButton"},
    // Reading aloud's commands have no button; the name still gives the action.
    {Qt::Key_F3, "readAloudButton"},
    {Qt::Key_F4, "sayAgainButton"},
    // Nor have help's.
    {Qt::Key_F5, "hintButton"},
    {Qt::Key_F6, "helpButton"},
    {Qt::Key_F7, "methodButton"},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, Shortcuts, testing::ValuesIn(ShortcutCases));

TEST_F(Keyboard, ShortcutsRunTheirButtonsHandlers)
{
    press(Ctrl | Qt::Key_N);
    EXPECT_EQ(fieldText("bestSumField"), "37");
    press(Qt::Key_F2);
    EXPECT_EQ(fieldText("bestSumField"), "38") << "a second new puzzle";

    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_NE(fieldText("pathSumField"), "0");
    press(Ctrl | Qt::Key_R);
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_EQ(fieldText("bestSumField"), "38") << "the same puzzle again";
    EXPECT_EQ(arrowPicture("redStepLeftButton"), QPoint(352, 73));

    press(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
}

// Keys whose button is hidden, in each state where it is.
struct HiddenCase
{
    const char *state;
    QKeyCombination keys;

    friend void PrintTo(const HiddenCase &c, std::ostream *os)
    {
        *os << keyName(c.keys) << " " << c.state;
    }
};

class HiddenButtonKeys : public Keyboard, public testing::WithParamInterface<HiddenCase>
{
};

TEST_P(HiddenButtonKeys, DoNothing)
{
    const HiddenCase &c = GetParam();
    if (std::string(c.state) == "after a descent") {
        // Between the message and the delayed restart no arrow is shown;
        // the restart is held off while the keys are tried.
        timer("restartTimer")->setInterval(60'000);
        loseADescent();
        ASSERT_TRUE(QTest::qWaitForWindowActive(messageWindow));
        press(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
        ASSERT_TRUE(timer("restartTimer")->isActive());
    }
    const QString best = fieldText("bestSumField");
    const QString sum = fieldText("pathSumField");
    const QImage board = this->board("sixRowBoard")->surface();
    clearTriggered();

    press(c.keys);
    EXPECT_EQ(triggered(), (std::map<std::string, int>{}));
    EXPECT_EQ(fieldText("bestSumField"), best);
    EXPECT_EQ(fieldText("pathSumField"), sum);
    EXPECT_EQ(this->board("sixRowBoard")->surface(), board);
}

const HiddenCase HiddenCases[] = {
    {"before any puzzle", Qt::Key_Left},       {"before any puzzle", Qt::Key_Right},
    {"before any puzzle", Keypad | Qt::Key_1}, {"before any puzzle", Keypad | Qt::Key_3},
    {"before any puzzle", Ctrl | Qt::Key_R},   {"after a descent", Qt::Key_Left},
    {"after a descent", Qt::Key_Right},        {"after a descent", Keypad | Qt::Key_PageDown},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, HiddenButtonKeys, testing::ValuesIn(HiddenCases));

// Every game key while a dialog is open, sent to the dialog that has the
// keyboard focus, and to the game window itself should a key stray there.
struct DialogCase
{
    const char *dialog;
    bool toGameWindow;

    friend void PrintTo(const DialogCase &c, std::ostream *os)
    {
        *os << c.dialog << (c.toGameWindow ? " keys to the game window" : "");
    }
};

class KeysBehindADialog : public Keyboard, public testing::WithParamInterface<DialogCase>
{
};

TEST_P(KeysBehindADialog, DoNothing)
{
    const DialogCase &c = GetParam();
    QDialog *dialog = nullptr;
    if (std::string(c.dialog) == "message") {
        loseADescent();
        dialog = messageWindow;
    } else {
        click(control("newGameButton"));
        clickArrow(L);
        click(control("rulesButton"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
        dialog = rulesWindow;
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const QString sum = fieldText("pathSumField");
    clearTriggered();

    for (QKeyCombination keys :
         {QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_Right), Keypad | Qt::Key_1,
          Keypad | Qt::Key_3, Ctrl | Qt::Key_N, QKeyCombination(Qt::Key_F2), Ctrl | Qt::Key_R,
          QKeyCombination(Qt::Key_F1), Ctrl | Qt::Key_Q, QKeyCombination(Qt::Key_F3),
          QKeyCombination(Qt::Key_F4), QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::Key_F6),
          QKeyCombination(Qt::Key_F7)}) {
        if (c.toGameWindow)
            QTest::keyClick(game->windowHandle(), keys.key(), keys.keyboardModifiers());
        else
            press(keys);
    }
    EXPECT_EQ(triggered(), (std::map<std::string, int>{}));
    EXPECT_EQ(fieldText("pathSumField"), sum);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(game->isVisible());
    dialog->done(QDialog::Accepted);
}

const DialogCase DialogCases[] = {
    {"message", false},
    {"message", true},
    {"rules", false},
    {"rules", true},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, KeysBehindADialog, testing::ValuesIn(DialogCases));

struct PressKeyCase
{
    QKeyCombination keys;
    const char *button;

    friend void PrintTo(const PressKeyCase &c, std::ostream *os)
    {
        *os << keyName(c.keys) << " on " << c.button;
    }
};

class PressKeys : public Keyboard, public testing::WithParamInterface<PressKeyCase>
{
};

TEST_P(PressKeys, PressTheFocusedButtonOnceAndItsCommandRuns)
{
    const PressKeyCase &c = GetParam();
    click(control("newGameButton"));
    clickArrow(L);
    focus(c.button);
    clearTriggered();

    press(c.keys);
    EXPECT_EQ(triggered(), (std::map<std::string, int>{{actionOf(c.button), 1}}));
    if (rulesWindow->isVisible())
        press(Qt::Key_Escape);
}

const PressKeyCase PressKeyCases[] = {
    {Qt::Key_Return, "newGameButton"},         {Keypad | Qt::Key_Enter, "newGameButton"},
    {Qt::Key_Space, "newGameButton"},          {Qt::Key_Return, "restartButton"},
    {Keypad | Qt::Key_Enter, "restartButton"}, {Qt::Key_Return, "rulesButton"},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, PressKeys, testing::ValuesIn(PressKeyCases));

// Help is off until F6 turns it on: F5 alone shows nothing and says nothing.
TEST_F(Keyboard, TheHintKeyDoesNothingUntilHelpIsTurnedOn)
{
    const auto said = [this] { return game->findChild<Announcer *>()->sentence().toStdString(); };
    press(Qt::Key_F2);
    const std::string dealt = said();
    const QImage board = this->board("sixRowBoard")->surface();
    press(Qt::Key_F5);
    EXPECT_EQ(said(), dealt);
    EXPECT_EQ(this->board("sixRowBoard")->surface(), board);
    EXPECT_FALSE(game->session().hint().has_value());

    press(Qt::Key_F6);
    EXPECT_EQ(said(), "Aide activée");
    press(Qt::Key_F5);
    EXPECT_EQ(said(), "Par le 1 à gauche : au mieux 27 de plus. Par le 8 à droite : au mieux 37 "
                      "de plus.");
    press(Qt::Key_F6);
    EXPECT_EQ(said(), "Aide désactivée");
    EXPECT_FALSE(game->session().hint().has_value());
}

// A held key repeats; the game must take it as one press, not a run down the slope.
TEST_F(Keyboard, AHeldArrowKeyStepsOnce)
{
    click(control("newGameButton"));
    QWindow *window = game->windowHandle();
    QTest::keyPress(window, Qt::Key_Right);
    for (int repeat = 0; repeat < 3; ++repeat)
        QTest::simulateEvent(window, true, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QTest::keyRelease(window, Qt::Key_Right);
    EXPECT_EQ(fieldText("pathSumField"), "8");
}

class LevelSelectorByKeys : public Keyboard
{
protected:
    // Deals the first puzzle and takes two steps: a descent worth keeping.
    void startADescent()
    {
        click(control("newGameButton"));
        clickArrow(R);
        clickArrow(R);
        ASSERT_EQ(fieldText("pathSumField"), "15");
        arrowsBefore = arrowPicture("redStepLeftButton");
    }

    void expectTheDescentGoesOn()
    {
        EXPECT_EQ(fieldText("pathSumField"), "15");
        EXPECT_EQ(fieldText("bestSumField"), "37");
        EXPECT_EQ(arrowPicture("redStepLeftButton"), arrowsBefore);
        EXPECT_TRUE(shown("redStepLeftButton") || shown("blueStepLeftButton"));
        EXPECT_EQ(control<QComboBox>("levelSelector")->currentIndex(), 0);
    }

    // Notches of the wheel turned towards the player over the middle of the
    // selector, delivered as the mouse delivers them: to the window, which
    // hands them to the control under the pointer.
    void wheelOverSelector(int notches)
    {
        QWidget *selector = control("levelSelector");
        const QPoint local = selector->mapTo(game.get(), selector->rect().center());
        QWheelEvent wheel(local, game->mapToGlobal(local), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(game->windowHandle(), &wheel);
        QApplication::processEvents();
    }

    QPoint arrowsBefore;
};

// Guards against a stray scroll over the selector throwing the descent away.
TEST_F(LevelSelectorByKeys, TheWheelWithoutFocusChangesNothing)
{
    startADescent();
    ASSERT_TRUE(board("sixRowBoard")->hasFocus()) << "a deal gives the board the focus";
    wheelOverSelector(1);
    expectTheDescentGoesOn();
    EXPECT_TRUE(board("sixRowBoard")->hasFocus()) << "the wheel does not take the focus";
}

TEST_F(LevelSelectorByKeys, TheWheelWithFocusChangesTheLevel)
{
    startADescent();
    focus("levelSelector");
    wheelOverSelector(1);
    EXPECT_EQ(control<QComboBox>("levelSelector")->currentIndex(), 1);
    EXPECT_EQ(fieldText("bestSumField").toStdString(), secondBestSum(1))
        << "a nine-row puzzle is dealt";
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_TRUE(shown("nineRowBoard"));
}

// Guards against re-choosing the selected level dealing a new puzzle.
TEST_F(LevelSelectorByKeys, ChoosingTheSelectedLevelAgainKeepsTheDescent)
{
    startADescent();
    chooseLevel(0);
    expectTheDescentGoesOn();

    focus("levelSelector");
    press(Qt::Key_D); // the letter of "Débutant", already selected
    expectTheDescentGoesOn();
    press(Qt::Key_Up); // already the first level
    expectTheDescentGoesOn();
}

TEST_F(LevelSelectorByKeys, AnotherLevelByItsLetterDeals)
{
    startADescent();
    focus("levelSelector");
    press(Qt::Key_E);
    EXPECT_EQ(control<QComboBox>("levelSelector")->currentIndex(), 2);
    EXPECT_EQ(fieldText("bestSumField").toStdString(), secondBestSum(2));
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_EQ(arrowPicture("redStepLeftButton"), QPoint(352, 75));
}

class RulesByKeys : public Keyboard
{
protected:
    QWidget *pane() const { return rulesWindow->findChild<QWidget *>(QStringLiteral("rulesPane")); }
    QWidget *ok() const { return rulesWindow->findChild<QWidget *>(QStringLiteral("okButton")); }

    void openRules()
    {
        press(Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(rulesWindow));
    }
};

TEST_F(RulesByKeys, OpenWithOkFocusedAndTabGoesRoundOkAndThePane)
{
    openRules();
    EXPECT_EQ(focused(), ok());
    const QString text = qobject_cast<QPlainTextEdit *>(pane())->toPlainText();
    const std::vector<std::pair<QKeyCombination, QWidget *>> chain = {
        {Qt::Key_Tab, pane()},
        {Qt::Key_Tab, ok()},
        {Qt::Key_Tab, pane()},
        {Qt::ShiftModifier | Qt::Key_Backtab, ok()},
        {Qt::ShiftModifier | Qt::Key_Backtab, pane()},
    };
    for (const auto &[keys, next] : chain) {
        press(keys);
        EXPECT_EQ(focused(), next) << "after " << keyName(keys);
    }
    EXPECT_EQ(qobject_cast<QPlainTextEdit *>(pane())->toPlainText(), text)
        << "Tab typed nothing into the rules";
}

TEST_F(RulesByKeys, ThePaneStaysEditableFromTheKeyboard)
{
    openRules();
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), pane());
    press(Ctrl | Qt::Key_End);
    press(Qt::Key_Exclam);
    EXPECT_TRUE(qobject_cast<QPlainTextEdit *>(pane())->toPlainText().endsWith("Commencer.!"));
    press(Qt::Key_Escape);
}

struct CloseKeyCase
{
    QKeyCombination keys;
    bool tabbedToThePaneFirst;

    friend void PrintTo(const CloseKeyCase &c, std::ostream *os)
    {
        *os << keyName(c.keys) << (c.tabbedToThePaneFirst ? " after a visit to the pane" : "");
    }
};

class RulesCloseKeys : public RulesByKeys, public testing::WithParamInterface<CloseKeyCase>
{
};

TEST_P(RulesCloseKeys, CloseTheRulesAndTheNextOpeningFocusesOkAgain)
{
    const CloseKeyCase &c = GetParam();
    click(control("newGameButton"));
    openRules();
    if (c.tabbedToThePaneFirst) {
        press(Qt::Key_Tab);
        press(Qt::ShiftModifier | Qt::Key_Backtab);
    }
    press(c.keys);
    ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
    EXPECT_TRUE(timer("restartTimer")->isActive()) << "a puzzle exists: the board comes back";

    openRules();
    EXPECT_EQ(focused(), ok());
    press(Qt::Key_Escape);
}

const CloseKeyCase CloseKeyCases[] = {
    {Qt::Key_Return, false}, {Qt::Key_Return, true}, {Keypad | Qt::Key_Enter, false},
    {Qt::Key_Escape, false}, {Qt::Key_Space, false},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, RulesCloseKeys, testing::ValuesIn(CloseKeyCases));

class MessageCloseKeys : public Keyboard, public testing::WithParamInterface<QKeyCombination>
{
};

TEST_P(MessageCloseKeys, CloseTheMessageAndTheGameGoesOn)
{
    loseADescent();
    ASSERT_TRUE(QTest::qWaitForWindowActive(messageWindow));
    press(GetParam());
    ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    EXPECT_FALSE(shown("redStepLeftButton") || shown("blueStepLeftButton"))
        << "no arrows until the skier is back at the summit";
    ASSERT_TRUE(waitUntil([this] { return fieldText("pathSumField") == "0"; }));
    EXPECT_TRUE(shown("redStepLeftButton") != shown("blueStepLeftButton"));
    press(Qt::Key_Left);
    EXPECT_EQ(fieldText("pathSumField"), "1") << "the keys work again on the game window";
}

INSTANTIATE_TEST_SUITE_P(Keyboard, MessageCloseKeys,
                         testing::Values(QKeyCombination(Qt::Key_Return),
                                         QKeyCombination(Qt::Key_Escape)),
                         [](const auto &test) {
                             return test.param.key() == Qt::Key_Return ? std::string("Return")
                                                                       : std::string("Escape");
                         });

// The focus ring: thick, and at least 3:1 against both what surrounds the
// control and what the ring covers when the control has no focus.
class FocusRingContrast : public Keyboard, public testing::WithParamInterface<const char *>
{
};

TEST_P(FocusRingContrast, IsThickAndStandsOutFromAroundTheControl)
{
    QWidget *widget = control(GetParam());
    if (widget->isHidden()) {
        click(control("newGameButton"));
        clickArrow(L); // brings RECOMMENCER out
    }
    ASSERT_TRUE(widget->isVisible());
    focus(std::string(GetParam()) == "quitButton" ? "newGameButton" : "quitButton");
    const QRect area = widget->geometry().adjusted(-1, -1, 1, 1);
    const QImage unfocused = game->grab(area).toImage();
    focus(GetParam());
    QApplication::processEvents();
    const QImage focusedImage = game->grab(area).toImage();
    ASSERT_EQ(focusedImage.size(), area.size()) << "grabbed at scale 1";

    double worstAround = 100;
    double worstUnder = 100;
    const int w = area.width();
    const int h = area.height();
    auto check = [&](int x, int y, int outX, int outY) {
        const QColor ring = focusedImage.pixelColor(x, y);
        EXPECT_EQ(ring, FocusRing::Colour) << "at " << x << ", " << y;
        worstAround = std::min(worstAround, contrast(ring, focusedImage.pixelColor(outX, outY)));
        worstUnder = std::min(worstUnder, contrast(ring, unfocused.pixelColor(x, y)));
    };
    // Two pixels deep along every side, each against the pixel just outside.
    for (int depth = 1; depth <= 2; ++depth) {
        for (int x = 1; x < w - 1; ++x) {
            check(x, depth, x, 0);
            check(x, h - 1 - depth, x, h - 1);
        }
        for (int y = 1; y < h - 1; ++y) {
            check(depth, y, 0, y);
            check(w - 1 - depth, y, w - 1, y);
        }
    }
    EXPECT_GE(worstAround, 3.0);
    EXPECT_GE(worstUnder, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, FocusRingContrast,
                         testing::Values("newGameButton", "rulesButton", "quitButton",
                                         "restartButton", "levelSelector"));

// The ring went round the whole window, far from the board in a maximized
// one. It runs just inside the board's picture, the controls at the top
// standing over it; a light band inside the ring keeps it seen where the
// picture under it is dark.
TEST_F(Keyboard, TheFocusedBoardWearsTheRingAlongThePicturesEdges)
{
    game->showNormal();
    game->resize(Pictures::BoardSize + QSize(200, 150)); // ground beyond the picture
    ASSERT_EQ(game->size(), Pictures::BoardSize + QSize(200, 150));
    press(Qt::Key_F2);
    BoardImage *shown = board("sixRowBoard");
    ASSERT_TRUE(shown->hasFocus()) << "a deal gives the board the focus";
    const QImage focusedImage = game->grab().toImage();
    focus("quitButton");
    QApplication::processEvents();
    const QImage unfocused = game->grab().toImage();
    ASSERT_EQ(focusedImage.size(), game->size()) << "grabbed at scale 1";

    const QRect picture(shown->mapTo(game.get(), QPoint(0, 0)),
                        shown->shownBox(QRect(QPoint(0, 0), Pictures::BoardSize)).size());
    const int w = FocusRing::Width;
    // Across the ring and its band, from the edge inwards, at (x, y) + depth * (dx, dy).
    double worst = 100;
    auto across = [&](int x, int y, int dx, int dy) {
        double best = 0;
        for (int depth = 0; depth < 2 * w; ++depth) {
            const int px = x + depth * dx;
            const int py = y + depth * dy;
            const QColor expected = depth < w ? FocusRing::Colour : FocusRing::LightBand;
            EXPECT_EQ(focusedImage.pixelColor(px, py), expected) << "at " << px << ", " << py;
            best = std::max(best, contrast(expected, unfocused.pixelColor(px, py)));
        }
        worst = std::min(worst, best);
    };
    for (int x = picture.left() + 2 * w; x < picture.right() - 2 * w; x += 5)
        across(x, picture.bottom(), 0, -1);
    for (int y = picture.center().y(); y < picture.bottom() - 2 * w; y += 5) {
        across(picture.left(), y, 1, 0);
        across(picture.right(), y, -1, 0);
    }
    // Beyond the picture, nothing of the ring.
    for (int y = 0; y < game->height(); y += 7) {
        for (int x = picture.right() + 1; x < game->width(); x += 7)
            ASSERT_EQ(focusedImage.pixel(x, y), unfocused.pixel(x, y)) << x << ", " << y;
    }
    for (int x = 0; x < picture.right(); x += 7) {
        for (int y = picture.bottom() + 1; y < game->height(); y += 7)
            ASSERT_EQ(focusedImage.pixel(x, y), unfocused.pixel(x, y)) << x << ", " << y;
    }
    EXPECT_GE(worst, 3.0) << "the ring or its band stands out from the board it covers";
}
