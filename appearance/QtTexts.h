// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCoreApplication;

// Qt's own words (the text panes' context menus, standard dialog buttons) in
// French, whatever the locale: every other word the child reads is French.
class QtTexts
{
public:
    // Loads Qt's French translation from folder into app. When it cannot be
    // loaded, returns false and Qt keeps its English: the game still runs.
    static bool installFrench(QCoreApplication &app, const QString &folder = qtFolder());

    // Where Qt's own translations are installed.
    static QString qtFolder();
};
