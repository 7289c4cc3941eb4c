// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardImage.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

BoardImage::BoardImage(const QImage &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_surface(picture.copy())
{}

void BoardImage::copyFromPicture(const QRect &box)
{
    const QRect area = box.intersected(m_picture.rect());
    if (area.isEmpty())
        return;
    QPainter p(&m_surface);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(area.topLeft(), m_picture, area);
    update(area);
}

void BoardImage::drawOpaqueText(const QPoint &origin, const QString &text, const QFont &font,
                                const QColor &textColour, const QColor &fill)
{
    const QFontMetrics metrics(font);
    const QRect box(origin, QSize(metrics.horizontalAdvance(text), metrics.height()));
    QPainter p(&m_surface);
    p.fillRect(box, fill);
    p.setFont(font);
    p.setPen(textColour);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    update(box);
}

void BoardImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect area = event->rect().intersected(m_surface.rect());
    p.drawImage(area.topLeft(), m_surface, area);
}
