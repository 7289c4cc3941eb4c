// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace game_core {

// One descent taken to the bottom row, as a child's progress keeps it.
struct FinishedDescent
{
    int level = 0;
    // The puzzle's code with fresh puzzles; otherwise its place among the
    // deals since launch, which every launch makes the same (1 for the first).
    std::optional<PuzzleCode> code;
    int place = 0;
    Value sum = 0; // in the level's units: tenths at Expert
    Value bestSum = 0;
    bool won = false;
    int hintsAsked = 0;
    // The best way of an earlier lost descent stood on the board during this one.
    bool bestWayShown = false;
    // The method's totals stood on the board during this one.
    bool methodShown = false;
    std::chrono::milliseconds taken{0};
};

// Follows what the session changed, in order, and tells each descent that
// reaches the bottom row: from the deal or the return to the summit that
// started it, with the hints asked and the best way and the method shown
// meanwhile.
class DescentWatch
{
public:
    using Clock = std::chrono::steady_clock;

    // Called with every change the session made, just after it made it.
    std::optional<FinishedDescent> observe(const GameSession &session, const Change &change,
                                           Clock::time_point now);

private:
    int m_deals = 0;
    int m_hints = 0;
    bool m_bestWay = false;
    bool m_method = false;
    Clock::time_point m_started{};
};

} // namespace game_core
