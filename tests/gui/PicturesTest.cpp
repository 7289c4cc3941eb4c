// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "BoardDrawing.h"
#include "BoardImage.h"
#include "BoardReading.h"
#include "Colours.h"
#include "DrawnBoards.h"
#include "GameWindow.h"
#include "Geometry.h"
#include "IconDrawing.h"
#include "PackedLetterings.h"
#include "PictureButton.h"
#include "QtGeometry.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using game_core::LevelRow;
using game_core::LevelTable;

// Compared exactly through sameRgb, with no tolerance, so a single blended pixel inside a box is
// enough to fail.
const QColor DiscYellow(251, 245, 69);
const QColor Cyan(0, 255, 255);

using BoardReading::sameRgb;

// The tolerance applies to each channel on its own and includes its limit. With 20 around (255,
// 66, 41), the colour (240, 80, 50) matches, while (230, 66, 41) is 25 off in red and does not.
// Pixels that are even slightly transparent do not match.
bool near(const QColor &c, const QColor &target, int tolerance)
{
    return c.alpha() == 255 && std::abs(c.red() - target.red()) <= tolerance &&
           std::abs(c.green() - target.green()) <= tolerance &&
           std::abs(c.blue() - target.blue()) <= tolerance;
}

// The alpha limit matters: a fully transparent pixel usually reads as 0 in all channels and would
// otherwise pass for dark. Slightly see-through outline pixels still count.
bool isDark(const QColor &c)
{
    return c.alpha() > 200 && c.red() < 110 && c.green() < 110 && c.blue() < 110;
}

bool isNearWhite(const QColor &c)
{
    return c.alpha() == 255 && c.red() > 240 && c.green() > 240 && c.blue() > 240;
}

// Fully transparent pixels carry no colour of their own.
bool isCyan(const QColor &c)
{
    return c.alpha() > 0 && sameRgb(c, Cyan);
}

int countPixels(const QImage &image, const std::function<bool(const QColor &)> &matches,
                QRect area = {})
{
    // A default QRect stands for the whole image. An area with a height but no width is empty
    // without being null, so it counts no pixels rather than all of them.
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// Row r has r + 1 cells, with j from 0 to r, and rows start at 1. Six rows make 2 + 3 + 4 + 5 + 6
// + 7 = 27 visits.
template<typename Visit>
void forEachCell(const LevelRow &g, Visit visit)
{
    for (int r = 1; r <= g.rowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            visit(j, r);
    }
}

struct BoardCase
{
    const char *name;
    game_core::BoardPicture picture;
    // Has to name a level that uses the same picture. Otherwise the tests would look for discs
    // where this board has none.
    int level; // whose cells the board's discs carry
    qreal ratio;

    friend void PrintTo(const BoardCase &c, std::ostream *os)
    {
        *os << c.name << " at ratio " << c.ratio;
    }
};

// The boards as drawn for screens of several pixel ratios, read in device
// pixels.
class PicturesOfBoards : public testing::TestWithParam<BoardCase>
{
protected:
    // Draws the board at the case's ratio. All tests of the suite read this image, whose
    // coordinates are device pixels, not window pixels.
    void SetUp() override { picture = Pictures::board(GetParam().picture, GetParam().ratio); }

    const LevelRow &geometry() const { return LevelTable[GetParam().level]; }
    qreal ratio() const { return GetParam().ratio; }
    // The device pixel under a point of the window.
    QColor at(int x, int y) const
    {
        // Scales and rounds to the nearest device position. At ratio 1.5, window column 3 spans
        // device positions 4.5 to 6 and gives floor(4.5 + 0.5) = 5, the one pixel wholly inside
        // it. At ratio 1 the coordinates stay as they are.
        return picture.pixelColor(qFloor(x * ratio() + 0.5), qFloor(y * ratio() + 0.5));
    }

    QImage picture;
};

TEST_P(PicturesOfBoards, Are800By600WindowPixels)
{
    // The first check covers the ratio stored in the image, the second its real pixels: 1000 by
    // 750 at ratio 1.25 and 1200 by 900 at 1.5.
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(800, 600));
    EXPECT_EQ(picture.size(), QSize(qCeil(800 * ratio()), qCeil(600 * ratio())));
}

// Guards against box edges between device pixels leaving the disc's rim
// inside a box at ratios such as 1.25 and 1.5.
TEST_P(PicturesOfBoards, EveryDevicePixelOfEveryCellBoxIsExactlyTheDiscYellow)
{
    forEachCell(geometry(), [&](int j, int r) {
        const QRect box = QtGeometry::toRect(game_core::newPuzzleBox(geometry(), j, r));
        // Takes in every device pixel that the 30 by 30 box touches, even in part, by rounding the
        // start down and the end up. A box at column 101 at ratio 1.25 runs from 126.25 to 163.75,
        // so columns 126 to 163 are checked, 38 in all.
        const QRect touched(qFloor(box.left() * ratio()), qFloor(box.top() * ratio()),
                            qCeil((box.left() + 30) * ratio()) - qFloor(box.left() * ratio()),
                            qCeil((box.top() + 30) * ratio()) - qFloor(box.top() * ratio()));
        const int yellow = countPixels(
            picture, [](const QColor &c) { return sameRgb(c, DiscYellow); }, touched);
        EXPECT_EQ(yellow, touched.width() * touched.height()) << "cell (" << j << "," << r << ")";
    });
}

