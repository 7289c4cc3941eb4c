#pragma once

#include <QIconEngine>

#include <functional>

// An icon drawn afresh for each size and pixel ratio it is asked for, so it
// is sharp on every screen and costs nothing until it is first shown.
class PaintedIconEngine : public QIconEngine
{
public:
    // Draws the icon to fill the rectangle it is given, in logical pixels.
    using Drawing = std::function<void(QPainter &painter, const QRectF &rect)>;

    explicit PaintedIconEngine(Drawing drawing);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    Drawing m_drawing;
};
