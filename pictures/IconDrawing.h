// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QPainter;
class QRectF;

// The game's logo, the window's icon: drawn from its SVG by the game, and by
// the build at the sizes a window offers, which the game then only reads.
class IconDrawing
{
public:
    // Fills the rectangle with the logo.
    static void draw(QPainter &painter, const QRectF &rect);
    // The logo on a see-through square of this side, in device pixels.
    static QImage image(int side);
};
