// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomSteps.h"

#include <gtest/gtest.h>

using namespace appearance;

// Checks the zoom steps from tables: one step in or out of each size here, then the largest step a
// window can hold. Each failure prints its case's starting zoom or screen name.
TEST(ZoomSteps, StepsInAndOutStopAtTheEnds)
{
    struct Case
    {
        // At an end the zoom stays put: out of 100 is 100, and in from 400 is 400.
        int from, in, out;
    };
    constexpr Case cases[] = {
        {100, 125, 100}, {125, 150, 100}, {150, 175, 125}, {175, 200, 150},
        {200, 250, 175}, {250, 300, 200}, {300, 400, 250}, {400, 400, 300},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(zoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(zoomedOut(c.from), c.out) << c.from;
    }
}

// The window sizes are client areas: a screen's size less a title bar and a panel.
TEST(ZoomSteps, FitTakesTheLargestStepTheWindowHolds)
{
    struct Case
    {
        // Only a label for the failure message; the sizes below are what is tested.
        const char *screen;
        int width, height, zoom;
    };
    // The board is 800 × 600 at 100 % and both sides must fit. In 1920 × 1017, 150 % needs 1200 ×
    // 900 and fits, while 175 % needs a height of 1050 and does not. Below the smallest step the
    // answer is still 100, even for an empty window.
    constexpr Case cases[] = {
        {"1366 × 768", 1366, 714, 100},
        {"1920 × 1080", 1920, 1017, 150},
        {"1920 × 1080, no panel", 1920, 1058, 175},
        {"2560 × 1440", 2560, 1377, 200},
        {"3840 × 2160", 3840, 2097, 300},
        {"3840 × 2160 full screen", 3840, 2160, 300},
        {"4K wide, 400 % just fits", 3200, 2400, 400},
        {"8K", 7680, 4320, 400},
        {"smaller than the board", 640, 480, 100},
        {"exactly the board", 800, 600, 100},
        {"a pixel short of 125 %", 1000, 749, 100},
        {"125 % exactly", 1000, 750, 125},
        {"tall and narrow", 900, 2000, 100},
        {"wide and low", 4000, 900, 150},
        {"nothing at all", 0, 0, 100},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fittingZoom(c.width, c.height), c.zoom) << c.screen;
}
