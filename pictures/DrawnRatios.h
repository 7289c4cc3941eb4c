// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

// The device pixel ratios the build draws pictures at: screens at 100 % and
// 200 %, and the zooms a window fits on common screens at 100 % (1366 × 768
// and 1920 × 1080 fit 100, 150 or 175 %), so that starting to fit them
// costs no more than starting at natural size.
constexpr std::array<qreal, 5> DrawnRatios{1, 1.25, 1.5, 1.75, 2};
