// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescentWatch.h"

namespace game_core {

// Keeps a running tally of the current descent from the changes the session reports, and hands out
// a record when one of them carries an outcome. A board repaint starts the tally afresh, and only
// a new deal moves the place on, so retries share it. The outcome is tested before the help flags
// are raised.
std::optional<FinishedDescent> DescentWatch::observe(const GameSession &session,
                                                     const Change &change, Clock::time_point now)
{
    if (change.paint != BoardPaint::None) {
        if (change.paint == BoardPaint::NewPuzzle)
            ++m_deals;
        m_hints = 0;
        m_bestWay = false;
        m_method = false;
        m_started = now;
    }
    if (change.finished != Outcome::Undecided) {
        // The best way this very step brings out belongs to the next descent.
        const Puzzle &puzzle = session.currentPuzzle();
        return FinishedDescent{
            .level = session.level(),
            .code = session.puzzleCode(),
            .place = m_deals,
            .sum = puzzle.pathSum,
            .bestSum = puzzle.bestSum,
            .won = change.finished == Outcome::Won,
            .hintsAsked = m_hints,
            .bestWayShown = m_bestWay,
            .methodShown = m_method,
            .taken = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_started)};
    }
    // Taking a hint away sets hintChanged too, so it counts only while one is shown.
    if (change.hintChanged && session.hint())
        ++m_hints;
    if (session.bestWayShown() && session.canStep())
        m_bestWay = true;
    if (session.method() && session.canStep())
        m_method = true;
    return std::nullopt;
}

} // namespace game_core