TEST_P(PicturesOfBoards, DiscsReachAFewPixelsBeyondTheirBoxesAndNoFurther)
{
    forEachCell(geometry(), [&](int j, int r) {
        SCOPED_TRACE(testing::Message() << "cell (" << j << "," << r << ")");
        const QRect box = QtGeometry::toRect(game_core::newPuzzleBox(geometry(), j, r));
        const int midX = box.center().x();
        const int midY = box.center().y();
        // QRect's right() and bottom() are the last pixels inside, so adding 3 gives the third
        // pixel beyond the box, just as subtracting 3 does on the left and top. A box from 100 to
        // 129 is probed at 97 and 132.
        EXPECT_TRUE(sameRgb(at(box.left() - 3, midY), DiscYellow)) << "left margin";
        EXPECT_TRUE(sameRgb(at(box.right() + 3, midY), DiscYellow)) << "right margin";
        EXPECT_TRUE(sameRgb(at(midX, box.top() - 3), DiscYellow)) << "top margin";
        EXPECT_TRUE(sameRgb(at(midX, box.bottom() + 3), DiscYellow)) << "bottom margin";

        // These points bound the disc's size from outside. The distances differ by side, 20
        // across, 12 above and 15 below, so they cannot be swapped when the geometry changes.
        EXPECT_FALSE(sameRgb(at(box.left() - 20, midY), DiscYellow)) << "far left";
        EXPECT_FALSE(sameRgb(at(box.right() + 20, midY), DiscYellow)) << "far right";
        EXPECT_FALSE(sameRgb(at(midX, box.top() - 12), DiscYellow)) << "far above";
        EXPECT_FALSE(sameRgb(at(midX, box.bottom() + 15), DiscYellow)) << "far below";
    });
}

TEST_P(PicturesOfBoards, HoldNoCyan)
{
    EXPECT_EQ(countPixels(picture, isCyan), 0);
}

// Level 0 goes with the six-row picture and level 1 with the nine-row one. The fractional ratios
// are the ones at which box edges can fall between device pixels.
INSTANTIATE_TEST_SUITE_P(
    SixAndNineRows, PicturesOfBoards,
    testing::Values(BoardCase{"SixRows", game_core::BoardPicture::SixRows, 0, 1},
                    BoardCase{"NineRows", game_core::BoardPicture::NineRows, 1, 1},
                    BoardCase{"SixRowsFiveQuarters", game_core::BoardPicture::SixRows, 0, 1.25},
                    BoardCase{"NineRowsThreeHalves", game_core::BoardPicture::NineRows, 1, 1.5},
                    BoardCase{"SixRowsThreeHalves", game_core::BoardPicture::SixRows, 0, 1.5},
                    BoardCase{"NineRowsDouble", game_core::BoardPicture::NineRows, 1, 2},
                    BoardCase{"SixRowsTriple", game_core::BoardPicture::SixRows, 0, 3}),
    [](const auto &test) { return std::string(test.param.name); });

struct DrawnBoardCase
{
    game_core::BoardPicture picture;
    qreal ratio;
    // The path under which the build's drawing is stored. It also identifies the case in failure
    // messages, since this suite has no name generator and its tests are merely numbered.
    const char *resource;

    friend void PrintTo(const DrawnBoardCase &c, std::ostream *os) { *os << c.resource; }
};

class PicturesOfBoardsFromTheBuild : public testing::TestWithParam<DrawnBoardCase>
{
};

