// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

// Input reaches the control under the pointer or with the focus before its
// window: whoever answers for the whole window watches every control.
inline void watchWholeWindow(QWidget &window, QObject *watcher)
{
    window.installEventFilter(watcher);
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (QWidget *control : controls)
        control->installEventFilter(watcher);
}
