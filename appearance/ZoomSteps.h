// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <array>

// How large the game is drawn: plain C++, so that the steps and what fits
// are tested without a window.
namespace appearance {

// In percent of the natural size. Only these steps: each one a clear change,
// none so close to another that a child presses twice to see a difference.
inline constexpr std::array<int, 8> ZoomSteps{100, 125, 150, 175, 200, 250, 300, 400};
inline constexpr int NaturalZoom = 100;

// The next step up from percent, or percent itself at the largest.
constexpr int zoomedIn(int percent)
{
    for (int step : ZoomSteps) {
        if (step > percent)
            return step;
    }
    return ZoomSteps.back();
}

// The next step down from percent, or percent itself at the smallest.
constexpr int zoomedOut(int percent)
{
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
        if (*step < percent)
            return *step;
    }
    return ZoomSteps.front();
}

// The largest step at which the whole board fits an area of width × height;
// natural size when even that does not fit, since the game must be shown at
// some size.
constexpr int fittingZoom(int width, int height)
{
    int fitting = ZoomSteps.front();
    for (int step : ZoomSteps) {
        // Whole numbers: 800 × 175 % must be 1400 exactly, not 1399.99.
        if (game_core::BoardWidth * step <= width * 100 &&
            game_core::BoardHeight * step <= height * 100)
            fitting = step;
    }
    return fitting;
}

// What the zoom was asked to be: a step, or fitting the window (and
// following it as it is resized).
struct ZoomRequest
{
    bool fit = false;
    int percent = NaturalZoom;
};

} // namespace appearance
