// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BestPlayersWindow.h"
#include "GameWindow.h"
#include "MessageWindow.h"
#include "RulesWindow.h"

#include <QComboBox>
#include <QTest>

// The four windows as the program creates them, the game window shown, and
// clicks delivered through the window as the mouse delivers them.
struct GameWindows
{
    GameWindow game;
    MessageWindow &messageWindow = game.messageWindow();
    RulesWindow &rulesWindow = game.rulesWindow();

    GameWindows()
    {
        game.showMaximized();
        if (!QTest::qWaitForWindowExposed(&game))
            qFatal("the game window never showed");
    }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = game.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    void chooseLevel(int level)
    {
        game.chooseLevel(level);
        QCoreApplication::processEvents();
    }

    // A press and a release where control is seen; whatever lies on top
    // there takes it, as with a real mouse.
    void click(const QWidget *control)
    {
        QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&game, control->rect().center()));
    }
};
