// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"
#include "GameFixture.h"
#include "Numbers.h"
#include "TeachingDeal.h"

#include <QAccessible>
#include <QLabel>

using game_core::PuzzleCode;

namespace {

// The puzzle a code deals, dealt here without the window.
game_core::Puzzle dealtBy(const PuzzleCode &code)
{
    game_core::Puzzle puzzle;
    puzzle.random.seed = code.seed;
    dealTeachingPuzzle(puzzle, code.level, game_core::LevelTable[code.level].rowCount);
    return puzzle;
}

QString titled(const PuzzleCode &code)
{
    return QStringLiteral("Le glaveur – montagne ") + QString::fromStdString(code.text());
}

} // namespace

class NewMountains : public GameFixture
{
protected:
    QString title() const { return game->windowTitle(); }
    // What a screen reader reads as the window's name.
    QString spokenTitle() const
    {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(game.get());
        return window ? window->text(QAccessible::Name) : QString();
    }
    QLabel *codeLabel() const { return control<QLabel>("codeLabel"); }
    // What a screen reader finds on the code written on the game.
    QString spokenCode() const
    {
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(codeLabel());
        return label ? label->text(QAccessible::Name) : QString();
    }
};

TEST_F(NewMountains, WithoutThemTheTitleIsTheGamesNameAlone)
{
    click(control("newGameButton"));
    EXPECT_EQ(fieldText("bestSumField"), "37") << "the fixed sequence changed";
    EXPECT_EQ(title(), "Le glaveur");
    chooseLevel(2);
    EXPECT_EQ(title(), "Le glaveur");
    EXPECT_FALSE(shown("codeLabel")) << "nothing new on the game without them";
}

TEST_F(NewMountains, TheTitleShowsTheCodeOfEachPuzzleDealt)
{
    game->dealFreshPuzzles(123456789U);
    EXPECT_EQ(title(), "Le glaveur") << "a code before any puzzle";
    click(control("newGameButton"));
    EXPECT_EQ(title(), "Le glaveur – montagne D1EM26UH8");
    EXPECT_EQ(spokenTitle(), title());
    EXPECT_EQ(fieldText("bestSumField"),
              QString::number(dealtBy(PuzzleCode{0, 123456789U}).bestSum));

    const std::uint32_t next = game->session().currentPuzzle().random.seed;
    click(control("newGameButton"));
    EXPECT_EQ(title(), titled(PuzzleCode{0, next}));
    chooseLevel(1);
    EXPECT_TRUE(title().startsWith(u"Le glaveur – montagne C")) << title().toStdString();
    // A restart keeps the puzzle, and its code.
    const QString dealt = title();
    clickArrow(game_core::Direction::Left);
    click(control("restartButton"));
    EXPECT_EQ(title(), dealt);
}

TEST_F(NewMountains, ACodeStartsWithItsPuzzleDealtAtItsLevel)
{
    const PuzzleCode code = *PuzzleCode::read("ca7-pnw 4rk");
    const game_core::Puzzle expected = dealtBy(code);
    game->startWith(code);
    EXPECT_EQ(control<QComboBox>("levelSelector")->currentIndex(), 1);
    EXPECT_TRUE(shown("nineRowBoard"));
    EXPECT_EQ(fieldText("bestSumField"), QString::number(expected.bestSum));
    EXPECT_EQ(game->session().currentPuzzle().cells, expected.cells);
    EXPECT_TRUE(shown("redStepLeftButton") || shown("blueStepLeftButton")) << "no descent begun";
    EXPECT_EQ(title(), "Le glaveur – montagne CA7PNW4RK");
    EXPECT_EQ(codeLabel()->text(), "Montagne CA7PNW4RK");

    // COMMENCER goes on from there, as it would on any machine.
    click(control("newGameButton"));
    const game_core::Puzzle after = dealtBy(PuzzleCode{1, expected.random.seed});
    EXPECT_EQ(fieldText("bestSumField"), QString::number(after.bestSum));
    EXPECT_EQ(title(), titled(PuzzleCode{1, expected.random.seed}));
}

// A class copies the code from the game, not from a title bar in small
// letters: it is written under the level selector, in the labels' bold
// letters, and a screen reader spells it.
TEST_F(NewMountains, TheCodeIsWrittenOnTheGameUnderTheLevel)
{
    game->dealFreshPuzzles(123456789U);
    EXPECT_FALSE(shown("codeLabel")) << "a code before any puzzle";
    click(control("newGameButton"));
    ASSERT_TRUE(shown("codeLabel"));
    EXPECT_EQ(codeLabel()->text(), "Montagne D1EM26UH8");
    EXPECT_EQ(spokenCode(), "Montagne D 1 E M 2 6 U H 8.");
    EXPECT_EQ(spokenCode(), Announcements::puzzleCode(game->session()));
    EXPECT_TRUE(codeLabel()->font().bold());

    const QRect code = codeLabel()->geometry();
    const QRect selector = control("levelSelector")->geometry();
    EXPECT_GE(code.top(), selector.bottom()) << "under the level selector";
    EXPECT_EQ(code.right(), selector.right()) << "lined up with it";
    EXPECT_GE(code.width(), codeLabel()->fontMetrics().horizontalAdvance(codeLabel()->text()))
        << "the whole code shows";
    for (const char *other : {"rulesButton", "newGameButton", "levelLabel", "quitButton"})
        EXPECT_FALSE(code.intersects(control(other)->geometry())) << other;

    // Each deal writes its own code; another level's too.
    chooseLevel(2);
    const QString expected =
        QStringLiteral("Montagne ") + QString::fromStdString(game->session().puzzleCode()->text());
    EXPECT_EQ(codeLabel()->text(), expected);
    EXPECT_TRUE(expected.startsWith(u"Montagne E"));
    EXPECT_EQ(spokenCode(), Announcements::puzzleCode(game->session()));
}