// Guards against boards drawn by the build going stale, or going unused so
// that every start draws them again.
TEST_P(PicturesOfBoardsFromTheBuild, AreTheBoardsAsDrawnTodayReadInPlace)
{
    const DrawnBoardCase &c = GetParam();
    const PackedBoard packed = DrawnBoards::at(c.picture, c.ratio);
    // A null result means no drawing is carried for this picture and ratio. The pixel comparison
    // needs one, so the test stops here.
    ASSERT_FALSE(packed.isNull()) << "the game would draw this board at every start";
    const QImage carried = packed.unpacked();
    // Converted so that both sides are opaque 32-bit pixels and an exact comparison is about
    // colour alone.
    const QImage drawn =
        BoardDrawing::draw(c.picture, c.ratio).convertToFormat(QImage::Format_RGB32);
    // Has to stop the test when the sizes differ, because the loops below read both images within
    // the bounds of the drawn one.
    ASSERT_EQ(carried.size(), drawn.size());
    EXPECT_EQ(carried.devicePixelRatio(), c.ratio);
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            differing += carried.pixel(x, y) == drawn.pixel(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
    const QResource resource(QString::fromLatin1(c.resource));
    ASSERT_TRUE(resource.isValid());
    // At ratio 1 the drawn board takes 800 × 600 × 4 = 1,920,000 bytes, so the stored one has to
    // stay below 480,000.
    EXPECT_LT(resource.size(), drawn.sizeInBytes() / 4) << "carried packed";
}

INSTANTIATE_TEST_SUITE_P(
    SixAndNineRowsAtEachDrawnRatio, PicturesOfBoardsFromTheBuild,
    testing::Values(
        DrawnBoardCase{game_core::BoardPicture::SixRows, 1, ":/pictures/drawn/six-rows@1"},
        DrawnBoardCase{game_core::BoardPicture::NineRows, 1, ":/pictures/drawn/nine-rows@1"},
        DrawnBoardCase{game_core::BoardPicture::SixRows, 1.25, ":/pictures/drawn/six-rows@1.25"},
        DrawnBoardCase{game_core::BoardPicture::NineRows, 1.5, ":/pictures/drawn/nine-rows@1.5"},
        DrawnBoardCase{game_core::BoardPicture::SixRows, 1.75, ":/pictures/drawn/six-rows@1.75"},
        DrawnBoardCase{game_core::BoardPicture::NineRows, 1.75, ":/pictures/drawn/nine-rows@1.75"},
        DrawnBoardCase{game_core::BoardPicture::SixRows, 2, ":/pictures/drawn/six-rows@2"},
        DrawnBoardCase{game_core::BoardPicture::NineRows, 2, ":/pictures/drawn/nine-rows@2"}));

// A small board packed as the build packs the boards, its bytes damaged
// where each band's packed bytes are said to end.
struct DamagedEnds
{
    const char *name;
    // The ends, in the bytes' own order; the last one is never changed.
    std::function<void(std::vector<quint32> &ends, quint32 dataSize)> damage;

    friend void PrintTo(const DamagedEnds &c, std::ostream *os) { *os << c.name; }
};

// A small packed board of three bands, as bytes to damage.
class PackedBytes : public testing::Test
{
protected:
    // The table of band ends starts after this many bytes, with four bytes for each band. With
    // three bands the packed data begins at 16 + 4 × 3 = 28.
    static constexpr int HeaderBytes = 16;
    static constexpr int Bands = 3;

    void SetUp() override
    {
        QImage image(64, Bands * PackedBoard::BandRows, QImage::Format_RGB32);
        // The colour changes along both rows and columns, so a band or row unpacked to the wrong
        // place differs from the original. qRgb keeps the low eight bits of each channel, so y * 5
        // may pass 255 and wrap.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 3, y * 5, (x ^ y) & 0xff));
        }
        original = image;
        bytes = PackedBoard::pack(image).bytes();
    }

    // Reads the table back from the bytes, with the ends of the three bands at offsets 16, 20 and
    // 24. They are little-endian in the bytes whatever the machine's own order.
    std::vector<quint32> ends() const
    {
        std::vector<quint32> read(Bands);
        for (int b = 0; b < Bands; ++b)
            read[std::size_t(b)] =
                qFromLittleEndian<quint32>(bytes.constData() + HeaderBytes + 4 * b);
        return read;
    }

    // The reverse of ends(): overwrites the table in place and leaves the header and the packed
    // data alone. The vector has to hold an end for each of the three bands.
    void write(const std::vector<quint32> &ends)
    {
        for (int b = 0; b < Bands; ++b)
            qToLittleEndian<quint32>(ends[std::size_t(b)], bytes.data() + HeaderBytes + 4 * b);
    }

    QImage original;
    QByteArray bytes;
};

class PackedBoardBytes : public PackedBytes, public testing::WithParamInterface<DamagedEnds>
{
};

// Regression: an unchecked band end sent unpacking reading far past the bytes.
TEST_P(PackedBoardBytes, WithBandEndsOutOfPlaceAreNoBoard)
{
    // The untouched bytes are first shown to be a board that unpacks to the original. The null
    // result at the end can then only come from the damage.
    const PackedBoard whole = PackedBoard::inPlace(bytes.constData(), bytes.size(), 1);
    ASSERT_FALSE(whole.isNull());
    ASSERT_EQ(whole.unpacked(), original);

    std::vector<quint32> damaged = ends();
    const auto dataSize = quint32(bytes.size() - HeaderBytes - 4 * Bands);
    // The last band has to end exactly where the bytes do. This also confirms the layout assumed
    // by HeaderBytes and Bands, so a change of format fails here rather than damaging the wrong
    // place.
    ASSERT_EQ(damaged.back(), dataSize);
    GetParam().damage(damaged, dataSize);
    write(damaged);
    EXPECT_TRUE(PackedBoard::inPlace(bytes.constData(), bytes.size(), 1).isNull());
}

