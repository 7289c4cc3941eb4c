// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetteringDrawing.h"

#include "Colours.h"
#include "Fonts.h"
#include "PictureCanvas.h"
#include "Texts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The largest size up to the font's own at which the text fits the width.
// Widths grow with the size, so one measure gives the size and a step or
// two down settles hinting; each size tried loads a font.
QFont fitted(QFont font, const QString &text, qreal width)
{
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width)
        font.setPixelSize(std::max(8, static_cast<int>(font.pixelSize() * width / natural)));
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Coverage of the letters, 0 to 255 per device pixel.
QImage coverage(const QPainterPath &letters, QSize deviceSize, qreal ratio)
{
    QImage mask(deviceSize, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    p.fillPath(letters, Qt::black);
    return mask;
}

// Each x of a row of width w takes the largest of from[x - k .. x + k]
// (what lies beyond the row counts as nothing), in time independent of k:
// blocks of 2k + 1 with their running maxima from either end.
void widestOfRow(const uchar *from, uchar *to, int w, int k, std::vector<uchar> &row,
                 std::vector<uchar> &ahead, std::vector<uchar> &behind)
{
    const int span = 2 * k + 1;
    const int padded = w + 2 * k;
    row.assign(static_cast<std::size_t>(padded), 0);
    std::copy(from, from + w, row.begin() + k);
    ahead.resize(row.size());
    behind.resize(row.size());
    for (int start = 0; start < padded; start += span) {
        const int end = std::min(start + span, padded);
        ahead[start] = row[start];
        for (int i = start + 1; i < end; ++i)
            ahead[i] = std::max(ahead[i - 1], row[i]);
        behind[end - 1] = row[end - 1];
        for (int i = end - 2; i >= start; --i)
            behind[i] = std::max(behind[i + 1], row[i]);
    }
    for (int x = 0; x < w; ++x)
        to[x] = std::max(behind[x], ahead[x + span - 1]);
}

// Where each row of a coverage mask is inked: the first and last x with
// any coverage, first > last for a blank row.
struct Inked
{
    int first;
    int last;
};

std::vector<Inked> inkedRows(const QImage &mask)
{
    const int w = mask.width();
    std::vector<Inked> rows(static_cast<std::size_t>(mask.height()), Inked{w, -1});
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *line = mask.constScanLine(y);
        const uchar *first = std::find_if(line, line + w, [](uchar c) { return c != 0; });
        if (first == line + w)
            continue;
        const auto last =
            std::find_if(std::make_reverse_iterator(line + w), std::make_reverse_iterator(first),
                         [](uchar c) { return c != 0; });
        rows[static_cast<std::size_t>(y)] = {static_cast<int>(first - line),
                                             static_cast<int>(last.base() - line) - 1};
    }
    return rows;
}

