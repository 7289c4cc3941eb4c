// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QTimer;
class Zoom;

// Gives the memory that a larger zoom's pictures held back to the system,
// once the player has stopped zooming out. glibc keeps freed blocks, even
// large ones once its mmap threshold has grown past them, so without this
// the game would stay as large as the largest zoom it has been at.
class FreedMemory : public QObject
{
    Q_OBJECT

public:
    FreedMemory(const Zoom &zoom, QObject *parent);

    // How long after the last zoom out: pages given back must be faulted in
    // again, and trimming within the step doubles the time a step takes.
    static constexpr int Delay = 1000; // ms

private:
    void zoomChanged();
    static void giveBack();

    const Zoom &m_zoom;
    int m_percent;
    QTimer *m_timer;
};