// Regression: a band whose bytes did not unpack whole was caught only by an
// assert, off in our builds: its rows showed whatever the buffer held.
TEST_F(PackedBytes, WithABandsBytesDamagedShowThatBandBlank)
{
    const std::vector<quint32> end = ends();
    // An end counts from the start of the packed data, and a band begins where the one before it
    // ends. With ends of 40, 90 and 130, the middle band would be the 50 bytes from 28 + 40 = 68
    // on.
    const int first = HeaderBytes + 4 * Bands + int(end[0]);
    // Overwrites the middle band's packed bytes only. The table stays as it was, so the board is
    // still accepted and the damage comes to light when that band is unpacked.
    std::memset(bytes.data() + first, 0xff, end[1] - end[0]);
    const PackedBoard damaged = PackedBoard::inPlace(bytes.constData(), bytes.size(), 1);
    ASSERT_FALSE(damaged.isNull()) << "every band end is still in place";
    const QImage shown = damaged.unpacked();
    for (int y = 0; y < shown.height(); ++y) {
        // Only the middle band may turn white. The rows above and below have to keep their own
        // pixels, which shows that one bad band does not spoil its neighbours.
        const bool inDamagedBand = y / PackedBoard::BandRows == 1;
        // Every seventh column is enough to tell a blank row from a patterned one: ten samples, 0
        // to 63, across the 64 columns.
        for (int x = 0; x < shown.width(); x += 7) {
            const QRgb expected = inDamagedBand ? qRgb(255, 255, 255) : original.pixel(x, y);
            ASSERT_EQ(shown.pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

// The cases break different rules. The first two put an end beyond the data, one of them by a
// single byte. The swapped ends both stay within the data, so only a check of their order can
// refuse them.
INSTANTIATE_TEST_SUITE_P(
    Damages, PackedBoardBytes,
    testing::Values(
        DamagedEnds{"FirstEndFarPastTheBytes",
                    [](std::vector<quint32> &ends, quint32) { ends[0] = 1u << 30; }},
        DamagedEnds{"MiddleEndJustPastTheBytes",
                    [](std::vector<quint32> &ends, quint32 size) { ends[1] = size + 1; }},
        DamagedEnds{"EndsRunningBackwards",
                    [](std::vector<quint32> &ends, quint32) { std::swap(ends[0], ends[1]); }}),
    [](const auto &test) { return std::string(test.param.name); });

struct GlyphCase
{
    const char *name;
    Pictures::Arrow arrow;
    // The arrow's main colour, matched with a tolerance of 20 in each channel, so it need not be
    // exact.
    QColor ink;
    bool pointsLeft;

    friend void PrintTo(const GlyphCase &c, std::ostream *os) { *os << c.name; }
};

const QColor ArrowRed(255, 66, 41);
const QColor ArrowBlue(11, 5, 255);

const std::array<GlyphCase, 4> Glyphs{{
    {"RedLeft", Pictures::Arrow::RedLeft, ArrowRed, true},
    {"RedRight", Pictures::Arrow::RedRight, ArrowRed, false},
    {"BlueLeft", Pictures::Arrow::BlueLeft, ArrowBlue, true},
    {"BlueRight", Pictures::Arrow::BlueRight, ArrowBlue, false},
}};

// The colour is captured by value because the returned function outlives the reference passed in.
std::function<bool(const QColor &)> inked(const QColor &ink)
{
    return [ink](const QColor &c) { return near(c, ink, 20); };
}

class PicturesOfArrows : public testing::TestWithParam<GlyphCase>
{
};

TEST_P(PicturesOfArrows, AreInkedArrowsWithADarkOutlineOnASmallButton)
{
    const GlyphCase &c = GetParam();
    const QImage glyph = Pictures::arrow(c.arrow, 1);
    // Drawn at ratio 1, so the size in pixels is also the size in the window. The counts below are
    // lower limits for a glyph of 500 pixels in all.
    ASSERT_EQ(glyph.size(), QSize(25, 20));
    EXPECT_GT(countPixels(glyph, inked(c.ink)), 20);
    EXPECT_GT(countPixels(glyph, isDark), 10) << "outline";
    EXPECT_GT(countPixels(glyph,
                          [](const QColor &p) {
                              return near(p, {198, 206, 222}, 6);
                          }),
              50)
        << "grey-blue ground";
    EXPECT_EQ(countPixels(glyph, isCyan), 0);
    // The corner stays see-through, as button glyphs must.
    EXPECT_EQ(glyph.pixelColor(0, glyph.height() - 1).alpha(), 0);
}

TEST_P(PicturesOfArrows, PointDownTowardsTheirSide)
{
    const GlyphCase &c = GetParam();
    const QImage glyph = Pictures::arrow(c.arrow, 1);
    const int half = glyph.height() / 2;
    const int middle = glyph.width() / 2;
    // Compares ink in the lower half only, where an arrow pointing down to one side has its head.
    // For 25 by 20 pixels these are rows 10 to 19, with columns 0 to 11 against 13 to 24. The
    // middle column is left out so that both sides are 12 wide.
    const int lowerLeft = countPixels(glyph, inked(c.ink), QRect(0, half, middle, half));
    const int lowerRight =
        countPixels(glyph, inked(c.ink), QRect(middle + 1, half, glyph.width() - middle - 1, half));
    if (c.pointsLeft)
        EXPECT_GT(lowerLeft, lowerRight);
    else
        EXPECT_GT(lowerRight, lowerLeft);
}

INSTANTIATE_TEST_SUITE_P(FourArrows, PicturesOfArrows, testing::ValuesIn(Glyphs),
                         [](const auto &test) { return std::string(test.param.name); });

// Where a glyph carries its arrow ink, as a set of pixels.
QImage inkMask(const QImage &glyph, const QColor &ink)
{
    // One bit for each pixel: setPixel then takes an index, 1 for ink and 0 for the rest, which
    // overlap() reads back with pixelIndex.
    QImage mask(glyph.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x)
            mask.setPixel(x, y, near(glyph.pixelColor(x, y), ink, 20) ? 1 : 0);
    }
    return mask;
}

// Shared pixels over pixels in either: 1 when the masks coincide.
double overlap(const QImage &a, const QImage &b)
{
    // With 90 shared pixels and 100 in either mask the result is 0.9, which the tests below do not
    // accept as they ask for more. Both masks need the same size, since the loops follow the
    // first.
    int both = 0;
    int either = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            both += a.pixelIndex(x, y) && b.pixelIndex(x, y) ? 1 : 0;
            either += a.pixelIndex(x, y) || b.pixelIndex(x, y) ? 1 : 0;
        }
    }
    // Two masks without ink give 0 rather than a division by zero, so glyphs missing their colour
    // cannot pass as identical.
    return either == 0 ? 0.0 : double(both) / either;
}

TEST(PicturesOfArrowShapes, LeftAndRightArrowsAreMirrorImages)
{
    for (const auto &[left, right, ink] :
         {std::tuple{Pictures::Arrow::RedLeft, Pictures::Arrow::RedRight, ArrowRed},
          std::tuple{Pictures::Arrow::BlueLeft, Pictures::Arrow::BlueRight, ArrowBlue}}) {
        // Flips the left arrow horizontally only, then compares ink positions. The limit of 0.9
        // rather than 1 leaves room for a few edge pixels that are smoothed differently.
        const QImage mirroredLeft = inkMask(Pictures::arrow(left, 1), ink).mirrored(true, false);
        EXPECT_GT(overlap(mirroredLeft, inkMask(Pictures::arrow(right, 1), ink)), 0.9);
    }
}

TEST(PicturesOfArrowShapes, RedAndBlueArrowsOfOneDirectionHaveTheSameShape)
{
    // Each mask is taken with its own arrow's colour, so only the shapes are compared and the
    // difference between red and blue drops out.
    EXPECT_GT(overlap(inkMask(Pictures::arrow(Pictures::Arrow::RedLeft, 1), ArrowRed),
                      inkMask(Pictures::arrow(Pictures::Arrow::BlueLeft, 1), ArrowBlue)),
              0.9);
    EXPECT_GT(overlap(inkMask(Pictures::arrow(Pictures::Arrow::RedRight, 1), ArrowRed),
                      inkMask(Pictures::arrow(Pictures::Arrow::BlueRight, 1), ArrowBlue)),
              0.9);
}

struct LabelCase
{
    const char *name;
    Pictures::Label label;
    QSize size;
    // The exact colour that has to be the most frequent in the picture, so the words may cover
    // less of it than the ground does.
    QColor ground;

    friend void PrintTo(const LabelCase &c, std::ostream *os) { *os << c.name; }
};

class PicturesOfLabels : public testing::TestWithParam<LabelCase>
{
};

// The colour most pixels have.
QColor commonest(const QImage &image)
{
    // Needs an image with at least one pixel, since the largest entry is read without a check.
    // Counting goes by exact value, so smoothed letter edges spread over many entries and do not
    // outnumber a flat ground. On a tie the smaller colour value wins, as the map is sorted.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto &a, auto &b) { return a.second < b.second; });
    return QColor::fromRgba(most->first);
}

TEST_P(PicturesOfLabels, AreDarkWordsOnAPaleBlueGround)
{
    const LabelCase &c = GetParam();
    const QImage picture = Pictures::label(c.label, 1);
    EXPECT_EQ(picture.size(), c.size);
    // The size reported without drawing has to agree with the picture itself, or a control sized
    // by fit() would not match what it shows.
    EXPECT_EQ(Pictures::fit(c.label).size, c.size);
    EXPECT_TRUE(sameRgb(commonest(picture), c.ground)) << commonest(picture).name().toStdString();
    // Tighter than isDark alone, which accepts red up to 109. This way the mid-dark shades at the
    // letters' edges are not enough to count as text.
    EXPECT_GT(countPixels(picture, [](const QColor &p) { return isDark(p) && p.red() < 60; }), 40)
        << "text";
    EXPECT_EQ(countPixels(picture, isCyan), 0);
}

// Guards against device pixels left as whatever the memory held: at a
// fractional ratio the frame only partly covers the last column, which then
// came out different from one drawing to the next.
TEST_P(PicturesOfLabels, EveryDevicePixelOfTheEdgeIsTheFrameAtEveryRatio)
{
    const QColor frame(160, 178, 212);
    // Covers whole ratios and fractional ones. A label 101 wide at ratio 1.25 needs 126.25 device
    // pixels, so its last column is covered by only a quarter, and that column still has to be the
    // full frame colour.
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.5, 3.0, 3.5, 5.0}) {
        const QImage picture = Pictures::label(GetParam().label, ratio);
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        // Each comparison adds 1 when it fails. Corner pixels are looked at by both loops and may
        // count twice, which does not matter where 0 is expected.
        int astray = 0;
        for (int x = 0; x <= right; ++x)
            astray +=
                !sameRgb(picture.pixel(x, 0), frame) + !sameRgb(picture.pixel(x, bottom), frame);
        for (int y = 0; y <= bottom; ++y)
            astray +=
                !sameRgb(picture.pixel(0, y), frame) + !sameRgb(picture.pixel(right, y), frame);
        EXPECT_EQ(astray, 0) << "at ratio " << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThreeLabels, PicturesOfLabels,
    testing::Values(LabelCase{"BestSum", Pictures::Label::BestSum, {230, 32}, {190, 206, 234}},
                    LabelCase{"YourSum", Pictures::Label::YourSum, {186, 32}, {190, 206, 234}},
                    LabelCase{"Level", Pictures::Label::Level, {101, 32}, {194, 210, 234}}),
    [](const auto &test) { return std::string(test.param.name); });

