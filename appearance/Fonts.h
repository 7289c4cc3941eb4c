// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The game's three fonts, named by what they are, and the one place that
// knows which free fonts Debian installs for them.
class Fonts
{
public:
    enum class Family {
        Casual, // round, hand-drawn letters: the numbers, the fields, the dialogs' words
        Sans,   // plain and bold: the labels and the level selector
        Dialog, // the dialogs' own font, for controls that set none
    };

    // The installed family ("Comic Neue").
    static QString installed(Family family);

    // A regular font of the family, sized in pixels so it looks the same
    // whatever the screen's dots per inch. The first time a family is found
    // missing, standard error says so once; Qt's fallback is used.
    static QFont font(Family family, int pixelSize);

    // Makes the dialogs' family the application's, at the platform's size,
    // for the controls that set no font of their own.
    static void nameApplicationFamily();

    // Point sizes are meant at 96 dots per inch: 14 points is 19 pixels.
    static int pixelsFromPoints(int points);
};
