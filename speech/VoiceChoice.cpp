// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceChoice.h"

#include <algorithm>
#include <array>
#include <functional>

QLocale VoiceChoice::wanted(const QLocale &game, const QLocale &desktop)
{
    return desktop.language() == game.language() ? desktop : game;
}

qsizetype VoiceChoice::best(const QList<QLocale> &voices, const QLocale &wanted)
{
    const QLocale::Territory usual = QLocale(wanted.language()).territory();
    const auto inLanguage = [&wanted](const QLocale &voice) {
        return voice.language() == wanted.language();
    };
    // From the closest match to the loosest.
    const std::array<std::function<bool(const QLocale &)>, 3> matches{
        [&](const QLocale &voice) {
            return inLanguage(voice) && voice.territory() == wanted.territory();
        },
        [&](const QLocale &voice) { return inLanguage(voice) && voice.territory() == usual; },
        inLanguage,
    };
    for (const auto &matching : matches) {
        const auto found = std::find_if(voices.begin(), voices.end(), matching);
        if (found != voices.end())
            return found - voices.begin();
    }
    return -1;
}