// Two small pictures with words at two ratios, packed as the build packs
// them.
class PackedWords : public testing::Test
{
protected:
    // Called again with the same arguments it builds an equal image, which is how the tests below
    // get the pictures they expect. The size is in device pixels, so 101 by 32 at ratio 2 is
    // passed as 202 by 64.
    static QImage picture(QSize size, qreal ratio, QImage::Format format, QRgb colour)
    {
        QImage image(size, format);
        image.fill(colour);
        image.setPixel(1, 1, qRgba(200, 10, 10, 255)); // not all one colour
        image.setDevicePixelRatio(ratio);
        return image;
    }

    void SetUp() override
    {
        using Kind = PackedLetterings::Kind;
        // The label is added before the button, and the test of damaged bytes relies on this
        // order: a cut at the end hits the button first.
        written.add(Kind::Label, 2, {QStringLiteral("NIVEAU"), 20, {101, 32}},
                    {picture({101, 32}, 1, QImage::Format_RGB32, qRgb(194, 210, 234)),
                     picture({202, 64}, 2, QImage::Format_RGB32, qRgb(194, 210, 234))});
        // The second picture is the 144 by 40 fit at ratio 1.75, that is 252 by 70. Unlike the
        // label's pictures it keeps an alpha channel, so both formats go through the packing.
        written.add(Kind::Button, 2, {QStringLiteral("RÈGLES"), 27, {144, 40}},
                    {picture({144, 40}, 1, QImage::Format_ARGB32_Premultiplied, 0),
                     picture({252, 70}, 1.75, QImage::Format_ARGB32_Premultiplied, 0)});
        bytes = written.bytes();
    }

