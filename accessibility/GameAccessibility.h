// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Hands assistive technology our own view of the game window: a window, not
// a blank filler, boards that list their discs, and the announcer's
// notification.
class GameAccessibility
{
public:
    // Safe to call more than once.
    static void install();

private:
    static QAccessibleInterface *factory(const QString &className, QObject *object);
};
