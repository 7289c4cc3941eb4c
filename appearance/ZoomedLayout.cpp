// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomedLayout.h"

#include "Zoom.h"

ZoomedLayout::ZoomedLayout(const Zoom &zoom)
    : m_zoom(&zoom)
{}

void ZoomedLayout::follow(const Zoom &zoom)
{
    m_zoom = &zoom;
    apply();
}

int ZoomedLayout::scaled(int natural) const
{
    return m_zoom ? m_zoom->scaled(natural) : natural;
}

QSize ZoomedLayout::scaled(QSize natural) const
{
    return m_zoom ? m_zoom->scaled(natural) : natural;
}

ZoomedLayout::Placed &ZoomedLayout::entry(QWidget *control)
{
    for (Placed &placed : m_placed) {
        if (placed.control == control)
            return placed;
    }
    return m_placed.emplace_back(Placed{control, {}, {}});
}

void ZoomedLayout::place(QWidget *control, const QRect &natural)
{
    Placed &placed = entry(control);
    placed.geometry = natural;
    show(placed);
}

void ZoomedLayout::move(QWidget *control, QPoint natural)
{
    Placed &placed = entry(control);
    placed.geometry = QRect(natural, placed.geometry ? placed.geometry->size() : QSize());
    show(placed);
}

void ZoomedLayout::setFont(QWidget *control, const QFont &natural)
{
    Placed &placed = entry(control);
    placed.font = natural;
    show(placed);
}

QRect ZoomedLayout::natural(const QWidget *control) const
{
    for (const Placed &placed : m_placed) {
        if (placed.control == control)
            return placed.geometry.value_or(QRect());
    }
    return {};
}

void ZoomedLayout::apply() const
{
    for (const Placed &placed : m_placed)
        show(placed);
}

void ZoomedLayout::show(const Placed &placed) const
{
    if (!placed.control)
        return;
    // The font first: a control that sizes itself to its words then fits them.
    if (placed.font)
        placed.control->setFont(m_zoom ? m_zoom->scaled(*placed.font) : *placed.font);
    if (placed.geometry)
        placed.control->setGeometry(m_zoom ? m_zoom->scaled(*placed.geometry) : *placed.geometry);
}
