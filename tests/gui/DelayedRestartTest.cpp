// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "Numbers.h"

#include <QSignalSpy>

#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using game_core::Direction;

namespace {

enum class Closed { Message, Rules };
enum class Action { Commencer, Recommencer, LevelChange, Step, Quitter };

constexpr std::array ClosedNames{"Message", "Rules"};
constexpr std::array ActionNames{"Commencer", "Recommencer", "LevelChange", "Step", "Quitter"};

void PrintTo(Closed closed, std::ostream *os)
{
    *os << ClosedNames[static_cast<std::size_t>(closed)];
}

void PrintTo(Action action, std::ostream *os)
{
    *os << ActionNames[static_cast<std::size_t>(action)];
}

// What a child sees of the game at one moment.
struct Seen
{
    QString bestSum;
    QString sum;
    int pathRow = 0;
    int pathColumn = 0;
    bool arrows = false;
    QPoint leftArrow;
    QImage board;
    bool windowShown = false;

    friend bool operator==(const Seen &, const Seen &) = default;
};

} // namespace

class DelayedRestart : public GameFixture,
                       public testing::WithParamInterface<std::tuple<Closed, Action>>
{
protected:
    QTimer *restartTimer() const { return timer("restartTimer"); }

    bool arrowsShown() const { return shown("redStepLeftButton") || shown("blueStepLeftButton"); }

    // Ends with the restart a closed dialog starts still pending.
    void closeADialog(Closed closed)
    {
        // The restart waits for the test rather than the clock: the fault does
        // not depend on the delay, and a slow machine must not let the restart
        // happen before the player acts.
        restartTimer()->setInterval(60'000);
        if (closed == Closed::Message) {
            loseADescent();
            QTest::keyClick(messageWindow, Qt::Key_Return);
            ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
            ASSERT_FALSE(arrowsShown());
        } else {
            click(control("newGameButton"));
            clickArrow(Direction::Right);
            clickArrow(Direction::Right);
            ASSERT_EQ(fieldText("pathSumField"), "15");
            click(control("rulesButton"));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(rulesWindow));
            click(rulesWindow->findChild<QWidget *>(QStringLiteral("okButton")));
            ASSERT_TRUE(waitUntil([this] { return !rulesWindow->isVisible(); }));
            ASSERT_TRUE(arrowsShown());
        }
        ASSERT_TRUE(restartTimer()->isActive());
    }

    // What the player does while the restart is pending, and the steps the
    // descent then holds (from the summit).
    std::vector<Direction> act(Action action)
    {
        switch (action) {
        case Action::Commencer:
            click(control("newGameButton"));
            descend({Direction::Right, Direction::Right});
            return {Direction::Right, Direction::Right};
        case Action::Recommencer:
            click(control("restartButton"));
            descend({Direction::Left});
            return {Direction::Left};
        case Action::LevelChange:
            chooseLevel(1);
            descend({Direction::Right});
            return {Direction::Right};
        case Action::Step:
            descend({Direction::Right});
            return {Direction::Right};
        case Action::Quitter:
            click(control("quitButton"));
            return {};
        }
        return {};
    }

    void descend(const std::vector<Direction> &route)
    {
        for (Direction d : route)
            clickArrow(d);
    }

    // The sum the route collects on the puzzle dealt now, as the sum field shows it.
    QString sumOf(const std::vector<Direction> &route) const
    {
        const game_core::Puzzle &puzzle = game->session().currentPuzzle();
        game_core::Value sum = 0;
        int column = 0;
        for (std::size_t row = 1; row <= route.size(); ++row) {
            column += route[row - 1] == Direction::Right ? 1 : 0;
            sum += puzzle.cells[column][row];
        }
        const int level = control<QComboBox>("levelSelector")->currentIndex();
        return Numbers::written(sum, game_core::valuesOf(level));
    }

    Seen seen() const
    {
        const char *shownBoard = shown("nineRowBoard") ? "nineRowBoard" : "sixRowBoard";
        return {fieldText("bestSumField"),
                fieldText("pathSumField"),
                game->session().currentPuzzle().pathRow,
                game->session().currentPuzzle().pathColumn,
                arrowsShown(),
                arrowPicture("redStepLeftButton"),
                board(shownBoard)->surface().copy(),
                game->isVisible()};
    }

    // Lets the delay run out now: a restart still pending happens at once.
    void letTheDelayRunOut()
    {
        if (restartTimer()->isActive())
            restartTimer()->start(0);
        ASSERT_TRUE(waitUntil([this] { return !restartTimer()->isActive(); }));
    }
};

