// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QtGeometry.h"

#include <QColor>
#include <QImage>

namespace PictureCanvas {

// Pixels for a picture of the given size in the window at a ratio. The
// ratio is set on the image only once it is drawn: until then a painter
// works in device pixels, scaled to window pixels where it draws shapes,
// and can also be reset to device pixels, which a painter on an image
// that carries its ratio cannot.
// Every device pixel starts as ground: at a fractional ratio the last row
// or column is only partly covered by what is drawn, and a new image's
// pixels are whatever the memory held.
inline QImage blank(QSize logical, qreal ratio, QImage::Format format, const QColor &ground)
{
    QImage image(QtGeometry::deviceSize(logical, ratio), format);
    image.fill(ground);
    return image;
}

inline QImage finished(QImage image, qreal ratio)
{
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace PictureCanvas
