// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

namespace game_core {

int RandomSource::drawBelow(int n)
{
    seed = seed * 134775813u + 1u; // wraps modulo 2^32 by unsigned arithmetic
    const auto scaled = static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n);
    return static_cast<int>(scaled >> 32);
}

} // namespace game_core
