// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The program names its fonts by the families it was designed with; this is
// the one place that knows those names and maps them onto the free fonts
// Debian installs for us.
class Fonts
{
public:
    enum class Family { ComicSansMS, Arial, MSSansSerif };

    // The family the game was designed with ("Comic Sans MS").
    static QString designed(Family family);
    // The installed family that stands in for it ("Comic Neue").
    static QString standIn(Family family);

    // A regular font of the stand-in family, sized in pixels so it looks the
    // same whatever the screen's dots per inch. The first time a stand-in is
    // found missing, standard error says so once; Qt's fallback is used.
    static QFont font(Family family, int pixelSize);

    // Point sizes are meant at 96 dots per inch: 14 points is 19 pixels.
    static int pixelsFromPoints(int points);
};