    PackedLetterings written;
    QByteArray bytes;
};

TEST_F(PackedWords, AreFoundByKindIndexAndWordsWithTheirPicturesAtTheirRatios)
{
    using Kind = PackedLetterings::Kind;
    // Works from the bytes alone, as the game would, not from the object that wrote them.
    const PackedLetterings read(bytes);
    const std::optional<LetteringDrawing::Fit> rules =
        read.fit(Kind::Button, 2, QStringLiteral("RÈGLES"));
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->letterSize, 27);
    EXPECT_EQ(rules->size, QSize(144, 40));
    const QImage atFit = read.picture(Kind::Button, 2, QStringLiteral("RÈGLES"), 1.75);
    EXPECT_EQ(atFit, picture({252, 70}, 1.75, QImage::Format_ARGB32_Premultiplied, 0));
    // QImage's comparison covers size, format and pixels but not the device pixel ratio, so the
    // ratio is checked separately.
    EXPECT_EQ(atFit.devicePixelRatio(), 1.75);
    const QImage level = read.picture(Kind::Label, 2, QStringLiteral("NIVEAU"), 2);
    EXPECT_EQ(level, picture({202, 64}, 2, QImage::Format_RGB32, qRgb(194, 210, 234)));

    // Not drawn: another word, kind, index or ratio.
    EXPECT_FALSE(read.fit(Kind::Button, 2, QStringLiteral("RULES")));
    // Each lookup differs from a stored entry in one respect. These words exist as a button but
    // not as a label, so a match on index and words alone would be wrongly found here.
    EXPECT_FALSE(read.fit(Kind::Label, 2, QStringLiteral("RÈGLES")));
    EXPECT_FALSE(read.fit(Kind::Button, 3, QStringLiteral("RÈGLES")));
    // The button is stored at ratios 1 and 1.75. Asking for 2 has to give a null picture, not the
    // nearest one.
    EXPECT_TRUE(read.picture(Kind::Button, 2, QStringLiteral("RÈGLES"), 2).isNull());
}

