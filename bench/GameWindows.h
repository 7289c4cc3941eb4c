// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tmessa.h"
#include "Tregles.h"
#include "Tscore1.h"
#include "Tski.h"

#include <QComboBox>
#include <QTest>

// The four windows as the program creates them, the game window shown, and
// clicks delivered through the window as the mouse delivers them.
struct GameWindows
{
    Tski ski;
    Tscore1 score1{&ski};
    Tmessa messa{&ski};
    Tregles regles{&ski};

    GameWindows()
    {
        ski.setCompanions(score1, messa, regles);
        ski.showMaximized();
        if (!QTest::qWaitForWindowExposed(&ski))
            qFatal("the game window never showed");
    }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = ski.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    void chooseLevel(int level)
    {
        control<QComboBox>("ComboBox1")->setCurrentIndex(level);
        ski.ComboBox1Change();
        QCoreApplication::processEvents();
    }

    // A press and a release where control is seen; whatever lies on top
    // there takes it, as with a real mouse.
    void click(const QWidget *control)
    {
        QTest::mouseClick(ski.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&ski, control->rect().center()));
    }
};
