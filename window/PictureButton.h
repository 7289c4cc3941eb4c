// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Zoomable.h"

#include <QAbstractButton>
#include <QPixmap>

#include <functional>

class QAction;

// A button that is its picture: no frame, no caption. It lifts a little
// under the mouse and sinks when pressed, so a child feels the click.
class PictureButton : public QAbstractButton, public Zoomable
{
    Q_OBJECT

public:
    // Draws the picture for a device pixel ratio.
    using Drawing = std::function<QImage(qreal ratio)>;

    // size is the picture's size in the window at natural size; the picture
    // is drawn when the button is first painted, and again if the zoom or
    // the screen's ratio changes.
    PictureButton(QSize size, Drawing drawing, QWidget *parent);

    QSize sizeHint() const override;
    // Draws the picture this much larger; whoever places the button sizes it.
    void drawFor(qreal zoom) override;

    // Stands for a command: a click triggers the action, and a screen
    // reader says the action's name and keys.
    void standFor(QAction *action);

    // Covers this share of the picture, from its left edge, with a dark
    // veil that still lets its words show: a hold under way, as full as
    // it is done. 0, the default, covers nothing.
    void setFill(qreal share);
    qreal fill() const { return m_fill; }

    // A picture smaller than a finger answers around it too: whoever places
    // the button makes it larger by margins (at natural size), and the
    // picture is drawn inside them.
    void setTargetMargins(const QMargins &margins);
    // Where the picture itself lies in the parent.
    QRect pictureGeometry() const { return geometry().marginsRemoved(shownMargins()); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QPixmap &picture(bool brighter);
    QMargins shownMargins() const;

    QSize m_size;
    QMargins m_margins;
    Drawing m_drawing;
    qreal m_zoom = 1;
    qreal m_pictureRatio = 0; // what the picture was drawn for
    QPixmap m_picture;
    QPixmap m_lit;
    bool m_hovered = false;
    qreal m_fill = 0;
};
