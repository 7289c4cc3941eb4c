// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "Numbers.h"
#include "TeachingDeal.h"

#include <QAccessible>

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
};

TEST_F(NewMountains, WithoutThemTheTitleIsTheGamesNameAlone)
{
    click(control("newGameButton"));
    EXPECT_EQ(fieldText("bestSumField"), "37") << "the fixed sequence changed";
    EXPECT_EQ(title(), "Le glaveur");
    chooseLevel(2);
    EXPECT_EQ(title(), "Le glaveur");
}

TEST_F(NewMountains, TheTitleShowsTheCodeOfEachPuzzleDealt)
{
    game->dealFreshPuzzles(123456789U);
    EXPECT_EQ(title(), "Le glaveur") << "a code before any puzzle";
    click(control("newGameButton"));
    EXPECT_EQ(title(), "Le glaveur – montagne D26BQ524");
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
    const PuzzleCode code = *PuzzleCode::read("c4k3m9qx");
    const game_core::Puzzle expected = dealtBy(code);
    game->startWith(code);
    EXPECT_EQ(control<QComboBox>("levelSelector")->currentIndex(), 1);
    EXPECT_TRUE(shown("nineRowBoard"));
    EXPECT_EQ(fieldText("bestSumField"), QString::number(expected.bestSum));
    EXPECT_EQ(game->session().currentPuzzle().cells, expected.cells);
    EXPECT_TRUE(shown("redStepLeftButton") || shown("blueStepLeftButton")) << "no descent begun";
    EXPECT_EQ(title(), "Le glaveur – montagne C4K3M9QX");

    // COMMENCER goes on from there, as it would on any machine.
    click(control("newGameButton"));
    const game_core::Puzzle after = dealtBy(PuzzleCode{1, expected.random.seed});
    EXPECT_EQ(fieldText("bestSumField"), QString::number(after.bestSum));
    EXPECT_EQ(title(), titled(PuzzleCode{1, expected.random.seed}));
}
