// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomGestures.h"

#include "WholeWindow.h"

#include <QAction>
#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QWheelEvent>
#include <QWidget>

ZoomGestures::ZoomGestures(QWidget &window, const GameActions &actions)
    : QObject(&window)
    , m_window(window)
    , m_actions(actions)
{
    watchWholeWindow(window, this);
}

bool ZoomGestures::eventFilter(QObject *watched, QEvent *event)
{
    const auto *control = qobject_cast<QWidget *>(watched);
    // A control's own pop-up, such as the open level list, scrolls as it does.
    if (!control || control->window() != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent *>(event));
    case QEvent::Gesture:
        return watched == &m_window && pinch(static_cast<QGestureEvent *>(event));
    case QEvent::NativeGesture:
        return touchpadPinch(static_cast<QNativeGestureEvent *>(event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool ZoomGestures::wheel(QWheelEvent *event)
{
    // Ctrl alone: with Shift the wheel scrolls sideways on many desktops,
    // and Alt and Meta with the wheel are the desktop's own.
    if (event->modifiers() != Qt::ControlModifier) {
        m_wheelTurned = 0;
        return false;
    }
    // Fine-grained wheels and touchpads send fractions of a notch: a step
    // for every whole notch, in either direction.
    m_wheelTurned += event->angleDelta().y();
    for (; m_wheelTurned >= WheelNotch; m_wheelTurned -= WheelNotch)
        m_actions.action(Command::ZoomIn)->trigger();
    for (; m_wheelTurned <= -WheelNotch; m_wheelTurned += WheelNotch)
        m_actions.action(Command::ZoomOut)->trigger();
    return true; // with Ctrl held, the wheel zooms and scrolls nothing
}

bool ZoomGestures::pinch(QGestureEvent *event)
{
    auto *gesture = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!gesture)
        return false;
    if (gesture->state() == Qt::GestureStarted)
        m_scaleAtLastStep = 1;
    if (gesture->changeFlags() & QPinchGesture::ScaleFactorChanged)
        followScale(gesture->totalScaleFactor());
    event->accept(gesture);
    return true;
}

bool ZoomGestures::touchpadPinch(QNativeGestureEvent *event)
{
    switch (event->gestureType()) {
    case Qt::BeginNativeGesture:
        m_touchpadScale = 1;
        m_scaleAtLastStep = 1;
        return true;
    case Qt::ZoomNativeGesture:
        // Each event says how much the fingers' spread grew since the last.
        m_touchpadScale *= 1 + event->value();
        followScale(m_touchpadScale);
        return true;
    default:
        return false;
    }
}

void ZoomGestures::followScale(qreal scale)
{
    for (; scale >= m_scaleAtLastStep * PinchStep; m_scaleAtLastStep *= PinchStep)
        m_actions.action(Command::ZoomIn)->trigger();
    for (; scale <= m_scaleAtLastStep / PinchStep; m_scaleAtLastStep /= PinchStep)
        m_actions.action(Command::ZoomOut)->trigger();
}
