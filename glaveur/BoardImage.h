// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// A board picture with the numbers painted over it. Painting goes to an
// off-screen copy, so the numbers survive every repaint of the window. The
// picture sits unscaled at the top-left; beyond it the window colour shows.
class BoardImage : public QWidget
{
    Q_OBJECT

public:
    BoardImage(const QImage &picture, QWidget *parent);

    const QImage &picture() const { return m_picture; }
    const QImage &surface() const { return m_surface; }

    // Puts the picture's own pixels back inside box (clipped to the picture).
    void copyFromPicture(const QRect &box);

    // Draws text with its top-left corner at origin, over a box of fill
    // exactly as large as the text.
    void drawOpaqueText(const QPoint &origin, const QString &text, const QFont &font,
                        const QColor &textColour, const QColor &fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QImage m_surface;
};
