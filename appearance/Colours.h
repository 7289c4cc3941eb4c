// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// Colours the windows share, and the way a window's own colour is read and set.
class Colours
{
public:
    // The discs' yellow; numbers are painted on boxes of it.
    static constexpr QColor DiscYellow{251, 245, 69};
    // The dialogs' pale blue, set when the game window first activates.
    static constexpr QColor DialogBlue{210, 218, 238};
    // The rules window's colour until it is first shown.
    static constexpr QColor RulesGreen{0, 128, 0};
    // Numbers and words are black; the numbers on the skier's path are red.
    static constexpr QColor Black{0, 0, 0};
    static constexpr QColor Red{255, 0, 0};
    // Help's marks on the board: a deep blue that stays apart from the red
    // path under every common colour blindness, edged in white to read on
    // the snow, the trees and the discs alike.
    static constexpr QColor HelpBlue{0, 45, 160};
    static constexpr QColor HelpEdge{255, 255, 255};

    static QColor windowColour(const QWidget *window);
    static void setWindowColour(QWidget *window, const QColor &colour);
};
