// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "PackedBoard.h"

#include <QFont>
#include <QImage>

#include <functional>
#include <vector>

class QPainter;

// A board picture and the numbers painted over it, off-screen, so that they
// survive every repaint of the window. Everything painted on it is placed in
// the board's own coordinates, those of its natural size; the pixels are
// the picture's ratio (the zoom times the screen's) as ratio() tells it when
// they are first needed.
//
// The picture as painted on is made only when first painted on. The clean
// picture is kept only packed, in bands: shown from them until numbers are
// painted, and read from them to wipe numbers. So a board costs one picture
// at most, and a board not painted on only its packed bands.
class BoardSurface
{
public:
    BoardSurface(game_core::BoardPicture which, std::function<qreal()> ratio);

    // The clean picture, unpacked afresh for whoever asks.
    QImage picture() const;
    // The picture as painted on; the clean picture until the first paint.
    QImage surface() const;

    // Puts the picture's own pixels back inside box (clipped to the picture).
    void copyFromPicture(const QRect &box);
    // Draws text with its top-left corner at origin, over a box of fill
    // exactly as large as the text.
    void drawOpaqueText(const QPoint &origin, const QString &text, const QFont &font,
                        const QColor &textColour, const QColor &fill);
    // Lets painting draw anything inside box, in the board's coordinates and
    // at the picture's own resolution, so that it stays sharp at any zoom.
    void paintOver(const QRect &box, const std::function<void(QPainter &)> &painting);

    // The box, in board coordinates, of all painted since the last call;
    // the bands unpacked for wiping are let go until the next change.
    QRect takePainted();
    // Drops what was painted, and with everything the picture too: both are
    // made afresh at the ratio then asked.
    void dropPainted();
    void dropEverything();

    // Blits the device pixels given, of a screen of screenRatio, from the
    // picture as painted, or from its bands while nothing is.
    void paint(QPainter &p, const QRect &pixels, qreal screenRatio) const;

private:
    // A text as painted: its box filled and lettered, in device pixels.
    struct Lettering
    {
        QString text;
        QFont font;
        QRgb colour;
        QRgb fill;
        QPoint phase; // where the box starts within a device pixel, in 64ths
        QSize box;    // in window pixels
        QImage pixels;
    };

    QImage &paintable();
    const PackedBoard &packed() const;
    // Remembers that pixels no longer hold the picture's own.
    void notePainted(const QRect &pixels);
    // Whether text may have been painted over pixels since the picture was made.
    bool paintedSinceClean(const QRect &pixels) const;
    const Lettering &lettering(const QPoint &origin, const QString &text, const QFont &font,
                               const QColor &textColour, const QColor &fill);

    game_core::BoardPicture m_which;
    std::function<qreal()> m_ratio;
    mutable PackedBoard m_packed;
    QImage m_surface;
    QRect m_painted; // changed since the last takePainted()
    // Each number is painted over and over; shaping and drawing its text
    // once is enough.
    std::vector<Lettering> m_letterings;
    // Where text (or help's marks) went since the picture was made, in device pixels: wiping
    // elsewhere would copy clean pixels over clean ones, and a board shown
    // with a new puzzle wipes every disc first. Past a board's worth of
    // texts, every wipe copies.
    static constexpr std::size_t MaxLettered = 64;
    std::vector<QRect> m_lettered;
    bool m_allLettered = false;
};
