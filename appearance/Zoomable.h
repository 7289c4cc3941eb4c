// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A control that draws pictures for the zoom in play: a layout that places
// it hands it every new zoom, and every new screen ratio, through this. It
// draws afresh only when either differs from what it last drew for.
class Zoomable
{
public:
    virtual ~Zoomable() = default;
    virtual void drawFor(qreal zoom) = 0;
};
