// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Texts.h"

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the game speaks: the desktop's, as every application's is,
// or the one asked for on the command line. French is the game's own
// language and needs no translation; the others are Qt translations built
// into the game, and Qt's own words (context menus) follow them.
class Language
{
public:
    // The languages there are, the game's own first.
    static QStringList codes();
    static bool has(const QString &code);

    // The first of the desktop's languages, most wanted first as
    // QLocale::uiLanguages() lists them ("de-DE", "en"), that the game
    // speaks; French when it speaks none of them. messagesLocale is the
    // locale messages are in (LC_ALL, else LC_MESSAGES, else LANG): under C
    // or POSIX the game speaks French whatever LANGUAGE lists, as programs
    // translated with gettext do.
    static QString fromDesktop(const QStringList &uiLanguages, const QString &messagesLocale);

    // Makes code the language in play: the game's words and Qt's own from
    // their translations, numbers written as code writes them. A translation
    // that is missing or damaged leaves the French words in place.
    static void install(QCoreApplication &app, const QString &code,
                        const QString &gameFolder = gameTranslations(),
                        const QString &qtFolder = qtTranslations());

    // text in code's words before the application exists, for the command
    // line's answers.
    static QString translate(const QString &code, Texts::Text text,
                             const QString &gameFolder = gameTranslations());

    // Where the game's own translations are, in its resources.
    static QString gameTranslations();
    // Where Qt's own translations are installed.
    static QString qtTranslations();
};
