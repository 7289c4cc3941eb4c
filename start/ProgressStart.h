// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressRecorder.h"

#include <QObject>

class GameWindow;
class ProgressWindow;

// A child's progress kept, as --remember asks: each finished descent
// recorded once the first frame is shown, who plays asked at start when
// the command line did not say, and the child's progress shown by F8 or
// its button.
class ProgressStart : public QObject
{
    Q_OBJECT

public:
    ProgressStart(GameWindow &game, const QString &player);

    ProgressRecorder *recorder() const { return m_recorder; }
    // Over the game window, once it is shown, when nobody is named yet.
    void askPlayerIfNeeded();

private:
    void addShowingControls();
    void askPlayer();
    void showProgress();

    GameWindow &m_game;
    ProgressRecorder *m_recorder;
    ProgressWindow *m_window;
};
