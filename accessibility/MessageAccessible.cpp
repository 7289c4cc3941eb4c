// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageAccessible.h"

#include <QWidget>

// Only the role is set here; the rest stays QAccessibleWidget's.
MessageAccessible::MessageAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::AlertMessage)
{}
