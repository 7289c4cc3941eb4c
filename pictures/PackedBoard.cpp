// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackedBoard.h"

#include <QtEndian>

#include <lz4.h>
#include <lz4hc.h>

#include <cstring>

namespace {

// The packed form: a header of little-endian 32-bit words (a mark, width,
// height, band count), the end of each band's bytes, then the bands.
constexpr quint32 Mark = 0x42564c47; // "GLVB"
constexpr int HeaderWords = 4;

quint32 word(const char *at)
{
    quint32 value = 0;
    std::memcpy(&value, at, sizeof value);
    return qFromLittleEndian(value);
}

void append(QByteArray &to, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    to.append(reinterpret_cast<const char *>(&little), sizeof little);
}

} // namespace

PackedBoard PackedBoard::pack(const QImage &image, Effort effort)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    PackedBoard packed;
    packed.m_size = pixels.size();
    packed.m_ratio = pixels.devicePixelRatio();
    const int rowBytes = pixels.width() * 4;
    QByteArray squeezed(LZ4_compressBound(BandRows * rowBytes), Qt::Uninitialized);
    for (int b = 0; b < packed.bandCount(); ++b) {
        const QRect rows = packed.bandRect(b);
        // Rows of 32-bit pixels lie end to end: a band packs where it stands.
        const auto *band = reinterpret_cast<const char *>(pixels.constScanLine(rows.top()));
        const int size = rows.height() * rowBytes;
        const int written =
            effort == Effort::Thorough
                ? LZ4_compress_HC(band, squeezed.data(), size, static_cast<int>(squeezed.size()),
                                  LZ4HC_CLEVEL_OPT_MIN)
                : LZ4_compress_default(band, squeezed.data(), size,
                                       static_cast<int>(squeezed.size()));
        packed.m_owned.append(squeezed.constData(), written);
        packed.m_ends.push_back(static_cast<quint32>(packed.m_owned.size()));
    }
    return packed;
}

QByteArray PackedBoard::bytes() const
{
    QByteArray out;
    for (quint32 value :
         {Mark, quint32(m_size.width()), quint32(m_size.height()), quint32(bandCount())})
        append(out, value);
    for (quint32 end : m_ends)
        append(out, end);
    out.append(data(), m_ends.empty() ? 0 : m_ends.back());
    return out;
}

PackedBoard PackedBoard::inPlace(const char *data, qsizetype size, qreal ratio)
{
    PackedBoard packed;
    if (size < HeaderWords * 4 || word(data) != Mark)
        return packed;
    const QSize boardSize(static_cast<int>(word(data + 4)), static_cast<int>(word(data + 8)));
    const quint32 bands = word(data + 12);
    const qsizetype start = (HeaderWords + qsizetype(bands)) * 4;
    if (boardSize.isEmpty() || bands != quint32((boardSize.height() + BandRows - 1) / BandRows) ||
        size < start)
        return packed;
    packed.m_size = boardSize;
    packed.m_ratio = ratio;
    packed.m_inPlace = data + start;
    // A band's bytes run from the end of the band before to its own end: no
    // end may come before the previous one, nor past the bytes.
    quint32 previous = 0;
    for (quint32 b = 0; b < bands; ++b) {
        const quint32 end = word(data + (HeaderWords + b) * 4);
        if (end < previous || end > quint64(size - start))
            return {};
        packed.m_ends.push_back(end);
        previous = end;
    }
    return packed;
}

QRect PackedBoard::bandRect(int band) const
{
    return QRect(0, band * BandRows, m_size.width(), BandRows).intersected(QRect({}, m_size));
}

int PackedBoard::bandCount() const
{
    return (m_size.height() + BandRows - 1) / BandRows;
}

const QImage &PackedBoard::unpackBand(int band) const
{
    if (m_band.width() != m_size.width())
        m_band = QImage(m_size.width(), BandRows, QImage::Format_RGB32);
    unpackBandTo(band, m_band.bits());
    return m_band;
}

void PackedBoard::unpackBandTo(int band, uchar *to) const
{
    const quint32 begin = band == 0 ? 0 : m_ends[static_cast<std::size_t>(band - 1)];
    const quint32 end = m_ends[static_cast<std::size_t>(band)];
    const int capacity = bandRect(band).height() * m_size.width() * 4;
    const int unpacked = LZ4_decompress_safe(data() + begin, reinterpret_cast<char *>(to),
                                             static_cast<int>(end - begin), capacity);
    // Damaged bytes unpack short, or not at all: the band is shown blank
    // (white) rather than with whatever the buffer held before.
    if (unpacked != capacity)
        std::memset(to, 0xff, static_cast<std::size_t>(capacity));
}

QImage PackedBoard::unpacked() const
{
    QImage image(m_size, QImage::Format_RGB32);
    image.setDevicePixelRatio(m_ratio);
    // Rows of 32-bit pixels lie end to end: each band unpacks in place.
    for (int band = 0; band < bandCount(); ++band)
        unpackBandTo(band, image.scanLine(band * BandRows));
    return image;
}

void PackedBoard::putBack(QImage &image, const QRect &area) const
{
    Q_ASSERT(image.depth() == 32 && image.size() == m_size);
    const QRect wanted = area.intersected(QRect(QPoint(0, 0), m_size));
    if (wanted.isEmpty())
        return;
    const int first = bandOf(wanted.top());
    const int last = bandOf(wanted.bottom());
    if (first < m_spanFirst || last >= m_spanFirst + m_spanBands)
        unpackSpan(first, last);
    const qsizetype rowBytes = qsizetype(wanted.width()) * 4;
    // bits() once: scanLine() would check for sharing on every row.
    uchar *to = image.bits() + wanted.top() * image.bytesPerLine() + wanted.left() * 4;
    const uchar *from = m_span.constBits() +
                        (wanted.top() - m_spanFirst * BandRows) * m_span.bytesPerLine() +
                        wanted.left() * 4;
    for (int y = wanted.top(); y <= wanted.bottom(); ++y) {
        std::memcpy(to, from, rowBytes);
        to += image.bytesPerLine();
        from += m_span.bytesPerLine();
    }
}

void PackedBoard::unpackSpan(int first, int last) const
{
    const int rows = (last - first + 1) * BandRows;
    if (m_span.width() != m_size.width() || m_span.height() < rows)
        m_span = QImage(m_size.width(), rows, QImage::Format_RGB32);
    // Rows of 32-bit pixels lie end to end: each band unpacks in place.
    for (int band = first; band <= last; ++band)
        unpackBandTo(band, m_span.scanLine((band - first) * BandRows));
    m_spanFirst = first;
    m_spanBands = last - first + 1;
}

void PackedBoard::forgetUnpacked() const
{
    m_span = QImage();
    m_spanFirst = 0;
    m_spanBands = 0;
}
