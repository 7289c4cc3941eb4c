// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Texts.h"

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

    // One of the game's own words, as Qt shows it.
    static QString from(Texts::Text text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
};
