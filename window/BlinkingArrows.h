// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <QObject>

#include <array>

class PictureButton;
class QAction;
class QTimer;
class QWidget;
class ZoomedLayout;

// The arrows below the skier: a red pair and a blue pair at the same places,
// one pair shown at a time, and the clock that swaps them so that they blink.
// Each arrow triggers its direction's step.
class BlinkingArrows : public QObject
{
    Q_OBJECT

public:
    BlinkingArrows(QWidget *window, ZoomedLayout &layout);

    // Both arrows of a direction stand for its step.
    void standFor(QAction *stepLeft, QAction *stepRight);
    // Shows them where the session says, in the pair it says.
    void show(const game_core::ArrowPlace &place);
    void runClock(game_core::ClockCommand command);

signals:
    // The blinking clock ticked.
    void blinkDue();

private:
    // In the order of Pictures::Arrow: red left, red right, blue left, blue right.
    std::array<PictureButton *, 4> m_buttons{};
    ZoomedLayout &m_layout;
    QTimer *m_clock = nullptr;
};
