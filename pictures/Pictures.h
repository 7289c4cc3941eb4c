// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QIcon>
#include <QImage>

// Every picture the game shows. The landscape and the icon are drawings kept
// as SVG in the resources; everything with text or placed by the board's
// geometry is composed here, so discs can never drift from their cells.
class Pictures
{
public:
    enum class Arrow { RedLeft, RedRight, BlueLeft, BlueRight };
    enum class Label { BestSum, YourSum, Level };
    enum class Button { Start, Restart, Rules, Quit };

    static constexpr QSize BoardSize{800, 600};
    static constexpr QSize ArrowSize{game_core::ArrowWidth, game_core::ArrowHeight};

    static QImage board(game_core::BoardPicture picture);
    static QImage arrow(Arrow arrow);
    static QImage label(Label label);
    static QImage button(Button button);
    static QIcon windowIcon();
    // The tick an OK button carries.
    static QImage checkMark();

    static QSize labelSize(Label label);
    static QSize buttonSize(Button button);
};
