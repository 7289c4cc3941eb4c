// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QPoint>
#include <QRect>
#include <QtMath>

// The board's boxes and points, as Qt draws them.
namespace QtGeometry {

inline QRect toRect(const game_core::Box &box)
{
    return QRect(box.left, box.top, box.width(), box.height());
}

inline QPoint toPoint(const game_core::Point &point)
{
    return QPoint(point.x, point.y);
}

inline game_core::Point toGamePoint(const QPoint &point)
{
    return {point.x(), point.y()};
}

// Device pixels are the window's pixels times the screen's ratio. A ratio
// such as 1.5 puts some edges between two device pixels; these take the
// whole pixels that an edge touches, so a box filled this way covers the
// box entirely whatever the ratio. The slack absorbs rounding in products
// such as 1.1 × 10.
inline int deviceFloor(int logical, qreal ratio)
{
    return qFloor(logical * ratio + 1e-6);
}

inline int deviceCeil(int logical, qreal ratio)
{
    return qCeil(logical * ratio - 1e-6);
}

inline QRect devicePixels(const QRect &logical, qreal ratio)
{
    const QPoint topLeft(deviceFloor(logical.left(), ratio), deviceFloor(logical.top(), ratio));
    const QPoint end(deviceCeil(logical.left() + logical.width(), ratio),
                     deviceCeil(logical.top() + logical.height(), ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

inline QSize deviceSize(const QSize &logical, qreal ratio)
{
    return QSize(deviceCeil(logical.width(), ratio), deviceCeil(logical.height(), ratio));
}

} // namespace QtGeometry
