// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PackedLetterings.h"

// The pictures with words the build has drawn in every language the game
// speaks, carried packed in the program's read-only data and read in place.
// Found by their words: a translation the build did not know finds nothing.
class DrawnLetterings
{
public:
    using Kind = PackedLetterings::Kind;

    static std::optional<LetteringDrawing::Fit> fit(Kind kind, int index, const QString &word);
    // At a ratio the build drew at, or a null image.
    static QImage picture(Kind kind, int index, const QString &word, qreal ratio);
};
