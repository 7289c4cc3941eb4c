// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureLabel.h"

// Redraws its picture only when the zoom or the screen ratio differs from the last drawing.
PictureLabel::PictureLabel(Pictures::Label label, QWidget *parent)
    : QLabel(parent)
    , m_label(label)
{}

void PictureLabel::drawFor(qreal zoom)
{
    const qreal screenRatio = devicePixelRatioF();
    if (zoom == m_drawnForZoom && screenRatio == m_drawnForRatio)
        return;
    m_drawnForZoom = zoom;
    m_drawnForRatio = screenRatio;
    QPixmap pixels = QPixmap::fromImage(Pictures::label(m_label, screenRatio * zoom));
    // Ratio 2 at zoom 1.5 draws at 3, shown 1.5 times natural size.
    pixels.setDevicePixelRatio(screenRatio);
    setPixmap(pixels);
}
