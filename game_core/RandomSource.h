// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace game_core {

// Linear congruential source. It starts from zero, so every launch deals
// the same sequence of puzzles, unless fresh puzzles are asked for: then it
// starts from a seed drawn at launch, or from a puzzle's code.
class RandomSource
{
public:
    std::uint32_t seed = 0;

    // Advances seed, then returns a value in 0 … n − 1 (n ≥ 1).
    int drawBelow(int n);

    // A seed from the system's source of randomness, different at every launch.
    static std::uint32_t drawnSeed();
};

} // namespace game_core
