// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sight.h"

#include "BoardImage.h"
#include "GameWindow.h"
#include "LevelTable.h"
#include "MessageWindow.h"
#include "PictureButton.h"
#include "ReadAloud.h"
#include "RulesWindow.h"
#include "Zoom.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <cmath>

namespace {

// Takes a snapshot of the game, message and rules windows from their widgets, the session and the
// board's pixels. Sight::of finds controls by object name through child(), then looks for black
// and red ink in each cell's box, once on the board's painted surface and once on a grab of the
// widget. Both samplings place the boxes by the level table and the zoom the game reports, so a
// board out of step with that zoom reads differently.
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
    // isHidden() tells the control's own state, so it can count as shown while the game window is
    // not on screen.
    return !child(window, name)->isHidden();
}

// Top-left corner of cell (j, r) on the board of one level.
QPoint cellCorner(const game_core::LevelRow &g, int j, int r)
{
    // Each row starts half a step further left. With originX 300 and stepX 60, row 2 starts at 300
    // - 120 / 2 = 240, and its cells lie at 240, 300 and 360.
    return {g.originX - (r * g.stepX) / 2 + j * g.stepX, g.originY + r * g.stepY};
}

// The device pixels a box of window pixels touches at ratio; the slack
// absorbs rounding in products such as 1.1 × 10.
QRect devicePixelsOf(const QRect &box, qreal ratio)
{
    const auto low = [ratio](int x) { return static_cast<int>(std::floor(x * ratio + 1e-6)); };
    const auto high = [ratio](int x) { return static_cast<int>(std::ceil(x * ratio - 1e-6)); };
    // Edges round outward: left 15 and width 30 at ratio 1.5 span 22.5 to 67.5, giving pixels 22
    // to 67.
    return QRect(QPoint(low(box.left()), low(box.top())),
                 QPoint(high(box.left() + box.width()) - 1, high(box.top() + box.height()) - 1));
}

int inkIn(const QImage &image, const QRect &pixels)
{
    // Clipping keeps the scan inside the image; a box wholly outside gives NoInk.
    const QRect box = pixels.intersected(image.rect());
    int ink = Sight::NoInk;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = line[x];
            // With green and blue dark, red decides: below 60 is black, above 200 is red, and a
            // blend between them counts as neither. A box holding both inks gives 3.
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

QImage inRgb32(QImage image)
{
    // inkIn reads pixels as QRgb. RGBA8888 is 32 bits deep too, but orders its bytes differently,
    // so depth alone does not settle it.
    if (image.depth() != 32 || image.format() == QImage::Format_RGBA8888 ||
        image.format() == QImage::Format_RGBA8888_Premultiplied)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

// The ink of a box of the board as the widget draws it, in view or not.
int shownInkIn(BoardImage &board, const QRect &box)
{
    // A box partly outside is Unseen as well, since only part of its cell could be drawn.
    if (!board.rect().contains(box))
        return Sight::Unseen;
    const QImage shown = inRgb32(board.grab(box).toImage());
    return inkIn(shown, shown.rect());
}

constexpr std::array GameWindowControls{
    "bestSumField",       "pathSumField",       "yourSumLabel",      "bestSumLabel",
    "levelLabel",         "newGameButton",      "restartButton",     "rulesButton",
    "quitButton",         "levelSelector",      "redStepLeftButton", "redStepRightButton",
    "blueStepLeftButton", "blueStepRightButton"};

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
    // The rules window makes its pane and OK when it first needs them.
    const auto *rulesPane = rulesWindow.findChild<QPlainTextEdit *>(QStringLiteral("rulesPane"));
    const auto *rulesOk = rulesWindow.findChild<QWidget *>(QStringLiteral("okButton"));
    // characterCount() includes the final paragraph separator, so an empty pane gives 1 - 1 = 0.
    s.rulesLength = rulesPane ? rulesPane->document()->characterCount() - 1 : 0;
    s.blinkTimerActive = child<QTimer>(game, "blinkTimer")->isActive();
    s.restartTimerActive = child<QTimer>(game, "restartTimer")->isActive();

    s.cells = game.session().currentPuzzle().cells;
    s.rowCount = game.session().currentPuzzle().rowCount;

    for (const char *name : GameWindowControls)
        s.controls[QStringLiteral("game/") + QLatin1String(name)] = child(game, name)->geometry();
    s.controls[QStringLiteral("message/okButton")] = child(messageWindow, "okButton")->geometry();
    // Until the rules window has made both, these two keys are absent from the map.
    if (rulesPane && rulesOk) {
        s.controls[QStringLiteral("rules/okButton")] = rulesOk->geometry();
        s.controls[QStringLiteral("rules/rulesPane")] = rulesPane->geometry();
    }
    s.zoomPercent = game.zoom().percent();
    s.zoomFitting = game.zoom().fitting();
    s.area = game.size();
    s.screenRatio = game.devicePixelRatioF();

    BoardImage *board =
        child<BoardImage>(game, s.nineRowBoardShown ? "nineRowBoard" : "sixRowBoard");
    s.boardZoom = board->zoom();
    const QImage surface = inRgb32(board->surface());
    s.boardRatio = surface.devicePixelRatio();
    s.boardSurfaceSize = surface.size();
    // The boxes where the zoom the game says it is at puts them, not where
    // the board itself would look: a board left behind a zoom shows here.
    const qreal zoom = s.zoomPercent / 100.0;
    // An index of -1, when nothing is selected, must not reach the table, so row 0 is used.
    const game_core::LevelRow &g =
        game_core::LevelTable[game_core::isLevel(s.level) ? static_cast<std::size_t>(s.level) : 0];
    bool anyInk = false;
    for (int r = 1; r <= g.rowCount; ++r) {
        for (int j = 0; j <= r; ++j) {
            const QRect box(cellCorner(g, j, r), QSize(CellBox, CellBox));
            s.ink[j][r] = inkIn(surface, devicePixelsOf(box, zoom * s.screenRatio));
            // grab() takes window pixels, so screenRatio is left out: at zoom 2 and ratio 1.5 the
            // surface is sampled at 3, the widget at 2.
            s.shownInk[j][r] = shownInkIn(*board, devicePixelsOf(box, zoom));
            anyInk = anyInk || s.ink[j][r] != NoInk;
        }
    }
    s.boardAsDrawn = !anyInk && board->surface() == board->picture();
    return s;
}
