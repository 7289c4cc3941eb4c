// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressPicture.h"

#include "Colours.h"

#include <QPainter>
#include <QPainterPath>

// Paints three rising bars on a rounded card into a transparent image. The image has Size times
// ratio pixels and carries that ratio, so the drawing below works in units of Size: at ratio 2,
// 112 by 112 pixels are painted as 56 by 56.
QImage ProgressPicture::drawn(qreal ratio)
{
    QImage image(Size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(1.5, 1.5, Size.width() - 3, Size.height() - 3);
    painter.setPen(QPen(Colours::Black, 2));
    painter.setBrush(Colours::HelpEdge);
    painter.drawRoundedRect(card, 8, 8);
    const qreal unit = card.width() / 8;
    for (int i = 0; i < 3; ++i) {
        // Heights of 2, 3.6 and 5.2 units.
        const qreal height = unit * (2 + 1.6 * i);
        painter.fillRect(QRectF(card.left() + unit * (1 + 2.2 * i), card.bottom() - unit - height,
                                unit * 1.6, height),
                         i == 2 ? Colours::Red : Colours::HelpBlue);
    }
    painter.drawLine(QPointF(card.left() + unit * 0.6, card.bottom() - unit),
                     QPointF(card.right() - unit * 0.6, card.bottom() - unit));
    return image;
}