// The coverage grown by radius device pixels all round: what a round pen
// twice as wide would cover stroking the outline, at a fraction of the cost
// of stroking glyph curves. Offsets at the rim count in part, so the edge
// stays smooth. Within the rim every offset of a row counts whole: those
// are taken a row at a time, the rim's few offsets one by one. Letters
// cover a small part of their picture: only inked stretches of rows are
// grown, and blank ones add nothing.
QImage grown(const QImage &mask, qreal radius)
{
    QImage out(mask.size(), QImage::Format_Alpha8);
    out.fill(0);
    const int reach = qCeil(radius + 0.5);
    const int w = mask.width();
    const int h = mask.height();
    const std::vector<Inked> inked = inkedRows(mask);
    const auto partAt = [radius](int dx, int dy) {
        return std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
    };
    std::vector<uchar> widest(static_cast<std::size_t>(w));
    std::vector<uchar> row;
    std::vector<uchar> ahead;
    std::vector<uchar> behind;
    for (int dy = -reach; dy <= reach; ++dy) {
        // Offsets 0 .. whole of this row count whole, either side.
        int whole = -1;
        while (whole < reach && partAt(whole + 1, dy) >= 1)
            ++whole;
        for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y) {
            const Inked ink = inked[static_cast<std::size_t>(y + dy)];
            if (whole < 0 || ink.first > ink.last)
                continue;
            // Beyond whole of the ink on either side, the row stays blank.
            const int x0 = std::max(0, ink.first - whole);
            const int x1 = std::min(w, ink.last + whole + 1);
            widestOfRow(mask.constScanLine(y + dy) + x0, widest.data(), x1 - x0, whole, row, ahead,
                        behind);
            uchar *to = out.scanLine(y) + x0;
            for (int x = 0; x < x1 - x0; ++x)
                to[x] = std::max(to[x], widest[static_cast<std::size_t>(x)]);
        }
        for (int dx = -reach; dx <= reach; ++dx) {
            if (std::abs(dx) <= whole)
                continue;
            const qreal part = partAt(dx, dy);
            if (part <= 0)
                continue;
            const int weight = qRound(part * 256);
            for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y) {
                const Inked ink = inked[static_cast<std::size_t>(y + dy)];
                const int x0 = std::max({0, -dx, ink.first - dx});
                const int x1 = std::min({w, w - dx, ink.last - dx + 1});
                const uchar *__restrict from = mask.constScanLine(y + dy) + dx;
                uchar *__restrict to = out.scanLine(y);
                for (int x = x0; x < x1; ++x)
                    to[x] = std::max<uchar>(to[x], static_cast<uchar>((from[x] * weight) >> 8));
            }
        }
    }
    return out;
}

// The colour wherever the mask covers, as much as it covers.
QImage tinted(const QImage &mask, const QColor &colour)
{
    QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, mask);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), colour);
    return image;
}

// Words and sizes of the pictures with text, in the order of their enums.
// The sizes are those the French words were drawn at.
struct Lettering
{
    Texts::Text text;
    QSize size;
};

// Room left around the words inside a label's frame and a button's ribbon.
constexpr int LabelMargin = 16;
constexpr int ButtonMargin = 24;

QFont labelFont(int pixelSize = 20)
{
    QFont font = Fonts::font(Fonts::Family::Sans, pixelSize);
    font.setBold(true);
    return font;
}

QFont buttonFont(int pixelSize = 27)
{
    QFont font = Fonts::font(Fonts::Family::Casual, pixelSize);
    font.setBold(true);
    return font;
}

// The words shrink to fit the picture as the French ones do, but never
// below four fifths of the French words' size: a longer word widens its
// picture instead, so that a child reads it as easily.
LetteringDrawing::Fit fit(const Lettering &lettering, const QFont &base, int margin)
{
    const QString word = Texts::translated(lettering.text);
    const int room = lettering.size.width() - margin;
    QFont font = fitted(base, word, room);
    const int french = fitted(base, QString::fromUtf8(lettering.text), room).pixelSize();
    const int smallest = (french * 4 + 4) / 5;
    if (font.pixelSize() >= smallest)
        return {word, font.pixelSize(), lettering.size};
    font.setPixelSize(smallest);
    const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(word)));
    return {word, font.pixelSize(), QSize(width + margin, lettering.size.height())};
}

constexpr std::array<Lettering, 3> Labels{{
    {Texts::BestSum, {230, 32}},
    {Texts::YourSum, {186, 32}},
    {Texts::Level, {101, 32}},
}};

constexpr std::array<Lettering, 6> Buttons{{
    {Texts::NewGameWord, {219, 40}},
    {Texts::RestartWord, {219, 40}},
    {Texts::RulesWord, {144, 40}},
    {Texts::QuitWord, {153, 40}},
    {Texts::HintWord, {153, 40}},
    // Narrower: under INDICE, it keeps clear of the discs on the boards' right.
    {Texts::MethodWord, {116, 40}},
}};

} // namespace

