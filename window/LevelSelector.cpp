// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelSelector.h"

#include "FocusRing.h"

#include <QPainter>
#include <QWheelEvent>

// Row heights follow the zoom: adding a level or changing the zoom resizes every row, while the
// wheel and the ring depend on focus.
LevelSelector::LevelSelector(QWidget *parent)
    : QComboBox(parent)
{
    // Tab and click give it the focus; the wheel alone does not.
    setFocusPolicy(Qt::StrongFocus);
}

void LevelSelector::addLevel(const QString &name)
{
    addItem(name);
    sizeItems();
}

void LevelSelector::drawFor(qreal zoom)
{
    m_zoom = zoom;
    sizeItems();
    update();
}

void LevelSelector::sizeItems()
{
    // At zoom 1.5 a row is 24 * 1.5 = 36 pixels tall.
    const QSize size(0, qRound(ItemHeight * m_zoom));
    for (int item = 0; item < count(); ++item)
        setItemData(item, size, Qt::SizeHintRole);
}

void LevelSelector::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        // Ignored, the event passes on to the parent widget.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void LevelSelector::paintEvent(QPaintEvent *event)
{
    // Painted first, so that the ring lies on top.
    QComboBox::paintEvent(event);
    if (hasFocus()) {
        QPainter p(this);
        FocusRing::paint(p, rect(), FocusRing::width(m_zoom));
    }
}
