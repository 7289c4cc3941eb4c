// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>

// The three pointers borrow windows that belong to the game window, so they are valid from here
// until TearDown destroys it. A failed wait at the end is a fatal failure, which keeps the test's
// body from running.
void GameFixture::SetUp()
{
    game = std::make_unique<GameWindow>();
    bestPlayersWindow = &game->bestPlayersWindow();
    messageWindow = &game->messageWindow();
    rulesWindow = &game->rulesWindow();
    game->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game.get()));
}

void GameFixture::TearDown()
{
    game.reset();
}

QTimer *GameFixture::timer(const char *name) const
{
    return found(game->findChild<QTimer *>(QLatin1String(name)), name);
}

bool GameFixture::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool GameFixture::letTimePass(int ms)
{
    QTimer marker;
    // Qt's default coarse timer may tick a few percent early, which would end the wait before
    // other timers due by then.
    marker.setTimerType(Qt::PreciseTimer);
    marker.setSingleShot(true);
    QSignalSpy ticked(&marker, &QTimer::timeout);
    marker.start(ms);
    // The extra 30 seconds cover a slow machine; false means that the marker did not tick even
    // then.
    return ticked.wait(ms + 30'000);
}

void GameFixture::click(QWidget *widget)
{
    QWidget *window = widget->window();
    clickAt(window, widget->mapTo(window, widget->rect().center()));
}

void GameFixture::clickAt(QWidget *window, QPoint windowPos)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, windowPos);
}

void GameFixture::clickArrow(game_core::Direction direction)
{
    // The red and the blue arrow of one direction share a place and take
    // turns; a player clicks the place, whichever is showing.
    QWidget *arrow = control(direction == game_core::Direction::Left ? "redStepLeftButton"
                                                                     : "redStepRightButton");
    // A hidden widget keeps its geometry, so the red arrow gives the place even while the blue one
    // shows.
    clickAt(game.get(), arrow->geometry().center());
}

void GameFixture::loseADescent()
{
    click(control("newGameButton"));
    // Six steps reach the bottom of a six-row board.
    for (int step = 0; step < 6; ++step)
        clickArrow(game_core::Direction::Left);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageWindow));
}

void GameFixture::chooseLevel(int index)
{
    auto *selector = control<QComboBox>("levelSelector");
    selector->showPopup();
    QAbstractItemView *list = selector->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list.
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // Waits for the list to close, so that the next click reaches the game window.
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
}

void GameFixture::press(QKeyCombination keys)
{
    QWindow *focused = QGuiApplication::focusWindow();
    ASSERT_NE(focused, nullptr) << "no window has the keyboard focus";
    QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
}
