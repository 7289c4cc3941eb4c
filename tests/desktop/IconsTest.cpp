// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

// The PNG icons as installed: GLAVEUR_ICON_THEME names the hicolor folder.
class InstalledIcon : public testing::TestWithParam<int>
{
protected:
    static QString path(int side)
    {
        return QStringLiteral("%1/%2x%2/apps/io.github.leglaveur.Glaveur.png")
            .arg(qEnvironmentVariable("GLAVEUR_ICON_THEME"))
            .arg(side);
    }
};

TEST_P(InstalledIcon, HasItsSizeAndShowsTheDrawing)
{
    const int side = GetParam();
    const QImage icon(path(side));
    ASSERT_FALSE(icon.isNull()) << "cannot read " << qPrintable(path(side));
    ASSERT_EQ(icon.size(), QSize(side, side));

    // Rounded corners on a clear ground: the corner shows through, the middle does not.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255);

    // A drawing, not a flat square: sky, snow and peaks in several colours.
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                ++opaque;
                colours.insert(pixel);
            }
        }
    }
    EXPECT_GT(opaque, side * side / 2);
    EXPECT_GE(colours.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InstalledIcon, testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int> &param) {
                             return "px" + std::to_string(param.param);
                         });
