// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomedDialog.h"

// Hands a zoom to the layout, whose applied signal then calls the subclass's fitToZoom.
ZoomedDialog::ZoomedDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    connect(m_layout, &ZoomedLayout::applied, this, &ZoomedDialog::fitToZoom);
}

void ZoomedDialog::followZoom(const Zoom &zoom)
{
    m_layout->follow(zoom);
}