// Guards against reading past the end of damaged packed words.
TEST_F(PackedWords, FindNothingInDamagedBytes)
{
    using Kind = PackedLetterings::Kind;
    // Cuts the bytes at 0, 7, 14 and so on, always short of the full length. The button is the
    // last entry, so every cut takes something from it, and neither its fit nor its picture may be
    // found.
    for (qsizetype size = 0; size < bytes.size(); size += 7) {
        SCOPED_TRACE(size);
        const QByteArray cut = bytes.left(size);
        const PackedLetterings read(cut);
        // The label comes first: whole in a long enough cut, never past it.
        if (read.fit(Kind::Button, 2, QStringLiteral("RÈGLES")))
            ADD_FAILURE() << "found an entry that was cut";
        EXPECT_TRUE(read.picture(Kind::Button, 2, QStringLiteral("RÈGLES"), 1).isNull());
    }
    QByteArray wrongMark = bytes;
    // With only the first byte changed the entries themselves are intact, yet the label must not
    // be found: the whole set is refused by its mark.
    wrongMark[0] = 'X';
    EXPECT_FALSE(PackedLetterings(wrongMark).fit(Kind::Label, 2, QStringLiteral("NIVEAU")));
    QByteArray garbledPixels = bytes;
    // Changes two bytes close to the end, where the picture stored last lies. The entry's words
    // and sizes come earlier, so the lookup itself may still succeed.
    garbledPixels[garbledPixels.size() - 5] = '\xff';
    garbledPixels[garbledPixels.size() - 6] = '\xff';
    const QImage garbled =
        PackedLetterings(garbledPixels).picture(Kind::Button, 2, QStringLiteral("RÈGLES"), 1.75);
    // Either outcome passes: the damaged picture is refused, or it unpacks to something different.
    // What may not happen is that the damage goes unnoticed and the result equals the original.
    EXPECT_TRUE(garbled.isNull() ||
                garbled != picture({252, 70}, 1.75, QImage::Format_ARGB32_Premultiplied, 0))
        << "a damaged picture is never taken for the right one";
}

struct ButtonCase
{
    const char *name;
    Pictures::Button button;
    QSize size;

    friend void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }
};

class PicturesOfButtons : public testing::TestWithParam<ButtonCase>
{
};

TEST_P(PicturesOfButtons, AreRedWordsOutlinedInWhite)
{
    const ButtonCase &c = GetParam();
    const QImage picture = Pictures::button(c.button, 1);
    EXPECT_EQ(picture.size(), c.size);
    EXPECT_EQ(Pictures::fit(c.button).size, c.size);
    EXPECT_GT(countPixels(picture,
                          [](const QColor &p) {
                              // A tolerance of 12 around the letters' colour, and full opacity,
                              // keep out the pixels blended with the white outline or with the
                              // transparent ground.
                              return near(p, {255, 99, 99}, 12);
                          }),
              40)
        << "red letters";
    EXPECT_GT(countPixels(picture, isNearWhite), 40) << "white outline";
    EXPECT_EQ(countPixels(picture, isCyan), 0);
    EXPECT_EQ(picture.pixelColor(0, picture.height() - 1).alpha(), 0) << "see-through corner";
}

INSTANTIATE_TEST_SUITE_P(FourButtons, PicturesOfButtons,
                         testing::Values(ButtonCase{"Start", Pictures::Button::Start, {219, 40}},
                                         ButtonCase{
                                             "Restart", Pictures::Button::Restart, {219, 40}},
                                         ButtonCase{"Rules", Pictures::Button::Rules, {144, 40}},
                                         ButtonCase{"Quit", Pictures::Button::Quit, {153, 40}},
                                         ButtonCase{"Method", Pictures::Button::Method, {116, 40}}),
                         [](const auto &test) { return std::string(test.param.name); });

// Guards against an icon drawn once at 32 × 32 and blown up on fine screens.
TEST(PicturesWindowIcon, IsA32By32LogoDrawnForEveryRatio)
{
    // Checks the icon as Pictures makes it and the one a new game window really carries, so that a
    // window left without its icon fails too.
    for (const QIcon &icon : {Pictures::windowIcon(), GameWindow().windowIcon()}) {
        ASSERT_FALSE(icon.isNull());
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio);
            const QImage pixels = icon.pixmap(QSize(32, 32), ratio).toImage();
            // The pixels have to grow with the ratio, 48 by 48 at 1.5 and 64 by 64 at 2, while the
            // size in window units stays 32 by 32.
            EXPECT_EQ(pixels.size(), QSize(32, 32) * ratio);
            EXPECT_EQ(pixels.deviceIndependentSize(), QSizeF(32, 32));
            // The limit grows with the area: 200 of 1024 pixels at ratio 1, 450 of 2304 at 1.5 and
            // 800 of 4096 at 2.
            EXPECT_GT(countPixels(pixels, [](const QColor &c) { return c.alpha() == 255; }),
                      200 * ratio * ratio)
                << "a drawing, not an empty square";
            EXPECT_EQ(countPixels(pixels, isCyan), 0);
        }
    }
}

// Guards against the build's drawings of the window's icon, which the game
// reads as they are, being anything but the logo the game would draw.
TEST(PicturesWindowIcon, AtTheSidesTheBuildDrewItIsTheLogoAsDrawn)
{
    const QIcon icon = Pictures::windowIcon();
    for (const int side : {16, 32, 64, 128}) {
        SCOPED_TRACE(testing::Message() << side << " pixels");
        // Checked apart from the pixels, because an icon drawn by the game itself would look the
        // same and hide that the build's drawing is missing.
        EXPECT_TRUE(QResource(QStringLiteral(":/pictures/icon/%1").arg(side)).isValid());
        // Converted because QImage treats images of different formats as unequal, even when they
        // show the same colours.
        const QImage shown = icon.pixmap(QSize(side, side), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, IconDrawing::image(side));
    }
}

