// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the program starts it with --remember --player=NAME, playing
// by itself: progress_game NAME WON, that many descents found, then half of
// one more; it says "mid-descent" and waits there to be killed.
#include "CommandLine.h"
#include "GameStart.h"
#include "Playing.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    CommandLine::Request request;
    request.remember = true;
    request.player = arguments[1];
    GameStart windows(request);
    windows.show();
    for (int i = 0; i < arguments[2].toInt(); ++i)
        playing::dealAndDescend(windows.game());
    playing::dealAndDescend(windows.game(), 3);
    std::puts("mid-descent");
    std::fflush(stdout);
    return QApplication::exec();
}
