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

class Dialogs : public GameFixture
{
protected:
    QWidget *rulesPane() const { return regles->findChild<QWidget *>(QStringLiteral("Mglaveur")); }

    void openRules()
    {
        click(control("BitBtn4"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(regles.get()));
    }

    void closeRulesWithOk()
    {
        click(regles->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        ASSERT_TRUE(waitUntil([this] { return !regles->isVisible(); }));
    }
};

TEST_F(Dialogs, MessageWindowIsAsWideAsItsLinePlusThirty)
{
    loseADescent();
    auto *label = messa->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    const int textWidth = QFontMetrics(Fonts::font(Fonts::Family::ComicSansMS, 16))
                              .horizontalAdvance(QStringLiteral("Perdu. Cherchez mieux !"));
    EXPECT_GE(label->width(), textWidth);
    EXPECT_LE(label->width(), textWidth + 4);
    EXPECT_EQ(messa->width(), label->width() + 30);
    EXPECT_NE(messa->width(), 435);
}

TEST_F(Dialogs, MessageWindowHasNoTitleBarButtons)
{
    loseADescent();
    EXPECT_EQ(messa->windowTitle(), "Message !");
    const Qt::WindowFlags flags = messa->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Colours::windowColour(messa.get()), Colours::DialogBlue);
}

TEST_F(Dialogs, RulesBeforeAnyPuzzleRepaintNothing)
{
    QSignalSpy restarts(timer("Timer2"), &QTimer::timeout);
    openRules();
    EXPECT_EQ(regles->windowTitle(), "Règles");
    EXPECT_FALSE(rulesPane()->isHidden());
    closeRulesWithOk();
    EXPECT_TRUE(rulesPane()->isHidden());
    EXPECT_FALSE(timer("Timer2")->isActive());
    ASSERT_TRUE(letTimePass(timer("Timer2")->interval() + 100));
    EXPECT_EQ(restarts.count(), 0);
    EXPECT_EQ(board("Image1")->surface(), board("Image1")->picture());
    EXPECT_FALSE(shown("SpeedButton1") || shown("SpeedButton3"));
}

TEST_F(Dialogs, RulesShowTheNineLinesInTheDialogColours)
{
    openRules();
    auto *pane = qobject_cast<QPlainTextEdit *>(rulesPane());
    ASSERT_NE(pane, nullptr);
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
    EXPECT_EQ(Colours::windowColour(regles.get()), Colours::windowColour(messa.get()));
    auto *ok = regles->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->icon().isNull()) << "the OK button carries a check mark";
}

TEST_F(Dialogs, RulesMidDescentRestartTheDescentAfterOk)
{
    click(control("BitBtn3"));
    const QImage fresh = board("Image1")->surface();
    clickArrow(Direction::Right);
    clickArrow(Direction::Right);
    ASSERT_EQ(fieldText("Edit2"), "15");

    openRules();
    closeRulesWithOk();
    EXPECT_TRUE(timer("Timer2")->isActive());
    ASSERT_TRUE(waitUntil([this] { return fieldText("Edit2") == "0"; }));
    EXPECT_EQ(control("SpeedButton1")->pos(), QPoint(352, 73));
    EXPECT_EQ(board("Image1")->surface(), fresh);
    EXPECT_EQ(fieldText("Edit1"), "37");
}

TEST_F(Dialogs, ClosingRulesByTheCloseBoxActsLikeOk)
{
    click(control("BitBtn3"));
    clickArrow(Direction::Left);
    openRules();
    regles->windowHandle()->close();
    ASSERT_TRUE(waitUntil([this] { return !regles->isVisible(); }));
    EXPECT_TRUE(rulesPane()->isHidden());
    ASSERT_TRUE(waitUntil([this] { return fieldText("Edit2") == "0"; }));
}

TEST_F(Dialogs, ClosingTheRulesKeepsTheLevelItsBoardAndItsGeometry)
{
    chooseLevel(1);
    clickArrow(Direction::Right);
    openRules();
    closeRulesWithOk();
    ASSERT_TRUE(waitUntil([this] { return fieldText("Edit2") == "0"; }));
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentIndex(), 1);
    EXPECT_TRUE(shown("Image3"));
    EXPECT_FALSE(shown("Image1"));
    EXPECT_EQ(control("SpeedButton1")->pos(), QPoint(359, 74));
    EXPECT_TRUE(shown("recom"));
    EXPECT_NE(board("Image3")->surface(), board("Image3")->picture());
}

TEST_F(Dialogs, TextTypedIntoTheRulesStaysForTheRun)
{
    openRules();
    auto *pane = qobject_cast<QPlainTextEdit *>(rulesPane());
    ASSERT_NE(pane, nullptr);
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, QStringLiteral(" Bonne chance !"));
    closeRulesWithOk();
    openRules();
    EXPECT_TRUE(pane->toPlainText().endsWith(QStringLiteral("Commencer. Bonne chance !")));
    closeRulesWithOk();
}

TEST_F(Dialogs, TheGameWindowTakesNoClickWhileTheRulesAreOpen)
{
    openRules();
    click(control("BitBtn3"));
    EXPECT_EQ(fieldText("Edit1"), "0");
    closeRulesWithOk();
}

// Guards against the best players' window searching icon themes at start-up,
// when it is not shown, and against its buttons staying blank once it is.
TEST_F(Dialogs, HighScoreButtonsGetTheirIconsWhenTheWindowIsShown)
{
    const QList<QPushButton *> buttons = score1->findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 2);
    for (const QPushButton *button : buttons)
        EXPECT_TRUE(button->icon().isNull());
    score1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(score1.get()));
    for (const QPushButton *button : buttons)
        EXPECT_FALSE(button->icon().isNull());
    score1->hide();
}