struct ShownPictureCase
{
    // The object name by which the widget is found in the window. It also serves as the test's
    // name, so it has to consist of letters and digits.
    const char *control;
    // A function rather than a finished image, because the ratio to draw at is known only once the
    // widget exists.
    QImage (*picture)(qreal ratio);

    friend void PrintTo(const ShownPictureCase &c, std::ostream *os) { *os << c.control; }
};

class PicturesOnControls : public testing::TestWithParam<ShownPictureCase>
{
protected:
    GameWindow game;
};

// Compares where the picture is opaque: elsewhere the window shows through.
TEST_P(PicturesOnControls, EachControlShowsItsOwnPicture)
{
    const ShownPictureCase &c = GetParam();
    auto *widget = game.findChild<QWidget *>(QLatin1String(c.control));
    ASSERT_NE(widget, nullptr);
    const QImage expected = c.picture(widget->devicePixelRatioF());
    QImage shown;
    // A label's pixmap is read directly, while the others are rendered by grab(), which also works
    // for hidden widgets such as an arrow not lit at the moment. For a button the picture's place
    // is shifted by the button's own position: a picture at (100, 50) in a button at (96, 46) is
    // grabbed from (4, 4).
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->pixmap().toImage();
    else if (auto *button = qobject_cast<PictureButton *>(widget))
        // An arrow answers a little around its picture, where nothing is drawn.
        shown = widget->grab(button->pictureGeometry().translated(-button->pos())).toImage();
    else
        shown = widget->grab().toImage();
    // A board is cut to the window; every other control is exactly its picture.
    if (qobject_cast<BoardImage *>(widget) == nullptr) {
        EXPECT_EQ(shown.size(), expected.size());
    }
    // For a board cut to the window, this limits the comparison to what both images cover. The
    // next line makes sure something is left to compare.
    const QRect area = shown.rect().intersected(expected.rect());
    ASSERT_FALSE(area.isEmpty());
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor want = expected.pixelColor(x, y);
            // Half-transparent edge pixels are passed over as well as clear ones, since their
            // colour on screen depends on what lies behind them.
            if (want.alpha() == 255 && !sameRgb(shown.pixelColor(x, y), want))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Both colours of each arrow are listed, so mixed-up pictures are caught even for the pair that is
// hidden. The lambdas capture nothing, as they have to convert to the plain function pointer in
// ShownPictureCase.
INSTANTIATE_TEST_SUITE_P(
    Controls, PicturesOnControls,
    testing::Values(ShownPictureCase{"redStepLeftButton",
                                     [](qreal ratio) {
                                         return Pictures::arrow(Pictures::Arrow::RedLeft, ratio);
                                     }},
                    ShownPictureCase{"redStepRightButton",
                                     [](qreal ratio) {
                                         return Pictures::arrow(Pictures::Arrow::RedRight, ratio);
                                     }},
                    ShownPictureCase{"blueStepLeftButton",
                                     [](qreal ratio) {
                                         return Pictures::arrow(Pictures::Arrow::BlueLeft, ratio);
                                     }},
                    ShownPictureCase{"blueStepRightButton",
                                     [](qreal ratio) {
                                         return Pictures::arrow(Pictures::Arrow::BlueRight, ratio);
                                     }},
                    ShownPictureCase{"bestSumLabel",
                                     [](qreal ratio) {
                                         return Pictures::label(Pictures::Label::BestSum, ratio);
                                     }},
                    ShownPictureCase{"yourSumLabel",
                                     [](qreal ratio) {
                                         return Pictures::label(Pictures::Label::YourSum, ratio);
                                     }},
                    ShownPictureCase{
                        "levelLabel",
                        [](qreal ratio) { return Pictures::label(Pictures::Label::Level, ratio); }},
                    ShownPictureCase{"newGameButton",
                                     [](qreal ratio) {
                                         return Pictures::button(Pictures::Button::Start, ratio);
                                     }},
                    ShownPictureCase{"rulesButton",
                                     [](qreal ratio) {
                                         return Pictures::button(Pictures::Button::Rules, ratio);
                                     }},
                    ShownPictureCase{"quitButton",
                                     [](qreal ratio) {
                                         return Pictures::button(Pictures::Button::Quit, ratio);
                                     }},
                    ShownPictureCase{"restartButton",
                                     [](qreal ratio) {
                                         return Pictures::button(Pictures::Button::Restart, ratio);
                                     }},
                    ShownPictureCase{"sixRowBoard",
                                     [](qreal ratio) {
                                         return Pictures::board(game_core::BoardPicture::SixRows,
                                                                ratio);
                                     }},
                    ShownPictureCase{"nineRowBoard",
                                     [](qreal ratio) {
                                         return Pictures::board(game_core::BoardPicture::NineRows,
                                                                ratio);
                                     }}),
    [](const auto &test) { return std::string(test.param.control); });

} // namespace
