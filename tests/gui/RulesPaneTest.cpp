// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesPane.h"
#include "GameFixture.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPushButton>

#include <ostream>
#include <string>

namespace {

// The bound a player meets, written out: read back from the class, it would
// follow a slip there, and a bound ten times larger stalls every paste.
constexpr qsizetype Max = 65'536;

} // namespace

class RulesPaneFixture : public GameFixture
{
protected:
    RulesPane *pane() const
    {
        return rulesWindow->findChild<RulesPane *>(QStringLiteral("rulesPane"));
    }

    void openRules()
    {
        click(control("rulesButton"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
        ASSERT_NE(pane(), nullptr);
    }

    void closeRules()
    {
        click(rulesWindow->findChild<QPushButton *>(QStringLiteral("okButton")));
        ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
    }

    // Ctrl+V in the pane, as the player pastes.
    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        pane()->setFocus();
        QTest::keyClick(pane(), Qt::Key_V, Qt::ControlModifier);
    }
};

// Regression: a long pasted line without spaces froze the whole game for
// minutes while the rules pane laid it out.
TEST_F(RulesPaneFixture, AHugeLinePastedIsCutAtTheBoundAndTheGameGoesOn)
{
    openRules();
    const QString rules = pane()->toPlainText();
    pane()->moveCursor(QTextCursor::End);

    QElapsedTimer answering;
    answering.start();
    paste(QString(1024 * 1024, QLatin1Char('x')));
    pane()->viewport()->repaint(); // lays out and draws what the pane now shows
    QCoreApplication::processEvents();
    // The fault took 81 s; a healthy pane takes well under a second, so this
    // bound holds on any machine, however loaded, and still catches it.
    EXPECT_LT(answering.elapsed(), 20'000) << "the game stopped answering";
    EXPECT_EQ(pane()->wordWrapMode(), QTextOption::WrapAnywhere)
        << "a word this long must not be wrapped at spaces";

    const QString held = pane()->toPlainText();
    EXPECT_EQ(held.size(), Max);
    EXPECT_TRUE(held.startsWith(rules)) << "the rules already there were lost";
    EXPECT_EQ(held.count(QLatin1Char('x')), Max - rules.size());

    closeRules();
    click(control("newGameButton"));
    ASSERT_NE(fieldText("bestSumField"), "0");
    clickArrow(game_core::Direction::Left);
    EXPECT_EQ(fieldText("pathSumField"),
              QString::number(game->session().currentPuzzle().cells[0][1]));
}

// Regression: a long line joined by no-break spaces escaped the long-word guard.
TEST_F(RulesPaneFixture, ALongLineJoinedByNoBreakSpacesIsOneLongWord)
{
    openRules();
    const QTextOption::WrapMode usual = pane()->wordWrapMode();
    ASSERT_NE(usual, QTextOption::WrapAnywhere);
    struct Joined
    {
        char16_t joiner;
        bool oneWord;
    };
    // An ordinary space breaks the line; the others never do.
    constexpr Joined cases[] = {
        {u' ', false}, {u'\u00a0', true}, {u'\u2007', true}, {u'\u202f', true}};
    for (const Joined &c : cases) {
        SCOPED_TRACE(QString::number(c.joiner, 16).toStdString());
        pane()->setWordWrapMode(usual);
        pane()->setPlainText(RulesWindow::rulesText());
        pane()->moveCursor(QTextCursor::End);
        QString line;
        for (int k = 0; k < 1200; ++k)
            line += QStringLiteral("x") + QChar(c.joiner);
        paste(line);
        EXPECT_EQ(pane()->toPlainText().size(), RulesWindow::rulesText().size() + line.size());
        EXPECT_EQ(pane()->wordWrapMode(), c.oneWord ? QTextOption::WrapAnywhere : usual);
    }
}

namespace {

enum class Input { Paste, Type, InputMethod };

struct NearTheBound
{
    const char *name;
    qsizetype room;     // characters still free before the input
    qsizetype selected; // characters selected at the end, which the input replaces
    Input input;
    QString text;
    QString expectedEnd; // the pane's last characters afterwards
    qsizetype expectedLength;

    friend void PrintTo(const NearTheBound &c, std::ostream *os) { *os << c.name; }
};

} // namespace

class RulesPaneBound : public RulesPaneFixture, public testing::WithParamInterface<NearTheBound>
{
};

TEST_P(RulesPaneBound, TakesWhatFitsAndLosesNothing)
{
    const NearTheBound &c = GetParam();
    openRules();
    const QString before =
        RulesWindow::rulesText() +
        QString(Max - c.room - RulesWindow::rulesText().size(), QLatin1Char('-'));
    pane()->setPlainText(before);
    pane()->moveCursor(QTextCursor::End);
    pane()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    for (qsizetype k = 1; k < c.selected; ++k)
        pane()->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    if (c.selected == 0)
        pane()->moveCursor(QTextCursor::End);

    switch (c.input) {
    case Input::Paste:
        paste(c.text);
        break;
    case Input::Type:
        for (const QChar key : c.text) {
            if (key == QLatin1Char('\n'))
                QTest::keyClick(pane(), Qt::Key_Return);
            else
                QTest::keyClicks(pane(), QString(key));
        }
        break;
    case Input::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(c.text);
        QCoreApplication::sendEvent(pane(), &commit);
        break;
    }
    }

    const QString after = pane()->toPlainText();
    EXPECT_EQ(after.size(), c.expectedLength);
    EXPECT_TRUE(after.endsWith(c.expectedEnd)) << after.right(12).toStdString();
    EXPECT_EQ(after.left(before.size() - c.selected), before.left(before.size() - c.selected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RulesPaneBound,
    testing::Values(
        NearTheBound{"PasteCutAtTheBound", 3, 0, Input::Paste, "abcdef", "-abc", Max},
        NearTheBound{"PasteThatFits", 6, 0, Input::Paste, "abcdef", "-abcdef", Max},
        NearTheBound{"PasteIntoAFullPaneRefused", 0, 0, Input::Paste, "abc", "---", Max},
        NearTheBound{"PasteOverASelectionUsesItsRoom", 0, 2, Input::Paste, "abcdef", "-ab", Max},
        NearTheBound{"TypingStopsAtTheBound", 2, 0, Input::Type, "wxyz", "-wx", Max},
        NearTheBound{"ReturnRefusedWhenFull", 1, 0, Input::Type, "a\n", "-a", Max},
        NearTheBound{"InputMethodCutAtTheBound", 1, 0, Input::InputMethod, "wxyz", "-w", Max},
        NearTheBound{"HalfASurrogatePairIsNeverKept", 1, 0, Input::Paste,
                     QString::fromUtf8("\xF0\x9F\x98\x80"), "--", Max - 1}),
    [](const auto &test) { return std::string(test.param.name); });
