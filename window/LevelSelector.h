// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Zoomable.h"

#include <QComboBox>

// The level selector. The wheel turns it only once it has the focus, so a
// stray scroll over it cannot throw a descent away.
class LevelSelector : public QComboBox, public Zoomable
{
    Q_OBJECT

public:
    explicit LevelSelector(QWidget *parent);

    // The levels' names, each a line of the list as tall as the zoom makes it.
    void addLevel(const QString &name);
    // Rows of the open list and the focus ring grow with the zoom; the
    // words follow the font whoever places the selector gives it.
    void drawFor(qreal zoom) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int ItemHeight = 24;
    void sizeItems();

    qreal m_zoom = 1;
};
