// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessagePlacement.h"

#include "GameWindow.h"
#include "MessagePlace.h"
#include "QtGeometry.h"
#include "Zoom.h"

#include <QScreen>

#include <vector>

namespace {

game_core::Box toBox(const QRect &rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

} // namespace

std::optional<QRect> MessagePlacement::frame(const GameWindow &game, const QRect &usualFrame)
{
    const game_core::GameSession &session = game.session();
    const std::vector<game_core::Cell> discs = game_core::discsInSight(session);
    if (discs.empty() || !game.screen())
        return std::nullopt;
    // Natural board pixels to the screen's: the board fills the window from
    // its top left corner, drawn at the zoom.
    const qreal factor = game.zoom().factor();
    const QPoint origin = game.mapToGlobal(QPoint(0, 0));
    const auto onScreen = [factor, origin](const QRectF &natural) {
        const QRectF zoomed(natural.topLeft() * factor, natural.size() * factor);
        return toBox(zoomed.toAlignedRect().translated(origin));
    };
    std::vector<game_core::Box> inSight;
    inSight.reserve(discs.size());
    for (const game_core::Cell &disc : discs)
        // As far as a ring round it reaches, the furthest of help's marks.
        inSight.push_back(onScreen(
            QtGeometry::toRect(game_core::ringBox(session.geometry(), disc.column, disc.row))));
    const game_core::Box board =
        onScreen(QRectF(0, 0, game_core::BoardWidth, game_core::BoardHeight));
    const game_core::Box place = game_core::messagePlace(
        toBox(usualFrame), toBox(game.screen()->availableGeometry()), board, inSight);
    return QRect(place.left, place.top, place.width(), place.height());
}
