// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace game_core {

// Linear congruential source. It always starts from zero and is never
// reseeded, so every launch deals the same sequence of puzzles.
class RandomSource
{
public:
    std::uint32_t seed = 0;

    // Advances seed, then returns a value in 0 … n − 1 (n ≥ 1).
    int drawBelow(int n);
};

} // namespace game_core
