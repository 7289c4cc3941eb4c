// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

// Loads the logo's SVG from the resources at each call and paints it, on a given painter or a new
// image.
void IconDrawing::draw(QPainter &painter, const QRectF &rect)
{
    QSvgRenderer(QStringLiteral(":/pictures/icon.svg")).render(&painter, rect);
}

QImage IconDrawing::image(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show around the logo.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(0, 0, side, side));
    return image;
}
