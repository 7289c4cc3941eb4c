// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window's icon for the build at each side it is given, in device
// pixels, each in a file of that name: the image's bytes as they are in
// memory, which the game reads back as they are.
//
// draw_icon FOLDER SIDE...

#include "IconDrawing.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIDE...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side <= 0) {
            std::fprintf(stderr, "%s: not a side in pixels: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QImage image = IconDrawing::image(side);
        QFile file(folder.filePath(QString::number(side)));
        const auto size = static_cast<qint64>(image.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(image.constBits()), size) != size ||
            !file.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
