// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// The progress the benchmarks read: one child's descents over the last
// fortnight, found and lost in turn, kept through the game's own store.
namespace KeptDescents {

inline constexpr int Count = 10000;

// Writes Count descents into the file at path.
void fill(const QString &path);

} // namespace KeptDescents
