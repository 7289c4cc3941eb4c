// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameActions.h"

#include <QObject>

class QGestureEvent;
class QNativeGestureEvent;
class QWheelEvent;
class QWidget;

// Zooming without the keyboard: the wheel with Ctrl alone held, two fingers pinching
// a touch screen or a touchpad. Each runs the zoom actions, a step at a time,
// as the keys do.
class ZoomGestures : public QObject
{
    Q_OBJECT

public:
    // How far fingers must spread, or close, for one step.
    static constexpr qreal PinchStep = 1.25;
    // One notch of a mouse wheel.
    static constexpr int WheelNotch = 120;

    ZoomGestures(QWidget &window, const GameActions &actions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wheel(QWheelEvent *event);
    bool pinch(QGestureEvent *event);
    bool touchpadPinch(QNativeGestureEvent *event);
    // Steps once for every PinchStep the scale has grown or shrunk since the
    // last step; the rest waits for the fingers' next move.
    void followScale(qreal scale);

    QWidget &m_window;
    const GameActions &m_actions;
    int m_wheelTurned = 0;
    qreal m_scaleAtLastStep = 1;
    qreal m_touchpadScale = 1;
};
