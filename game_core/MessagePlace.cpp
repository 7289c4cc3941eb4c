// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessagePlace.h"

#include "GameSession.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

namespace game_core {

namespace {

using Span = std::pair<int, int>;

std::int64_t overlapArea(const Box &a, const Box &b)
{
    const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    if (width <= 0 || height <= 0)
        return 0;
    return std::int64_t{width} * height;
}

Box grown(const Box &box)
{
    return {box.left - MessageGap, box.top - MessageGap, box.right + MessageGap,
            box.bottom + MessageGap};
}

// The places a window of this length may take along one axis: where it
// already is, against either end of the screen, and wherever one of its
// edges meets an edge of the board or of a box in sight. What it covers
// changes evenly between two such places, so it is least at one of them.
// Each is kept on the screen.
std::vector<int> places(int usual, int length, Span screen, const std::vector<Span> &spans)
{
    std::vector<int> found{usual, screen.first, screen.second - length};
    for (const auto &[start, end] : spans) {
        for (int edge : {start, end}) {
            found.push_back(edge);
            found.push_back(edge - length);
        }
    }
    const int last = std::max(screen.first, screen.second - length);
    for (int &place : found)
        place = std::clamp(place, screen.first, last);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace

std::vector<Cell> discsInSight(const GameSession &session)
{
    std::vector<Cell> discs;
    if (!session.helpOn())
        return discs;
    const Puzzle &puzzle = session.currentPuzzle();
    for (int r = 1; r <= puzzle.pathRow && r <= puzzle.rowCount; ++r)
        discs.push_back({puzzle.pathColumns[static_cast<std::size_t>(r)], r});
    if (const std::optional<BestWay> way = session.bestWayShown()) {
        for (int r = 1; r <= puzzle.rowCount; ++r) {
            const Cell disc{way->columns[static_cast<std::size_t>(r)], r};
            if (!puzzle.onDescent(disc.column, disc.row))
                discs.push_back(disc);
        }
    }
    return discs;
}

Box messagePlace(const Box &usual, const Box &screen, const Box &board,
                 std::span<const Box> inSight)
{
    const Box clearOfBoard = grown(board);
    std::vector<Box> clear;
    std::vector<Span> across{{clearOfBoard.left, clearOfBoard.right}};
    std::vector<Span> down{{clearOfBoard.top, clearOfBoard.bottom}};
    for (const Box &box : inSight) {
        clear.push_back(grown(box));
        across.emplace_back(clear.back().left, clear.back().right);
        down.emplace_back(clear.back().top, clear.back().bottom);
    }
    const int width = usual.width();
    const int height = usual.height();
    const std::vector<int> lefts = places(usual.left, width, {screen.left, screen.right}, across);
    const std::vector<int> tops = places(usual.top, height, {screen.top, screen.bottom}, down);

    // Compared in this order: what it hides of the discs in sight, of the
    // board, and how far it went.
    using Cost = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
    constexpr std::int64_t Worst = std::numeric_limits<std::int64_t>::max();
    Box best = usual;
    Cost bestCost{Worst, Worst, Worst};
    for (int top : tops) {
        for (int left : lefts) {
            const Box place{left, top, left + width, top + height};
            std::int64_t hidden = 0;
            for (const Box &box : clear)
                hidden += overlapArea(place, box);
            const std::int64_t dx = left - usual.left;
            const std::int64_t dy = top - usual.top;
            const Cost cost{hidden, overlapArea(place, clearOfBoard), dx * dx + dy * dy};
            if (cost < bestCost) {
                bestCost = cost;
                best = place;
            }
        }
    }
    return best;
}

} // namespace game_core
