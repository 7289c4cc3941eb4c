// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sight.h"

#include "BoardImage.h"
#include "GameWindow.h"
#include "LevelTable.h"
#include "MessageWindow.h"
#include "PictureButton.h"
#include "ReadAloud.h"
#include "RulesWindow.h"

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
    return {g.originX - (r * g.stepX) / 2 + j * g.stepX, g.originY + r * g.stepY};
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

Sight Sight::of(const GameWindow &game, const MessageWindow &messageWindow,
                const RulesWindow &rulesWindow)
{
    Sight s;
    s.gameShown = game.isVisible();
    s.bestSum = child<QLineEdit>(game, "bestSumField")->text();
    s.sum = child<QLineEdit>(game, "pathSumField")->text();
    const auto *levels = child<QComboBox>(game, "levelSelector");
    s.level = levels->currentIndex();
    s.levelListShown = levels->view()->window()->isVisible();
    s.said = game.readAloud().lastSentence();
    s.sixRowBoardShown = shown(game, "sixRowBoard");
    s.nineRowBoardShown = shown(game, "nineRowBoard");
    constexpr std::array arrows{"redStepLeftButton", "redStepRightButton", "blueStepLeftButton",
                                "blueStepRightButton"};
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        s.arrowShown[k] = shown(game, arrows[k]);
        s.arrowPlace[k] = child<PictureButton>(game, arrows[k])->pictureGeometry().topLeft();
    }
    s.recomShown = shown(game, "restartButton");
    s.messageShown = messageWindow.isVisible();
    s.messageText = messageWindow.text();
    s.rulesShown = rulesWindow.isVisible();
    s.rulesLength =
        child<QPlainTextEdit>(rulesWindow, "rulesPane")->document()->characterCount() - 1;
    s.blinkTimerActive = child<QTimer>(game, "blinkTimer")->isActive();
    s.restartTimerActive = child<QTimer>(game, "restartTimer")->isActive();

    s.cells = game.session().currentPuzzle().cells;
    s.rowCount = game.session().currentPuzzle().rowCount;

    const BoardImage *board =
        child<BoardImage>(game, s.nineRowBoardShown ? "nineRowBoard" : "sixRowBoard");
    QImage surface = board->surface();
    if (surface.depth() != 32 || surface.format() == QImage::Format_RGBA8888 ||
        surface.format() == QImage::Format_RGBA8888_Premultiplied)
        surface = surface.convertToFormat(QImage::Format_RGB32);
    const game_core::LevelRow &g =
        game_core::LevelTable[game_core::isLevel(s.level) ? static_cast<std::size_t>(s.level) : 0];
    bool anyInk = false;
    for (int r = 1; r <= g.rowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            s.ink[j][r] = inkIn(surface, QRect(cellCorner(g, j, r), QSize(CellBox, CellBox)));
            anyInk = anyInk || s.ink[j][r] != NoInk;
        }
    }
    s.boardAsDrawn = !anyInk && board->surface() == board->picture();
    return s;
}
