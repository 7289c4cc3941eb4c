// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <optional>

class GameWindow;

// Where the outcome's message opens over the game window: with help on,
// beside the board or wherever it hides none of the discs the child is to
// see, the rings round them included (game_core/MessagePlace decides);
// without help, where it always has.
namespace MessagePlacement {

// The message's frame on the screen, from its frame where it would open.
std::optional<QRect> frame(const GameWindow &game, const QRect &usualFrame);

} // namespace MessagePlacement
