// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QList>
#include <QSize>

#include <functional>

// An icon drawn afresh for each size and pixel ratio it is asked for, so it
// is sharp on every screen and costs nothing until it is first shown; or,
// at the sizes the build drew it, read as drawn.
class PaintedIconEngine : public QIconEngine
{
public:
    // Draws the icon to fill the rectangle it is given, in logical pixels.
    using Drawing = std::function<void(QPainter &painter, const QRectF &rect)>;
    // The icon as the build drew it at a size in device pixels; null where
    // it drew none.
    using Drawn = std::function<QImage(const QSize &size)>;

    // sizes: those a window system should ask for when it takes a few sizes
    // of an icon up front; none leaves the choice to it.
    explicit PaintedIconEngine(Drawing drawing, QList<QSize> sizes = {}, Drawn drawn = {});

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    Drawing m_drawing;
    QList<QSize> m_sizes;
    Drawn m_drawn;
};
