// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageAccessible.h"

#include <QWidget>

// Presents widgets of class MessageWindow to assistive technology as alerts, through a factory
// registered with Qt.
MessageAccessible::MessageAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::AlertMessage)
{}

void MessageAccessible::install()
{
    // A static's initialiser runs once, so the factory is registered a single time however often
    // this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&MessageAccessible::factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface *MessageAccessible::factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("MessageWindow") && object && object->isWidgetType())
        return new MessageAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
