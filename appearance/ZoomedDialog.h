// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedLayout.h"

#include <QDialog>

class Zoom;

// A dialog drawn as large as the game window, and along with it: its
// controls are placed in its layout, and it fits itself to them after
// every zoom.
class ZoomedDialog : public QDialog
{
    Q_OBJECT

public:
    ZoomedDialog(QWidget *parent, Qt::WindowFlags flags);

    void followZoom(const Zoom &zoom);

protected:
    ZoomedLayout &zoomedLayout() { return *m_layout; }
    // After every control was placed again: the dialog's own size.
    virtual void fitToZoom() = 0;

private:
    ZoomedLayout *const m_layout = new ZoomedLayout(this);
};
