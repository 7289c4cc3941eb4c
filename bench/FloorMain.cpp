// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloorWindow.h"

#include "QuitAfterFirstFrame.h"

#include <QApplication>

// Shows the floor window maximized under an application-wide event filter, then runs the event
// loop.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    app.installEventFilter(new QuitAfterFirstFrame(&window));
    window.showMaximized();
    return QApplication::exec();
}
