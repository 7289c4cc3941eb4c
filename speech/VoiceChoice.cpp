// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceChoice.h"

#include <algorithm>
#include <array>
#include <functional>

// Ranks voices by how well their locale fits the one wanted. fromTag first marks whether Qt read
// the whole tag, and best relies on that mark to match regions, ignoring it only in its last,
// language-only pass.
VoiceChoice::Voice VoiceChoice::fromTag(const QLocale &locale, const QString &tag)
{
    if (tag.isEmpty() || !tag.contains(QLatin1Char('-')))
        return {locale, true};
    QString read = locale.name();
    read.replace(QLatin1Char('_'), QLatin1Char('-'));
    // "en-029" read as en_US compares with "en-US" and is not exact; "en-us" is, as case does not
    // count.
    return {locale, tag.compare(read, Qt::CaseInsensitive) == 0};
}

QLocale VoiceChoice::wanted(const QLocale &game, const QLocale &desktop)
{
    return desktop.language() == game.language() ? desktop : game;
}

qsizetype VoiceChoice::best(const QList<Voice> &voices, const QLocale &wanted)
{
    // A locale made from the language alone has Qt's default territory: for English, the United
    // States.
    const QLocale::Territory usual = QLocale(wanted.language()).territory();
    const auto ofRegion = [&wanted](const Voice &voice, QLocale::Territory region) {
        return voice.locale.language() == wanted.language() && voice.regionExact &&
               voice.locale.territory() == region;
    };
    // From the closest match to the loosest.
    const std::array<std::function<bool(const Voice &)>, 3> matches{
        [&](const Voice &voice) { return ofRegion(voice, wanted.territory()); },
        [&](const Voice &voice) { return ofRegion(voice, usual); },
        [&](const Voice &voice) { return voice.locale.language() == wanted.language(); },
    };
    // Each rule tries all voices before a looser one is used; ties go to the first listed. Wanting
    // en_AU from exact en_GB and en_US gives 1, the American voice.
    for (const auto &matching : matches) {
        const auto found = std::find_if(voices.begin(), voices.end(), matching);
        if (found != voices.end())
            return found - voices.begin();
    }
    return -1;
}