QString LetteringDrawing::word(Label label)
{
    return Texts::translated(Labels[static_cast<std::size_t>(label)].text);
}

QString LetteringDrawing::word(Button button)
{
    return Texts::translated(Buttons[static_cast<std::size_t>(button)].text);
}

QFont LetteringDrawing::levelNamesFont()
{
    return Fonts::font(Fonts::Family::Sans, 21);
}

QString LetteringDrawing::levelNames()
{
    QStringList names;
    for (Texts::Text name : Texts::LevelNames)
        names << Texts::translated(name);
    return names.join(QLatin1Char('\n'));
}

int LetteringDrawing::widestLevelName()
{
    const QFontMetrics metrics(levelNamesFont());
    int widest = 0;
    for (Texts::Text name : Texts::LevelNames)
        widest = std::max(widest, metrics.horizontalAdvance(Texts::translated(name)));
    return widest;
}

LetteringDrawing::Fit LetteringDrawing::fit(Label label)
{
    return ::fit(Labels[static_cast<std::size_t>(label)], labelFont(), LabelMargin);
}

LetteringDrawing::Fit LetteringDrawing::fit(Button button)
{
    return ::fit(Buttons[static_cast<std::size_t>(button)], buttonFont(), ButtonMargin);
}

QImage LetteringDrawing::label(Label label, const Fit &words, qreal ratio)
{
    const QSize size = words.size;
    const QRect rect(QPoint(0, 0), size);
    const QColor frame(160, 178, 212);
    QImage image = PictureCanvas::blank(size, ratio, QImage::Format_RGB32, frame);
    QPainter p(&image);
    p.scale(ratio, ratio);
    // A one-pixel frame: the ground, with the inside filled, so that it stays
    // one window pixel wide at every ratio.
    p.fillRect(rect.adjusted(1, 1, -1, -1),
               label == Label::Level ? QColor(194, 210, 234) : QColor(190, 206, 234));

    p.setFont(labelFont(words.letterSize));
    p.setPen(Colours::Black);
    const int side = LabelMargin / 2;
    p.drawText(rect.adjusted(side, 0, -side, 0), Qt::AlignRight | Qt::AlignVCenter, words.word);
    p.end();
    return PictureCanvas::finished(image, ratio);
}

QImage LetteringDrawing::button(const Fit &words, qreal ratio)
{
    const QSize size = words.size;
    QImage image =
        PictureCanvas::blank(size, ratio, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);

    const QRectF ribbon = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient sheen(ribbon.topLeft(), ribbon.bottomLeft());
    sheen.setColorAt(0, QColor(232, 243, 255));
    sheen.setColorAt(0.5, QColor(200, 224, 250));
    sheen.setColorAt(1, QColor(166, 198, 240));
    p.setPen(QPen(QColor(84, 124, 196), 1.5));
    p.setBrush(sheen);
    p.drawRoundedRect(ribbon, 11, 11);

    const QString &text = words.word;
    const QFont font = buttonFont(words.letterSize);
    QPainterPath letters;
    const QFontMetricsF metrics(font);
    const qreal x = (size.width() - metrics.horizontalAdvance(text)) / 2.0;
    const qreal baseline = (size.height() + metrics.capHeight()) / 2.0;
    letters.addText(x, baseline, font, text);

    // Red letters outlined in white, over a soft shadow so the white edge
    // reads on the pale ribbon.
    const QImage faces = coverage(letters, image.size(), ratio);
    const QImage outline = grown(faces, 2 * ratio);
    const QPoint shadowOffset = (QPointF(1, 1.5) * ratio).toPoint();
    p.resetTransform();
    p.drawImage(shadowOffset, tinted(grown(faces, 3 * ratio), QColor(40, 70, 140, 90)));
    p.drawImage(0, 0, tinted(outline, Qt::white));
    p.drawImage(0, 0, tinted(faces, QColor(255, 99, 99)));
    p.end();
    return PictureCanvas::finished(image, ratio);
}
