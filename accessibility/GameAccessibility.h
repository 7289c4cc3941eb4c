// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Hands assistive technology our own view of the game's windows: a window,
// not a blank filler, boards that list their discs, the announcer's
// notification and the message window as an alert. Installed once, by the
// game window, for all of them.
class GameAccessibility
{
public:
    // Safe to call more than once.
    static void install();

private:
    static QAccessibleInterface *factory(const QString &className, QObject *object);
};
