// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// The message window reads as an alert, so that a screen reader speaks the
// outcome of the descent as soon as it appears.
class MessageAccessible : public QAccessibleWidget
{
public:
    explicit MessageAccessible(QWidget *window);
};
