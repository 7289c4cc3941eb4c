// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreedMemory.h"

#include "Zoom.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

FreedMemory::FreedMemory(const Zoom &zoom, QObject *parent)
    : QObject(parent)
    , m_zoom(zoom)
    , m_percent(zoom.percent())
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("giveBackTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(Delay);
    connect(m_timer, &QTimer::timeout, this, &FreedMemory::giveBack);
    connect(&zoom, &Zoom::changed, this, &FreedMemory::zoomChanged);
}

// Starting a timer that already runs begins its wait again, so several zooms out in a row end in
// one trim, Delay after the last.
void FreedMemory::zoomChanged()
{
    // Smaller than before: the larger pictures are freed, and can go back.
    if (m_zoom.percent() < m_percent)
        m_timer->start();
    // Updated on zooms in too: after 100, 200, 150, the last step is compared with 200 and starts
    // the timer.
    m_percent = m_zoom.percent();
}

void FreedMemory::giveBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
