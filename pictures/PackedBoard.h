// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <vector>

// A board picture kept in bands of rows, each band compressed on its own.
// At a ratio of 2 a board is 7.7 MB of pixels but packs into some 300 kB;
// showing it or putting part of it back unpacks only the bands concerned,
// a few at a time, into a small buffer. A painted board keeps its clean
// pixels only here.
class PackedBoard
{
public:
    // Rows of device pixels per band.
    static constexpr int BandRows = 16;

    PackedBoard() = default;

    // Packs an image of 32-bit pixels; thoroughly (slow) for the build, fast
    // at run time.
    enum class Effort { Fast, Thorough };
    static PackedBoard pack(const QImage &image, Effort effort = Effort::Fast);
    // A packed board laid out as bytes() wrote it, read in place: data must
    // outlive the board. Null when the bytes are not such a board.
    static PackedBoard inPlace(const char *data, qsizetype size, qreal ratio);

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    qreal devicePixelRatio() const { return m_ratio; }
    // The packed form, as inPlace() reads it.
    QByteArray bytes() const;

    QImage unpacked() const;

    // Copies area (in device pixels) of the board into image, at the same
    // place; image holds 32-bit pixels at the board's size. The bands it
    // unpacks are kept until forgetUnpacked(): wiping a row of discs one
    // by one unpacks the bands under them once.
    void putBack(QImage &image, const QRect &area) const;
    void forgetUnpacked() const;

    // Calls show(rows, pixels) for each band that area (in device pixels)
    // overlaps, top band first: rows is the band's part of area, pixels an
    // image of the whole band's width whose row 0 is rows.top(). The image
    // is only valid during the call.
    template<typename Show>
    void forEachBand(const QRect &area, Show &&show) const
    {
        const QRect wanted = area.intersected(QRect(QPoint(0, 0), m_size));
        for (int band = bandOf(wanted.top()); !wanted.isEmpty() && band <= bandOf(wanted.bottom());
             ++band) {
            const QRect rows = wanted.intersected(bandRect(band));
            const QImage &pixels = unpackBand(band);
            // A view of the rows wanted, no copy.
            const QImage view(pixels.constScanLine(rows.top() - band * BandRows), pixels.width(),
                              rows.height(), pixels.bytesPerLine(), pixels.format());
            show(rows, view);
        }
    }

private:
    static int bandOf(int y) { return y / BandRows; }
    QRect bandRect(int band) const;
    int bandCount() const;
    // The band's pixels, in a buffer reused by the next call.
    const QImage &unpackBand(int band) const;
    // Unpacks the band's rows, end to end, at to.
    void unpackBandTo(int band, uchar *to) const;
    // Makes m_span hold bands first to last.
    void unpackSpan(int first, int last) const;

    const char *data() const { return m_owned.isEmpty() ? m_inPlace : m_owned.constData(); }

    QSize m_size;
    qreal m_ratio = 1;
    QByteArray m_owned;              // the packed bands when packed here
    const char *m_inPlace = nullptr; // or where they are read in place
    std::vector<quint32> m_ends;     // where each band's packed bytes end
    mutable QImage m_band;
    // Bands unpacked for putBack(): m_spanBands of them from m_spanFirst on.
    mutable QImage m_span;
    mutable int m_spanFirst = 0;
    mutable int m_spanBands = 0;
};
