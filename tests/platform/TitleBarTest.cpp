// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleBar.h"
#include "BestPlayersWindow.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "MessageWindow.h"
#include "RulesWindow.h"
#include "WindowStateKeeper.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct StateCase
{
    const char *name;
    Qt::WindowState state;
    // Qt's own Wayland title bar sets the state on the window, and the
    // widget hears of it only later, if at all.
    bool onTheWindow;

    friend void PrintTo(const StateCase &c, std::ostream *os) { *os << c.name; }
};

class StateKept : public testing::TestWithParam<StateCase>
{
};

} // namespace

// A modal dialog minimised or maximised by a title bar comes back to its
// normal state while its modal loop goes on, until it is closed as usual.
TEST_P(StateKept, ModalDialogComesBackAndStaysOpen)
{
    const StateCase &c = GetParam();
    QDialog dialog;
    dialog.resize(200, 100);
    new WindowStateKeeper(&dialog);
    bool visibleAfter = false;
    Qt::WindowStates widgetAfter = c.state;
    Qt::WindowStates windowAfter = c.state;
    QTimer::singleShot(50, &dialog, [&] {
        if (c.onTheWindow)
            dialog.windowHandle()->setWindowStates(c.state);
        else
            dialog.setWindowState(c.state);
    });
    QTimer::singleShot(200, &dialog, [&] {
        visibleAfter = dialog.isVisible();
        widgetAfter = dialog.windowState();
        windowAfter = dialog.windowHandle()->windowStates();
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(visibleAfter);
    EXPECT_EQ(widgetAfter, Qt::WindowNoState);
    EXPECT_EQ(windowAfter, Qt::WindowNoState);
}

INSTANTIATE_TEST_SUITE_P(TitleBarButtons, StateKept,
                         testing::Values(StateCase{"MinimisedWidget", Qt::WindowMinimized, false},
                                         StateCase{"MaximisedWidget", Qt::WindowMaximized, false},
                                         StateCase{"MinimisedWindow", Qt::WindowMinimized, true},
                                         StateCase{"MaximisedWindow", Qt::WindowMaximized, true}),
                         [](const testing::TestParamInfo<StateCase> &test) {
                             return std::string(test.param.name);
                         });

namespace {

struct GameWindowCase
{
    const char *name;
    // What the title bar sets on the maximized game window: its minimise
    // adds the minimised state, its maximise takes the maximized one away.
    Qt::WindowStates state;

    friend void PrintTo(const GameWindowCase &c, std::ostream *os) { *os << c.name; }
};

class GameWindowKept : public testing::TestWithParam<GameWindowCase>
{
protected:
    static QString field(const GameWindow &game, const char *name)
    {
        auto *found = game.findChild<QLineEdit *>(QLatin1String(name));
        return found ? found->text() : QStringLiteral("(no field)");
    }

    static void press(Qt::Key key)
    {
        QWindow *focused = QGuiApplication::focusWindow();
        ASSERT_NE(focused, nullptr) << "no window has the keyboard";
        QTest::keyClick(focused, key);
    }
};

} // namespace

// Regression: under Qt's own Wayland title bar the game window's minimise
// hid it for good, where nothing could bring it back. The windows are wired
// as the program wires them at its start.
TEST_P(GameWindowKept, StaysMaximizedAndPlayableByKeys)
{
    GameStart start(CommandLine::Request{}, true);
    GameWindow &game = start.game();
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game));
    press(Qt::Key_F2);
    press(Qt::Key_Left);
    const QString best = field(game, "bestSumField");
    const QString sum = field(game, "pathSumField");
    ASSERT_NE(sum, "0") << "the first step was taken";

    game.windowHandle()->setWindowStates(GetParam().state);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return game.windowHandle()->windowStates() == Qt::WindowMaximized && game.isVisible() &&
               QGuiApplication::focusWindow() == game.windowHandle();
    })) << "states "
        << game.windowHandle()->windowStates().toInt();
    EXPECT_TRUE(game.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(field(game, "bestSumField"), best) << "the puzzle is the same";
    EXPECT_EQ(field(game, "pathSumField"), sum) << "the descent goes on";

    press(Qt::Key_Right);
    EXPECT_NE(field(game, "pathSumField"), sum) << "the keys still reach the board";
}

INSTANTIATE_TEST_SUITE_P(TitleBarButtons, GameWindowKept,
                         testing::Values(GameWindowCase{"Minimised",
                                                        Qt::WindowMinimized | Qt::WindowMaximized},
                                         GameWindowCase{"Unmaximised", Qt::WindowNoState}),
                         [](const testing::TestParamInfo<GameWindowCase> &test) {
                             return std::string(test.param.name);
                         });

// Regression: under an X11 window manager the message's or the rules'
// minimise took the game away with it, and their maximise covered it; only
// Qt's own Wayland title bar was watched. The windows are wired as the
// program wires them at its start, on a desktop that draws its own bars.
TEST_P(StateKept, TheGameStartKeepsBothDialogsUnderAWindowManager)
{
    const StateCase &c = GetParam();
    GameStart start(CommandLine::Request{}, false);
    QDialog *dialogs[] = {start.game().findChild<MessageWindow *>(),
                          start.game().findChild<RulesWindow *>()};
    for (QDialog *dialog : dialogs) {
        ASSERT_NE(dialog, nullptr);
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        if (c.onTheWindow)
            dialog->windowHandle()->setWindowStates(c.state);
        else
            dialog->setWindowState(c.state);
        EXPECT_TRUE(QTest::qWaitFor([dialog] {
            return dialog->windowHandle()->windowStates() == Qt::WindowNoState &&
                   dialog->windowState() == Qt::WindowNoState;
        }));
        EXPECT_TRUE(dialog->isVisible());
        dialog->accept();
    }
}

TEST(TitleBar, LongerTitlesNeedWiderWindows)
{
    const int shortTitle = TitleBar::widthForTitle(QStringLiteral("Message !"));
    const int longTitle = TitleBar::widthForTitle(QStringLiteral("Message ! Message ! Message !"));
    // The three buttons alone take more than 80 pixels of the bar.
    EXPECT_GT(shortTitle,
              80 + QFontMetrics(QGuiApplication::font()).horizontalAdvance("Message !"));
    EXPECT_GT(longTitle, shortTitle);
}

// The program's own start fits its dialogs to their titles under Qt's title bar.
TEST(TitleBar, TheGameStartFitsItsDialogsToTheirTitles)
{
    GameStart start(CommandLine::Request{}, true);
    const QDialog *dialogs[] = {start.game().findChild<MessageWindow *>(),
                                start.game().findChild<RulesWindow *>()};
    for (const QDialog *dialog : dialogs) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_GE(dialog->minimumWidth(), TitleBar::widthForTitle(dialog->windowTitle()))
            << dialog->metaObject()->className();
    }
}

// Regression: the message window, as wide as its line of text plus 30, cut
// its own title to "Message" under Qt's title bar on Wayland.
TEST(TitleBar, MessageWindowKeepsRoomForItsTitle)
{
    MessageWindow message(nullptr);
    TitleBar::fitDialog(message);
    message.setText(QStringLiteral("Perdu. Cherchez mieux !"));
    message.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&message));
    EXPECT_GE(message.width(), TitleBar::widthForTitle(QStringLiteral("Message !")));
    message.hide();
}
