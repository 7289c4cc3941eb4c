// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"
#include "PackedBoard.h"
#include "Zoomable.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// A board picture with the numbers painted over it. Painting goes to an
// off-screen picture, so the numbers survive every repaint of the window. The
// picture sits at the top-left, as large as the zoom makes it; beyond it the
// window colour shows. Everything painted on it is placed in the board's own
// coordinates, those of its natural size.
//
// It is kept at the zoom times the window's device pixel ratio, and made
// only when first painted on. The clean picture is kept only packed, in
// bands: shown from them until numbers are painted, and read from them to
// wipe numbers. So a board costs one picture at most, and a board hidden
// for the other one only its packed bands.
class BoardImage : public QWidget, public Zoomable
{
    Q_OBJECT

public:
    BoardImage(game_core::BoardPicture picture, QWidget *parent);

    // Drops what was painted, as reset() does, to draw it again this much
    // larger or for a new screen ratio.
    void drawFor(qreal zoom) override;
    qreal zoom() const { return m_zoom; }
    // A box of the board's coordinates where it is shown in the widget.
    QRect shownBox(const QRect &board) const;

    // The clean picture, unpacked afresh for whoever asks: the board itself
    // does not keep it.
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

    // The operations above only mark what they change; this asks for one
    // repaint of all of it, so that a handler's painting shows in one frame.
    void showPainted();

    // The point of the board under a point of this widget. Every disc and
    // box of the game is in board coordinates.
    QPoint boardPoint(QPointF widgetPoint) const;

signals:
    // The left button, or a finger, went down and up again at these points
    // of the board; whoever knows the discs decides what that chose.
    void tapped(QPoint pressedAt, QPoint releasedAt);
    // What was painted is gone; whoever painted it paints it again.
    void cleared();

public:
    // Drops the picture and what was painted on it, so that both are made
    // afresh for the zoom and the window's pixel ratio.
    void reset();
    // Hidden, for the other board: its numbers are painted afresh when it
    // is shown again, so it drops what was painted and keeps the bands.
    void setVisible(bool visible) override;

protected:
    // The focus ring goes round the board's picture, just inside its edges.
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Qt turns a tap of a finger into these too, once.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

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
    void dropPainted();
    // Remembers that pixels no longer hold the picture's own.
    void notePainted(const QRect &pixels);
    // Whether text may have been painted over pixels since the picture was made.
    bool paintedSinceClean(const QRect &pixels) const;
    void paintBoard(QPainter &p, const QRect &area) const;
    void updateRing();
    QRect ringedArea() const;
    const Lettering &lettering(const QPoint &origin, const QString &text, const QFont &font,
                               const QColor &textColour, const QColor &fill);

    // The board's size in the widget's pixels, and its device pixels.
    QRect shownBoard() const;
    qreal pictureRatio() const;

    game_core::BoardPicture m_which;
    qreal m_zoom = 1;
    qreal m_drawnForRatio = 0; // the screen's ratio the pictures were made for
    mutable PackedBoard m_packed;
    QImage m_surface;
    QRect m_painted;                   // changed since the last showPainted()
    std::optional<QPoint> m_pressedAt; // on the board, while the left button is down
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
