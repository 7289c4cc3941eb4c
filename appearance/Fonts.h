// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The program names its fonts by the families it was designed with; this is
// the one place that maps them onto the free fonts Debian installs for us.
class Fonts
{
public:
    // The installed family that stands in for a designed one ("Comic Sans MS"
    // → "Comic Neue"); unknown names are returned unchanged.
    static QString standIn(const QString &designedFamily);

    // A regular font of the stand-in family, sized in pixels so it looks the
    // same whatever the screen's dots per inch.
    static QFont font(const QString &designedFamily, int pixelSize);

    // Point sizes are meant at 96 dots per inch: 14 points is 19 pixels.
    static int pixelsFromPoints(int points);
};
