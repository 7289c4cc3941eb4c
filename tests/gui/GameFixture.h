// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BestPlayersWindow.h"
#include "BoardImage.h"
#include "GameWindow.h"
#include "MessageWindow.h"
#include "PictureButton.h"
#include "Puzzle.h"
#include "RulesWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// The four windows created as the program creates them, the game window
// shown, and the means to play it as a child would: real mouse clicks
// delivered through the window at the spot where a control is seen.
class GameFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A control of the game window by name. A missing one fails the test
    // there and then, instead of crashing on the next line.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return found(game->findChild<T *>(QLatin1String(name)), name);
    }

    QTimer *timer(const char *name) const;

    template<typename T>
    static T *found(T *object, const char *name)
    {
        if (!object)
            throw std::runtime_error(std::string("the game window has nothing named ") + name);
        return object;
    }
    BoardImage *board(const char *name) const { return control<BoardImage>(name); }
    // Where an arrow's picture lies: its button answers a little around it.
    QPoint arrowPicture(const char *name) const
    {
        return control<PictureButton>(name)->pictureGeometry().topLeft();
    }

    // Clicks the middle of a control the way the mouse would: the window
    // decides who gets it, and modal dialogs block it.
    static void click(QWidget *widget);
    static void clickAt(QWidget *window, QPoint windowPos);
    // Clicks the down-left or down-right arrow of the descent.
    void clickArrow(game_core::Direction direction);
    // Deals the first puzzle and goes straight down the left edge, a descent
    // worth 18 of 37, and waits for the message it ends with.
    void loseADescent();
    // Chooses a level in the selector as a player does, through its list.
    void chooseLevel(int index);
    // Presses and releases keys the way the keyboard does: into whichever
    // window has the keyboard focus.
    static void press(QKeyCombination keys);

    // Lets the event loop run, timers included, until condition holds.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 3000);
    // Lets the event loop run until a timer started now would tick after ms:
    // every timer due before then, however loaded the machine, has ticked.
    static bool letTimePass(int ms);

    QString fieldText(const char *name) const { return control<QLineEdit>(name)->text(); }
    bool shown(const char *name) const { return !control<QWidget>(name)->isHidden(); }

    std::unique_ptr<GameWindow> game;
    // The game window's own.
    BestPlayersWindow *bestPlayersWindow = nullptr;
    MessageWindow *messageWindow = nullptr;
    RulesWindow *rulesWindow = nullptr;
};
