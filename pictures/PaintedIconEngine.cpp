// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintedIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

PaintedIconEngine::PaintedIconEngine(Drawing drawing, QList<QSize> sizes, Drawn drawn)
    : m_drawing(std::move(drawing))
    , m_sizes(std::move(sizes))
    , m_drawn(std::move(drawn))
{}

void PaintedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    // The painter belongs to the caller, so the hint and the opacity set here are undone
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (mode == QIcon::Disabled)
        painter->setOpacity(0.4);
    m_drawing(*painter, QRectF(rect));
    painter->restore();
}

QPixmap PaintedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// QIcon asks for the pixmap in device pixels: the size in the window times
// the scale.
QPixmap PaintedIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State,
                                        qreal scale)
{
    // Other modes skip the ready picture and are drawn below, where the disabled one is faded. A
    // null picture falls through to the drawing as well.
    if (m_drawn && mode == QIcon::Normal) {
        QImage drawn = m_drawn(size);
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(scale);
            return QPixmap::fromImage(std::move(drawn));
        }
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (mode == QIcon::Disabled)
        painter.setOpacity(0.4);
    // With the ratio set, the painter works in logical pixels: 48 device pixels at a scale of 1.5
    // make a rectangle 32 wide.
    m_drawing(painter, QRectF(QPointF(0, 0), QSizeF(size) / scale));
    // The painter must let go of the image before it is moved into the pixmap.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QList<QSize> PaintedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return m_sizes;
}

QIconEngine *PaintedIconEngine::clone() const
{
    return new PaintedIconEngine(m_drawing, m_sizes, m_drawn);
}

QString PaintedIconEngine::key() const
{
    return QStringLiteral("PaintedIconEngine");
}
