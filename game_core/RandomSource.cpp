// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <chrono>
#include <random>

namespace game_core {

int RandomSource::drawBelow(int n)
{
    seed = seed * 134775813u + 1u; // wraps modulo 2^32 by unsigned arithmetic
    const auto scaled = static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n);
    return static_cast<int>(scaled >> 32);
}

std::uint32_t RandomSource::drawnSeed()
{
    try {
        std::random_device system;
        return system();
    } catch (const std::exception &) {
        // No source of randomness in this system: the clock still differs
        // from one launch to the next.
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
    }
}

} // namespace game_core
