// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colours.h"
#include "Fonts.h"
#include "GameFixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

using game_core::Direction;

// Opens and closes the message, rules and best players' windows and checks both their looks and
// what closing them does to the game. Closing the rules during a descent starts the restart timer,
// which later puts the descent back at the summit; before any puzzle it starts nothing. The
// helpers wait until the rules are really shown or hidden, so that the next step meets a settled
// window. The fixed sums and arrow positions rest on the puzzles the fixture deals.
class Dialogs : public GameFixture
{
protected:
    QWidget *rulesPane() const
    {
        return rulesWindow->findChild<QWidget *>(QStringLiteral("rulesPane"));
    }

    void openRules()
    {
        click(control("rulesButton"));
        // Clicks sent before the window is exposed could be lost.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
    }

    void closeRulesWithOk()
    {
        click(rulesWindow->findChild<QPushButton *>(QStringLiteral("okButton")));
        ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
    }
};

TEST_F(Dialogs, MessageWindowIsAsWideAsItsLinePlusThirty)
{
    loseADescent();
    auto *label = messageWindow->findChild<QLabel *>(QStringLiteral("textLabel"));
    ASSERT_NE(label, nullptr);
    // Measures the same sentence in the font the label is expected to use. The label may be up to
    // 4 pixels wider, and the window adds exactly 30 to the label's width, whatever that is.
    const int textWidth = QFontMetrics(Fonts::font(Fonts::Family::Casual, 16))
                              .horizontalAdvance(QStringLiteral("Perdu. Cherchez mieux !"));
    EXPECT_GE(label->width(), textWidth);
    EXPECT_LE(label->width(), textWidth + 4);
    EXPECT_EQ(messageWindow->width(), label->width() + 30);
    EXPECT_NE(messageWindow->width(), 435);
}

TEST_F(Dialogs, MessageWindowHasNoTitleBarButtons)
{
    loseADescent();
    EXPECT_EQ(messageWindow->windowTitle(), "Message !");
    const Qt::WindowFlags flags = messageWindow->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Colours::windowColour(messageWindow), Colours::DialogBlue);
}

TEST_F(Dialogs, RulesBeforeAnyPuzzleRepaintNothing)
{
    // Listens from before the rules open, so a restart at any point of the test is counted.
    QSignalSpy restarts(timer("restartTimer"), &QTimer::timeout);
    openRules();
    EXPECT_EQ(rulesWindow->windowTitle(), "Règles");
    EXPECT_FALSE(rulesPane()->isHidden());
    closeRulesWithOk();
    // isHidden() tells of the pane's own state, so this shows that the pane itself was hidden and
    // not merely its window closed.
    EXPECT_TRUE(rulesPane()->isHidden());
    EXPECT_FALSE(timer("restartTimer")->isActive());
    // Only waiting past the timer's interval can show that no restart comes.
    ASSERT_TRUE(letTimePass(timer("restartTimer")->interval() + 100));
    EXPECT_EQ(restarts.count(), 0);
    // The surface still equals the bare picture, so nothing was painted on the board.
    EXPECT_EQ(board("sixRowBoard")->surface(), board("sixRowBoard")->picture());
    EXPECT_FALSE(shown("redStepLeftButton") || shown("blueStepLeftButton"));
}

