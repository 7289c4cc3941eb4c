#include "BoardImage.h"

#include "Pictures.h"
#include "QtGeometry.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

using QtGeometry::devicePixels;

BoardImage::BoardImage(game_core::BoardPicture picture, QWidget *parent)
    : QWidget(parent)
    , m_which(picture)
{
    // Paints every pixel it covers, the window colour beyond the picture, so
    // the window need not paint the ground under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage &BoardImage::picture() const
{
    if (m_picture.isNull())
        m_picture = Pictures::board(m_which, devicePixelRatioF());
    return m_picture;
}

const QImage &BoardImage::surface() const
{
    return m_surface.isNull() ? picture() : m_surface;
}

QImage &BoardImage::paintable()
{
    if (m_surface.isNull())
        m_surface = picture().copy();
    return m_surface;
}

void BoardImage::copyFromPicture(const QRect &box)
{
    QImage &surface = paintable();
    const QRect area = box.intersected(QRect(QPoint(0, 0), Pictures::BoardSize));
    if (area.isEmpty())
        return;
    // Same size, same format: copying rows of pixels is all it takes.
    const QRect pixels = devicePixels(area, surface.devicePixelRatio()).intersected(surface.rect());
    const qsizetype bytes = pixels.width() * (surface.depth() / 8);
    const qsizetype offset = pixels.left() * (surface.depth() / 8);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::memcpy(surface.scanLine(y) + offset, m_picture.constScanLine(y) + offset, bytes);
    update(area);
}

void BoardImage::drawOpaqueText(const QPoint &origin, const QString &text, const QFont &font,
                                const QColor &textColour, const QColor &fill)
{
    QImage &surface = paintable();
    const QFontMetrics metrics(font);
    const QRect box(origin, QSize(metrics.horizontalAdvance(text), metrics.height()));
    QPainter p(&surface);
    // The fill takes every device pixel the box touches, as the picture's
    // own yellow boxes do.
    p.save();
    p.resetTransform();
    p.fillRect(devicePixels(box, surface.devicePixelRatio()), fill);
    p.restore();
    p.setFont(font);
    p.setPen(textColour);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    update(box);
}

void BoardImage::reset()
{
    m_picture = QImage();
    m_surface = QImage();
    update();
}

void BoardImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QImage &shown = surface();
    const QRect board(QPoint(0, 0), Pictures::BoardSize);
    for (const QRect &area : event->region()) {
        const QRect onBoard = area.intersected(board);
        if (!onBoard.isEmpty()) {
            // Whole device pixels, so the copy is a plain blit at any ratio.
            const qreal ratio = shown.devicePixelRatio();
            const QRect pixels = devicePixels(onBoard, ratio).intersected(shown.rect());
            const QRectF target(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
            p.drawImage(target, shown, pixels);
        }
        QRegion beyond(area);
        beyond -= board;
        for (const QRect &rest : beyond)
            p.fillRect(rest, palette().window());
    }
}
