// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzle.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <map>

class MessageWindow;
class RulesWindow;
class GameWindow;

// What a child sees of the four windows at one moment, read from the
// controls and from the pixels of the board, plus the dealt numbers the
// window holds (the only thing taken from the game's own record).
class Sight
{
public:
    enum Ink { NoInk = 0, BlackInk = 1, RedInk = 2 };
    using InkGrid = std::array<std::array<int, game_core::GridSize>, game_core::GridSize>;

    // Reads the windows; the board's cells are found with the geometry of
    // the level selected.
    static Sight of(const GameWindow &game, const MessageWindow &messageWindow,
                    const RulesWindow &rulesWindow);

    bool gameShown = false;
    QString bestSum;
    QString sum;
    int level = -1;
    bool sixRowBoardShown = false;
    bool nineRowBoardShown = false;
    std::array<bool, 4> arrowShown{}; // redStepLeftButton to blueStepRightButton
    std::array<QPoint, 4> arrowPlace{};
    // Where each named control of the three windows lies, "window/control".
    std::map<QString, QRect> controls;

    // The zoom the game says it is at, and the window it may be fitting.
    int zoomPercent = 0;
    bool zoomFitting = false;
    QSize area;
    qreal screenRatio = 1;
    qreal boardZoom = 0;    // what the board shown was told
    qreal boardRatio = 0;   // the device pixels per board pixel of its surface
    QSize boardSurfaceSize; // in device pixels
    bool recomShown = false;
    bool messageShown = false;
    QString messageText;
    bool rulesShown = false;
    qsizetype rulesLength = 0;
    bool levelListShown = false;
    // The last sentence the game said, for reading aloud and screen readers.
    QString said;
    bool blinkTimerActive = false;
    bool restartTimerActive = false;

    game_core::Grid cells{};
    int rowCount = 0;
    // The ink in each cell's box on the board shown, sampled where the zoom
    // the game says it is at puts the box: on the board's painted copy, and
    // on the board as it is drawn on screen (Unseen where the window ends).
    static constexpr int Unseen = -1;
    InkGrid ink{};
    InkGrid shownInk{};
    bool boardAsDrawn{}; // the board shown is its bare picture
};
