// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include "QtGeometry.h"

#include <algorithm>
#include <cmath>

Zoom::Zoom(QObject *parent)
    : QObject(parent)
{}

int Zoom::scaled(int natural) const
{
    // Whole numbers: 13 × 175 % is 22.75, rounded the same way every time.
    return static_cast<int>(std::lround(natural * m_percent / 100.0));
}

QRect Zoom::scaled(const QRect &natural) const
{
    return QRect(scaled(natural.topLeft()), scaled(natural.size()));
}

QSize Zoom::scaled(QSize natural) const
{
    // Rounded up, as pictures are drawn: a control holds every pixel of its picture.
    const auto up = [this](int length) { return QtGeometry::deviceCeil(length, factor()); };
    return QSize(up(natural.width()), up(natural.height()));
}

QPoint Zoom::scaled(QPoint natural) const
{
    return QPoint(scaled(natural.x()), scaled(natural.y()));
}

QFont Zoom::scaled(const QFont &natural) const
{
    QFont font = natural;
    if (natural.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(natural.pixelSize())));
    else
        font.setPointSizeF(natural.pointSizeF() * factor());
    return font;
}

void Zoom::zoomIn()
{
    // No larger step the window holds: nothing is chosen, so the step chosen
    // before (or fitting) still comes back when the window grows again.
    const int next = appearance::zoomedIn(m_percent);
    if (next <= m_percent || next > m_largest)
        return;
    choose(next);
}

void Zoom::zoomOut()
{
    choose(appearance::zoomedOut(m_percent));
}

void Zoom::reset()
{
    setPercent(appearance::NaturalZoom);
}

void Zoom::setPercent(int percent)
{
    // The step at or just below percent.
    choose(appearance::zoomedOut(percent + 1));
}

void Zoom::request(const appearance::ZoomRequest &request, QSize area)
{
    if (request.fit) {
        fit(area);
        return;
    }
    m_largest = appearance::fittingZoom(area.width(), area.height());
    setPercent(request.percent);
}

void Zoom::fit(QSize area)
{
    m_fitting = true;
    areaChanged(area);
}

void Zoom::areaChanged(QSize area)
{
    m_largest = appearance::fittingZoom(area.width(), area.height());
    take(m_fitting ? m_largest : std::min(m_chosen, m_largest));
}

void Zoom::choose(int percent)
{
    m_fitting = false;
    m_chosen = percent;
    take(std::min(m_chosen, m_largest));
}

void Zoom::take(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    emit changed();
}
