// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Pictures.h"
#include "Zoomable.h"

#include <QLabel>

// A label that is a picture of its words, drawn for every device pixel it
// covers at the zoom in play and shown pixel for pixel.
class PictureLabel : public QLabel, public Zoomable
{
    Q_OBJECT

public:
    PictureLabel(Pictures::Label label, QWidget *parent);

    void drawFor(qreal zoom) override;

private:
    Pictures::Label m_label;
    // What the picture was drawn for: a zoom and a screen ratio changed in
    // inverse amounts draw the same pixels, but shown at another ratio.
    qreal m_drawnForZoom = 0;
    qreal m_drawnForRatio = 0;
};
