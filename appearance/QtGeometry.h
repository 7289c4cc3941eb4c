// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QPoint>
#include <QRect>

// The board's boxes and points, as Qt draws them.
namespace QtGeometry {

inline QRect toRect(const game_core::Box &box)
{
    return QRect(box.Left, box.Top, box.Width(), box.Height());
}

inline QPoint toPoint(const game_core::Point &point)
{
    return QPoint(point.X, point.Y);
}

} // namespace QtGeometry
