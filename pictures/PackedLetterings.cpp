// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackedLetterings.h"

#include <QtEndian>

#include <lz4.h>
#include <lz4hc.h>

#include <cstring>

namespace {

// The packed form, in little-endian 32-bit words: a mark and the number of
// entries, then each entry: its kind, index, letter size, width, height,
// the length of its words in UTF-16 units and its number of pictures; the
// words; then each picture: its ratio (a double, as two words), image
// format, width and height in device pixels and packed length; the packed
// pixels. Words and pixels are padded to whole words.
constexpr quint32 Mark = 0x574c5647; // "GVLW"
// The count of fixed words that add() writes before an entry's text; find() checks for all of
// them, 28 bytes, at once, so the two must change together.
constexpr int EntryWords = 7;
// find() steps over the first five of these and reads the sixth as the packed length, so that
// length has to stay last.
constexpr int PictureWords = 6;

// Rounds up to a multiple of four: 5 gives 8 / 4 * 4 = 8, while 0 and 8 stay as they are.
qsizetype padded(qsizetype bytes)
{
    return (bytes + 3) / 4 * 4;
}

void append(QByteArray &to, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    to.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void appendPadded(QByteArray &to, const char *data, qsizetype size)
{
    to.append(data, size);
    // The zeros keep each header that follows at a multiple of four bytes from the start. The
    // sizes stored in the headers leave the padding out, so readers add it again with padded().
    to.append(padded(size) - size, '\0');
}

// Reads words from data, never past its end.
class Reader
{
public:
    explicit Reader(QByteArrayView data, qsizetype at = 0)
        : m_data(data)
        , m_at(at)
    {}

    // word() and skip() move on without checking, so a caller asks here first, counting any
    // padding in.
    bool has(qsizetype bytes) const { return bytes >= 0 && m_at + bytes <= m_data.size(); }
    quint32 word()
    {
        quint32 value = 0;
        std::memcpy(&value, m_data.data() + m_at, sizeof value);
        m_at += 4;
        return qFromLittleEndian(value);
    }
    // Returns where the bytes start and moves past their padding too: skipping 10 bytes advances
    // by 12.
    const char *skip(qsizetype bytes)
    {
        const char *here = m_data.data() + m_at;
        m_at += padded(bytes);
        return here;
    }
    qsizetype at() const { return m_at; }

private:
    QByteArrayView m_data;
    qsizetype m_at;
};

} // namespace

// Entries go into m_bytes, whereas find() reads m_data, so an entry added here is not found
// through the same object.
void PackedLetterings::add(Kind kind, int index, const LetteringDrawing::Fit &fit,
                           const std::vector<QImage> &pictures)
{
    // The first entry brings the file header with it: the mark, then a zero that holds the place
    // of the entry count.
    if (m_bytes.isEmpty()) {
        append(m_bytes, Mark);
        append(m_bytes, 0);
    }
    for (quint32 value :
         {quint32(kind), quint32(index), quint32(fit.letterSize), quint32(fit.size.width()),
          quint32(fit.size.height()), quint32(fit.word.size()), quint32(pictures.size())})
        append(m_bytes, value);
    appendPadded(m_bytes, reinterpret_cast<const char *>(fit.word.utf16()), fit.word.size() * 2);
    for (const QImage &picture : pictures) {
        Q_ASSERT(picture.depth() == 32);
        // Held as a double even where qreal is narrower, so that the ratio fills exactly two
        // words.
        const double ratio = picture.devicePixelRatio();
        quint32 ratioWords[2];
        std::memcpy(ratioWords, &ratio, sizeof ratio);
        // Rows of 32-bit pixels lie end to end: the image packs as it stands.
        const int size = static_cast<int>(picture.sizeInBytes());
        // LZ4's bound for the worst case, so pixels that do not compress still fit.
        QByteArray squeezed(LZ4_compressBound(size), Qt::Uninitialized);
        const int written =
            LZ4_compress_HC(reinterpret_cast<const char *>(picture.constBits()), squeezed.data(),
                            size, static_cast<int>(squeezed.size()), LZ4HC_CLEVEL_MAX);
        for (quint32 value :
             {ratioWords[0], ratioWords[1], quint32(picture.format()), quint32(picture.width()),
              quint32(picture.height()), quint32(written)})
            append(m_bytes, value);
        appendPadded(m_bytes, squeezed.constData(), written);
    }
    // The count at byte 4 is rewritten after each entry, so bytes() is complete between any two
    // calls.
    const quint32 entries = qToLittleEndian(++m_entries);
    std::memcpy(m_bytes.data() + 4, &entries, sizeof entries);
}

// Entries vary in length and there is no index, so this walks them from the first and returns the
// first match. Bytes that end too early give nothing.
std::optional<PackedLetterings::Found> PackedLetterings::find(Kind kind, int index,
                                                              const QString &word) const
{
    Reader read(m_data);
    // Reading the mark here also moves the reader on to the entry count.
    if (!read.has(8) || read.word() != Mark)
        return std::nullopt;
    const quint32 entries = read.word();
    for (quint32 e = 0; e < entries && read.has(EntryWords * 4); ++e) {
        const quint32 entryKind = read.word();
        const quint32 entryIndex = read.word();
        Found found;
        found.fit.letterSize = static_cast<int>(read.word());
        // Read on its own line because the order in which a call's arguments are evaluated is not
        // fixed, and width comes before height in the bytes.
        const int width = static_cast<int>(read.word());
        found.fit.size = QSize(width, static_cast<int>(read.word()));
        const quint32 units = read.word();
        found.pictureCount = read.word();
        if (!read.has(padded(qsizetype(units) * 2)))
            return std::nullopt;
        const auto *letters = reinterpret_cast<const char16_t *>(read.skip(qsizetype(units) * 2));
        const bool wanted = entryKind == quint32(kind) && entryIndex == quint32(index) &&
                            QStringView(letters, units) == word;
        // Kept as an offset, from which picture() starts a second reader.
        found.pictures = read.at();
        // The pictures of an unwanted entry are walked too, since that is the only way to reach
        // the next entry. For the wanted one, the walk checks the bounds picture() relies on.
        for (quint32 p = 0; p < found.pictureCount; ++p) {
            if (!read.has(PictureWords * 4))
                return std::nullopt;
            for (int w = 0; w < PictureWords - 1; ++w)
                read.word();
            const quint32 packed = read.word();
            if (!read.has(padded(packed)))
                return std::nullopt;
            read.skip(packed);
        }
        if (wanted) {
            found.fit.word = word;
            return found;
        }
    }
    return std::nullopt;
}

std::optional<LetteringDrawing::Fit> PackedLetterings::fit(Kind kind, int index,
                                                           const QString &word) const
{
    if (const std::optional<Found> found = find(kind, index, word))
        return found->fit;
    return std::nullopt;
}

QImage PackedLetterings::picture(Kind kind, int index, const QString &word, qreal ratio) const
{
    const std::optional<Found> found = find(kind, index, word);
    if (!found)
        return {};
    // find() has checked every picture's bounds.
    Reader read(m_data, found->pictures);
    for (quint32 p = 0; p < found->pictureCount; ++p) {
        // Braces evaluate from left to right, so the two halves keep their stored order.
        quint32 ratioWords[2] = {read.word(), read.word()};
        double drawnAt = 0;
        std::memcpy(&drawnAt, ratioWords, sizeof drawnAt);
        const auto format = static_cast<QImage::Format>(read.word());
        const int width = static_cast<int>(read.word());
        const int height = static_cast<int>(read.word());
        const quint32 packed = read.word();
        const char *pixels = read.skip(packed);
        // The ratio must match exactly: a picture drawn at 1.5 is not used for 1.25. The pixels
        // are already skipped, so the reader stands at the next picture.
        if (drawnAt != ratio)
            continue;
        QImage image(width, height, format);
        // A depth of 32 leaves no padding between rows, as when the pixels were packed.
        if (image.isNull() || image.depth() != 32)
            return {};
        const int capacity = static_cast<int>(image.sizeInBytes());
        // Anything but a full image's worth of bytes counts as damage and gives a null image.
        if (LZ4_decompress_safe(pixels, reinterpret_cast<char *>(image.bits()),
                                static_cast<int>(packed), capacity) != capacity)
            return {};
        image.setDevicePixelRatio(ratio);
        return image;
    }
    return {};
}
