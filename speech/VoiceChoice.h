// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// Which of the speech service's voices reads the game aloud: one of the
// language and region wanted when the service has one (an American voice
// for en_US, not the first English one it lists), else one of the language
// as spoken where Qt places it by default, else any of the language.
class VoiceChoice
{
public:
    struct Voice
    {
        QLocale locale;
        // Whether locale holds the voice's own region: not for a tag Qt
        // reads only in part ("en-029", the Caribbean, reads as American
        // English; "en-GB-SCOTLAND" as British).
        bool regionExact = true;
    };

    // A voice of the locale Qt gives it, and of the tag the service gives
    // it (empty when unknown: the locale is then taken as it is).
    static Voice fromTag(const QLocale &locale, const QString &tag);

    // The locale to ask a voice for: the desktop's when it speaks the
    // game's language (its region with it), else the game's language.
    static QLocale wanted(const QLocale &game, const QLocale &desktop);

    // The index in voices of the one to speak with; -1 when none speaks the
    // wanted language.
    static qsizetype best(const QList<Voice> &voices, const QLocale &wanted);
};
