// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardSurface.h"
#include "LevelTable.h"
#include "Zoomable.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

// A board on the window: its picture with the numbers painted over it
// off-screen (BoardSurface), at the top-left, as large as the zoom makes it;
// beyond it the window colour shows. It answers taps and carries the focus
// ring round the picture. Everything painted on it is placed in the board's
// own coordinates, those of its natural size.
//
// Its pixels are the zoom times the window's device pixel ratio; a board
// hidden for the other one keeps only its packed bands.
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
    QImage picture() const { return m_surface.picture(); }
    // The picture as painted on; the clean picture until the first paint.
    QImage surface() const { return m_surface.surface(); }

    // What may be painted; it only marks what it changes, and showPainted()
    // then asks for one repaint of all of it, so that a handler's painting
    // shows in one frame.
    void copyFromPicture(const QRect &box) { m_surface.copyFromPicture(box); }
    void drawOpaqueText(const QPoint &origin, const QString &text, const QFont &font,
                        const QColor &textColour, const QColor &fill)
    {
        m_surface.drawOpaqueText(origin, text, font, textColour, fill);
    }
    void paintOver(const QRect &box, const std::function<void(QPainter &)> &painting)
    {
        m_surface.paintOver(box, painting);
    }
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
    void updateRing();
    QRect ringedArea() const;
    // The board's size in the widget's pixels, and its device pixels.
    QRect shownBoard() const;
    qreal pictureRatio() const;

    qreal m_zoom = 1;
    qreal m_drawnForRatio = 0;         // the screen's ratio the pictures were made for
    std::optional<QPoint> m_pressedAt; // on the board, while the left button is down
    BoardSurface m_surface;
};
