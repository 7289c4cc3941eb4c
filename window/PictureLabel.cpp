// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureLabel.h"

PictureLabel::PictureLabel(Pictures::Label label, QWidget *parent)
    : QLabel(parent)
    , m_label(label)
{}

void PictureLabel::drawFor(qreal zoom)
{
    const qreal screenRatio = devicePixelRatioF();
    if (screenRatio * zoom == m_drawnFor)
        return;
    m_drawnFor = screenRatio * zoom;
    QPixmap pixels = QPixmap::fromImage(Pictures::label(m_label, m_drawnFor));
    pixels.setDevicePixelRatio(screenRatio);
    setPixmap(pixels);
}
