// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <vector>

// Reading a board the way a player sees it: the boxes of its cells and the
// numbers painted in them, pixel by pixel, at whatever device pixel ratio
// the images carry.
namespace BoardReading {

inline const QColor DiscYellow(251, 245, 69);

struct Cell
{
    int j;
    int r;
};

std::vector<Cell> cellsOf(const game_core::LevelRow &g);

// A cell's 30 × 30 box, in window pixels.
QRect boxOf(const game_core::LevelRow &g, Cell c);

// Whether two colours show the same, whatever their alpha.
bool sameRgb(const QColor &a, const QColor &b);

// Blocks of 2 × 2 device pixels, one per window pixel at ratio 2, that are
// not all one colour: a picture drawn for ratio 1 and doubled has none.
int blocksWithDetail(const QImage &image, const QRect &logical);

// The device pixels that a rectangle of the window touches at a ratio.
QRect touched(const QRect &logical, qreal ratio);

// Numbers are painted in 14-point Comic Sans, that is its stand-in.
QFont boardFont();

// The whole number painted in a cell: each candidate is drawn as a number
// is painted (opaque on disc yellow at the cell's text origin, in ink) onto
// the picture, and the closest one wins; a close runner-up is a failure.
int readNumber(const QImage &surface, const QImage &picture, const game_core::LevelRow &g,
               int level, Cell c, const QColor &ink);

} // namespace BoardReading
