// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzle.h"

#include <QPoint>
#include <QString>

#include <array>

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
    InkGrid ink{};       // the ink in each cell's box on the board shown
    bool boardAsDrawn{}; // the board shown is its bare picture
};
