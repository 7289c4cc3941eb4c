// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QuitHold.h"

#include <QObject>

#include <cstdint>
#include <functional>

class PictureButton;
class QTimer;
class QWidget;

// A game a class plays, kept open: QUITTER and its keys end it only when an
// adult holds them down long enough, and the button fills as they are held.
// The hold itself is decided by game_core::QuitHold; this is its clock, and
// what feeds it the button's and the keys' presses and releases.
class ClassroomGuard : public QObject
{
    Q_OBJECT

public:
    // Milliseconds from any steady start.
    using Clock = std::function<std::int64_t()>;

    // Watches the whole window, which owns the guard, and its QUITTER button.
    ClassroomGuard(QWidget &window, PictureButton &quitButton);

    // The hold was long enough: the window may close now.
    bool mayClose() const { return m_hold.granted(); }
    // A way out taken without the hold, such as the window's close: said as
    // a press let go too soon is.
    void refuse();

    // Time as the hold reads it; the steady clock unless a test drives it.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // What the clock does at each tick while a hold lasts.
    void tick();

signals:
    // A sentence to show on the game and say: how to go on, or who may quit.
    void told(const QString &sentence);
    // Held long enough: the game is to end.
    void granted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(bool byKeys);
    void release(bool byKeys);
    void answer(game_core::QuitHold::Event event);
    void showFill();
    // Whether a key event is the quit keys' press, or the release of one of them.
    static bool quitKeysPressed(const QEvent *event);
    static bool quitKeyReleased(const QEvent *event);

    QWidget &m_window;
    PictureButton &m_button;
    game_core::QuitHold m_hold;
    Clock m_clock;
    QTimer *m_ticks;
    // Which of the two holds: the keys' release must not end the button's.
    bool m_heldByKeys = false;
};
