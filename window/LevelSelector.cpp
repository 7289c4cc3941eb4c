// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelSelector.h"

#include "FocusRing.h"

#include <QPainter>
#include <QWheelEvent>

LevelSelector::LevelSelector(QWidget *parent)
    : QComboBox(parent)
{
    // Tab and click give it the focus; the wheel alone does not.
    setFocusPolicy(Qt::StrongFocus);
}

void LevelSelector::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void LevelSelector::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        FocusRing::paint(p, rect());
    }
}
