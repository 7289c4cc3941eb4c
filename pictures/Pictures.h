// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardDrawing.h"
#include "Geometry.h"
#include "LetteringDrawing.h"
#include "PackedBoard.h"

#include <QIcon>
#include <QImage>

// Every picture the game shows. The landscape and the icon are drawings kept
// as SVG in the resources; everything with text or placed by the board's
// geometry is composed here, so discs can never drift from their cells.
//
// Pictures are drawn for a device pixel ratio: their pixels are their size
// in the window times the ratio, and Qt shows them at their size in the
// window, so they are sharp on every screen.
class Pictures
{
public:
    enum class Arrow { RedLeft, RedRight, BlueLeft, BlueRight };
    using Label = LetteringDrawing::Label;
    using Button = LetteringDrawing::Button;

    static constexpr QSize BoardSize = BoardDrawing::BoardSize;
    static constexpr QSize ArrowSize{game_core::ArrowWidth, game_core::ArrowHeight};

    // As BoardDrawing draws it; at ratios 1, 1.25, 1.5, 1.75 and 2 drawn by the
    // build already.
    static QImage board(game_core::BoardPicture picture, qreal ratio);
    // The same, packed: what a board keeps of its clean pixels.
    static PackedBoard packedBoard(game_core::BoardPicture picture, qreal ratio);
    static QImage arrow(Arrow arrow, qreal ratio);
    // As LetteringDrawing draws them; at the ratios the boards are drawn at,
    // drawn by the build already in every language the game speaks.
    static QImage label(Label label, qreal ratio);
    static QImage button(Button button, qreal ratio);

    // Drawn on demand at whatever size and ratio they are shown.
    static QIcon windowIcon();
    // The tick an OK button carries.
    static QIcon checkMark();

    // Their words in the language in play, the pixel size they are drawn
    // at and the pictures' size: a word longer than the French one widens
    // its picture rather than shrink too far.
    static LetteringDrawing::Fit fit(Label label);
    static LetteringDrawing::Fit fit(Button button);
    // The widest level name in the level selector's font, as the build
    // measured it with the pictures' words.
    static int widestLevelName();
};
