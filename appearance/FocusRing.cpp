// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

int FocusRing::width(qreal zoom)
{
    return std::max(Width, static_cast<int>(std::lround(Width * zoom)));
}

void FocusRing::paint(QPainter &painter, const QRect &area, int width, const QColor &colour)
{
    // Four bands rather than a wide pen: whole pixels at any scale, no
    // half-covered edge to blur the contrast.
    const int w = width;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), colour);
    painter.fillRect(QRect(area.left(), area.top() + w, w, area.height() - 2 * w), colour);
    painter.fillRect(QRect(area.right() - w + 1, area.top() + w, w, area.height() - 2 * w), colour);
}
