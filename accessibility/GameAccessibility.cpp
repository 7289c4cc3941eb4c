// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameAccessibility.h"

#include "Announcer.h"
#include "AnnouncerAccessible.h"
#include "BoardAccessible.h"
#include "BoardImage.h"
#include "MessageAccessible.h"

#include <QAccessibleWidget>

void GameAccessibility::install()
{
    // A static local is initialised once, so later calls register no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(&GameAccessibility::factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface *GameAccessibility::factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("BoardImage"))
        return new BoardAccessible(qobject_cast<BoardImage *>(object));
    if (className == QLatin1String("Announcer"))
        return new AnnouncerAccessible(qobject_cast<Announcer *>(object));
    // The static_cast checks nothing itself, so the widget test must come first; a null object
    // falls through.
    if (className == QLatin1String("MessageWindow") && object && object->isWidgetType())
        return new MessageAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("GameWindow"))
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Window);
    // Null declines the class and lets Qt look further, so ordinary controls keep their standard
    // interfaces.
    return nullptr;
}
