// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sight.h"

#include "BoardImage.h"
#include "LevelTable.h"
#include "Tmessa.h"
#include "Tregles.h"
#include "Tski.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

constexpr int CellBox = 30;

template<typename T = QWidget>
T *child(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(found, "Sight", name);
    return found;
}

bool shown(const QObject &window, const char *name)
{
    return !child(window, name)->isHidden();
}

// Top-left corner of cell (j, r) on the board of one level.
QPoint cellCorner(const game_core::LevelRow &g, int j, int r)
{
    return {g.OriginX - (r * g.StepX) / 2 + j * g.StepX, g.OriginY + r * g.StepY};
}

int inkIn(const QImage &surface, const QRect &logicalBox)
{
    const qreal ratio = surface.devicePixelRatio();
    const QRect box =
        QRect(logicalBox.topLeft() * ratio, logicalBox.size() * ratio).intersected(surface.rect());
    int ink = Sight::NoInk;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = line[x];
            if (qGreen(c) < 60 && qBlue(c) < 60) {
                if (qRed(c) < 60)
                    ink |= Sight::BlackInk;
                else if (qRed(c) > 200)
                    ink |= Sight::RedInk;
            }
        }
    }
    return ink;
}

} // namespace

Sight Sight::of(const Tski &ski, const Tmessa &messa, const Tregles &regles)
{
    Sight s;
    s.gameShown = ski.isVisible();
    s.bestSum = child<QLineEdit>(ski, "Edit1")->text();
    s.sum = child<QLineEdit>(ski, "Edit2")->text();
    const auto *levels = child<QComboBox>(ski, "ComboBox1");
    s.level = levels->currentIndex();
    s.levelListShown = levels->view()->window()->isVisible();
    s.sixRowBoardShown = shown(ski, "Image1");
    s.nineRowBoardShown = shown(ski, "Image3");
    constexpr std::array arrows{"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"};
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        s.arrowShown[k] = shown(ski, arrows[k]);
        s.arrowPlace[k] = child(ski, arrows[k])->pos();
    }
    s.recomShown = shown(ski, "recom");
    s.messageShown = messa.isVisible();
    s.messageText = messa.text();
    s.rulesShown = regles.isVisible();
    s.rulesLength = child<QPlainTextEdit>(regles, "Mglaveur")->document()->characterCount() - 1;
    s.blinkTimerActive = child<QTimer>(ski, "Timer1")->isActive();
    s.restartTimerActive = child<QTimer>(ski, "Timer2")->isActive();

    s.cells = ski.puzzle().Cells;
    s.rowCount = ski.puzzle().RowCount;

    const BoardImage *board = child<BoardImage>(ski, s.nineRowBoardShown ? "Image3" : "Image1");
    QImage surface = board->surface();
    if (surface.depth() != 32 || surface.format() == QImage::Format_RGBA8888 ||
        surface.format() == QImage::Format_RGBA8888_Premultiplied)
        surface = surface.convertToFormat(QImage::Format_RGB32);
    const game_core::LevelRow &g =
        game_core::LevelTable[game_core::IsLevel(s.level) ? static_cast<std::size_t>(s.level) : 0];
    bool anyInk = false;
    for (int r = 1; r <= g.RowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            s.ink[j][r] = inkIn(surface, QRect(cellCorner(g, j, r), QSize(CellBox, CellBox)));
            anyInk = anyInk || s.ink[j][r] != NoInk;
        }
    }
    s.boardAsDrawn = !anyInk && board->surface() == board->picture();
    return s;
}
