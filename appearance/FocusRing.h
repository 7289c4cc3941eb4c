// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPainter;
class QRect;

// The ring a focused control wears: thick and dark, so a child sees it
// against the sky, the snow and the pale pictures alike.
class FocusRing
{
public:
    static constexpr QColor Colour{0, 0, 160};
    static constexpr int Width = 3;
    // A light band just inside the ring, for a ring that runs over dark
    // pictures as well as pale ones.
    static constexpr QColor LightBand{255, 255, 255};

    // As wide at every zoom as at natural size, never thinner.
    static int width(qreal zoom);

    // Paints the ring, width pixels wide, just inside area.
    static void paint(QPainter &painter, const QRect &area, int width,
                      const QColor &colour = Colour);
};
