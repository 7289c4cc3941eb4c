// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the boards at a device pixel ratio (1 unless told) for the build,
// which carries them in the game packed (see PackedBoard).
//
// draw_boards SIX_ROWS_FILE NINE_ROWS_FILE [RATIO]

#include "BoardDrawing.h"
#include "PackedBoard.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

bool write(const QImage &board, const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray packed = PackedBoard::pack(board, PackedBoard::Effort::Thorough).bytes();
    return file.write(packed) == packed.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    const double ratio = argc == 4 ? std::atof(argv[3]) : 1;
    if ((argc != 3 && argc != 4) || ratio <= 0) {
        std::fprintf(stderr, "usage: %s SIX_ROWS_FILE NINE_ROWS_FILE [RATIO]\n", argv[0]);
        return 2;
    }
    const game_core::BoardPicture boards[] = {game_core::BoardPicture::SixRows,
                                              game_core::BoardPicture::NineRows};
    for (int i = 0; i < 2; ++i) {
        const QImage board =
            BoardDrawing::draw(boards[i], ratio).convertToFormat(QImage::Format_RGB32);
        if (!write(board, argv[i + 1])) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