// Regression: a restart left pending by a closed dialog undid what the player
// did next (a new puzzle, a restart, a level, a step), or woke the game up
// again after QUITTER.
TEST_P(DelayedRestart, WhatThePlayerDoesMeanwhileIsKept)
{
    const auto [closed, action] = GetParam();
    ASSERT_NO_FATAL_FAILURE(closeADialog(closed));
    QSignalSpy restarts(restartTimer(), &QTimer::timeout);

    const std::vector<Direction> route = act(action);
    const Seen after = seen();
    if (closed == Closed::Message && action == Action::Step) {
        // The arrows are gone: there is nothing to step with until the restart.
        EXPECT_EQ(after.sum, "18");
        EXPECT_FALSE(after.arrows);
    } else if (action == Action::Quitter) {
        EXPECT_FALSE(after.windowShown);
        EXPECT_FALSE(timer("blinkTimer")->isActive());
        EXPECT_FALSE(restartTimer()->isActive()) << "QUITTER left the restart pending";
    } else {
        EXPECT_EQ(after.pathRow, static_cast<int>(route.size()));
        EXPECT_EQ(after.sum, sumOf(route));
        EXPECT_TRUE(after.arrows);
    }

    ASSERT_NO_FATAL_FAILURE(letTheDelayRunOut());

    if (closed == Closed::Message && action == Action::Step) {
        EXPECT_EQ(restarts.count(), 1);
        EXPECT_EQ(fieldText("pathSumField"), "0");
        EXPECT_EQ(arrowPicture("redStepLeftButton"), QPoint(352, 73));
        EXPECT_TRUE(arrowsShown());
    } else {
        EXPECT_EQ(restarts.count(), 0) << "a restart came after the player acted";
        EXPECT_TRUE(seen() == after) << "what the player did was undone";
    }
    EXPECT_EQ(timer("blinkTimer")->isActive(), action != Action::Quitter);
}

std::string caseName(const testing::TestParamInfo<std::tuple<Closed, Action>> &info)
{
    return std::string(ClosedNames[static_cast<std::size_t>(std::get<0>(info.param))]) + "Then" +
           ActionNames[static_cast<std::size_t>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(ClosedThen, DelayedRestart,
                         testing::Combine(testing::Values(Closed::Message, Closed::Rules),
                                          testing::Values(Action::Commencer, Action::Recommencer,
                                                          Action::LevelChange, Action::Step,
                                                          Action::Quitter)),
                         caseName);

class StepWithoutArrows : public GameFixture
{
};

// Regression: a step asked for with no arrow shown (by a key, say) moved the
// finished descent or showed RECOMMENCER before any puzzle.
TEST_F(StepWithoutArrows, DoesNothing)
{
    game->stepLeft();
    game->stepRight();
    EXPECT_EQ(fieldText("pathSumField"), "0");
    EXPECT_FALSE(shown("restartButton")) << "no puzzle, no step, no RECOMMENCER";

    loseADescent();
    QTest::keyClick(messageWindow, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return !messageWindow->isVisible(); }));
    game->stepRight();
    EXPECT_EQ(fieldText("pathSumField"), "18");
    EXPECT_EQ(game->session().currentPuzzle().pathColumn, 0);
    EXPECT_FALSE(messageWindow->isVisible());
}
