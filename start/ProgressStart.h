// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressRecorder.h"

#include <QObject>

#include <functional>

class GameWindow;
class QDialog;
class ProgressWindow;

// A child's progress kept, as --remember asks: each finished descent
// recorded once the first frame is shown, who plays asked at start when
// the command line did not say, and the child's progress shown by F8 or
// its button.
class ProgressStart : public QObject
{
    Q_OBJECT

public:
    // keep: what the game's start does to each of its dialogs, done to
    // these too as they are made.
    using DialogKeeper = std::function<void(QDialog &)>;
    ProgressStart(GameWindow &game, const QString &player, DialogKeeper keep);

    ProgressRecorder *recorder() const { return m_recorder; }
    // Over the game window, once it is shown, when nobody is named yet.
    void askPlayerIfNeeded();

private:
    void addShowingControls();
    void askPlayer();
    void showProgress();

    GameWindow &m_game;
    DialogKeeper m_keep;
    ProgressRecorder *m_recorder;
    ProgressWindow *m_window;
};