TEST_F(Dialogs, RulesShowTheNineLinesInTheDialogColours)
{
    openRules();
    auto *pane = qobject_cast<QPlainTextEdit *>(rulesPane());
    ASSERT_NE(pane, nullptr);
    // Splits at the text's own line breaks; lines wrapped for display are not split. The blanks
    // that end two of the expected lines therefore count.
    const QStringList lines = pane->toPlainText().split(QLatin1Char('\n'));
    const QStringList expected = {
        "Le glaveur",
        "",
        "Aide le glaveur dans sa descente afin qu'il totalise la meilleure somme ",
        "possible.",
        "Tu dois choisir à chaque fois entre la flèche de droite et la flèche de ",
        "gauche.",
        "Si tu ne réussis pas à trouver la meilleure somme, recommence.",
        "",
        "Pour jouer, clique sur Commencer."};
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(pane->isReadOnly());
    EXPECT_EQ(pane->palette().color(QPalette::Base), Colours::DialogBlue);
    EXPECT_EQ(Colours::windowColour(rulesWindow), Colours::windowColour(messageWindow));
    auto *ok = rulesWindow->findChild<QPushButton *>(QStringLiteral("okButton"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->icon().isNull()) << "the OK button carries a check mark";
}

TEST_F(Dialogs, RulesMidDescentRestartTheDescentAfterOk)
{
    click(control("newGameButton"));
    // Taken before the first step, to compare with the board after the restart. A QImage copy
    // keeps its pixels when the original is painted on later.
    const QImage fresh = board("sixRowBoard")->surface();
    clickArrow(Direction::Right);
    clickArrow(Direction::Right);
    ASSERT_EQ(fieldText("pathSumField"), "15");

    openRules();
    closeRulesWithOk();
    // The restart is still to come when the rules have closed, so the sum is waited for, not read
    // at once.
    EXPECT_TRUE(timer("restartTimer")->isActive());
    ASSERT_TRUE(waitUntil([this] { return fieldText("pathSumField") == "0"; }));
    EXPECT_EQ(arrowPicture("redStepLeftButton"), QPoint(352, 73));
    EXPECT_EQ(board("sixRowBoard")->surface(), fresh);
    // The best sum is still that of the puzzle dealt, so the descent was restarted without a new
    // deal.
    EXPECT_EQ(fieldText("bestSumField"), "37");
}

TEST_F(Dialogs, ClosingRulesByTheCloseBoxActsLikeOk)
{
    click(control("newGameButton"));
    clickArrow(Direction::Left);
    openRules();
    // Goes through the native window, so the dialog receives a close event instead of a click on
    // its button.
    rulesWindow->windowHandle()->close();
    ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
    EXPECT_TRUE(rulesPane()->isHidden());
    ASSERT_TRUE(waitUntil([this] { return fieldText("pathSumField") == "0"; }));
}

TEST_F(Dialogs, ClosingTheRulesKeepsTheLevelItsBoardAndItsGeometry)
{
    // Choosing a level also deals a puzzle, so an arrow can be clicked without COMMENCER.
    chooseLevel(1);
    clickArrow(Direction::Right);
    openRules();
    closeRulesWithOk();
    ASSERT_TRUE(waitUntil([this] { return fieldText("pathSumField") == "0"; }));
    EXPECT_EQ(control<QComboBox>("levelSelector")->currentIndex(), 1);
    EXPECT_TRUE(shown("nineRowBoard"));
    EXPECT_FALSE(shown("sixRowBoard"));
    EXPECT_EQ(arrowPicture("redStepLeftButton"), QPoint(359, 74));
    EXPECT_TRUE(shown("restartButton"));
    // The surface must differ from the bare picture, which shows that the restart left the puzzle
    // painted.
    EXPECT_NE(board("nineRowBoard")->surface(), board("nineRowBoard")->picture());
}

TEST_F(Dialogs, TextTypedIntoTheRulesStaysForTheRun)
{
    openRules();
    auto *pane = qobject_cast<QPlainTextEdit *>(rulesPane());
    ASSERT_NE(pane, nullptr);
    // Typing starts at the cursor, so it is moved behind the last word first.
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, QStringLiteral(" Bonne chance !"));
    closeRulesWithOk();
    openRules();
    // The same pane is read after reopening: its text is neither reset nor the pane rebuilt.
    EXPECT_TRUE(pane->toPlainText().endsWith(QStringLiteral("Commencer. Bonne chance !")));
    closeRulesWithOk();
}

TEST_F(Dialogs, TheGameWindowTakesNoClickWhileTheRulesAreOpen)
{
    openRules();
    // Had the click reached the game, a puzzle would have been dealt and the best sum would no
    // longer be 0.
    click(control("newGameButton"));
    EXPECT_EQ(fieldText("bestSumField"), "0");
    closeRulesWithOk();
}

// Guards against the best players' window making its controls (and
// searching icon themes for their icons) at start-up, when it is not shown,
// and against its buttons staying blank once it is.
TEST_F(Dialogs, HighScoreButtonsGetTheirIconsWhenTheWindowIsShown)
{
    // Must come before show(), which is what makes the buttons.
    EXPECT_TRUE(bestPlayersWindow->findChildren<QPushButton *>().isEmpty());
    bestPlayersWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bestPlayersWindow));
    const QList<QPushButton *> buttons = bestPlayersWindow->findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 2);
    for (const QPushButton *button : buttons)
        EXPECT_FALSE(button->icon().isNull());
    bestPlayersWindow->hide();
}
