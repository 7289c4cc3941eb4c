// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "LevelTable.h"
#include "Puzzle.h"

#include <optional>
#include <string>

namespace game_core {

// Where a game stands.
enum class Phase {
    NoPuzzle,       // from start-up until the first deal
    Descending,     // the arrows blink below the skier; each step takes him down a row
    OutcomeShown,   // the bottom row is reached and the outcome is on screen
    RestartPending, // the outcome was closed; the skier goes back to the summit shortly
};

// The arrows come in two pairs of the same shapes, red and blue; one pair at
// a time is shown, and the clock swaps them so that they blink.
enum class ArrowPair { Red, Blue };

// What a clock should do after an operation. Start also starts a running
// clock afresh, so its next tick comes a whole interval later.
enum class ClockCommand { Keep, Start, Stop };

// How much of the board an operation painted anew, before any step it took.
enum class BoardPaint {
    None,
    NewPuzzle, // every disc wiped and numbered in black
    Restart,   // every cell and the marks between them wiped, numbers in black
};

// Where the arrows are, each at its top-left corner in window pixels.
struct ArrowPlace
{
    bool Shown = false;
    ArrowPair Pair = ArrowPair::Red;
    Point Left;
    Point Right;
    friend constexpr bool operator==(const ArrowPlace &, const ArrowPlace &) = default;
};

// What one operation changed: all a window needs to paint, and all a screen
// reader needs to say. The new values themselves are read from the session.
struct Change
{
    BoardPaint Paint = BoardPaint::None;
    // The cell a step reached, painted red after any Paint above.
    std::optional<Step> Reached;
    bool LevelChanged = false; // the board picture and the selector follow the level
    bool BestSumChanged = false;
    bool PathSumChanged = false;
    bool ArrowsChanged = false;
    bool RestartOfferedChanged = false;
    // Won or Lost when the descent has just reached the bottom row: the
    // outcome is to be shown now.
    Outcome Finished = Outcome::Undecided;
    ClockCommand BlinkClock = ClockCommand::Keep;
    ClockCommand RestartClock = ClockCommand::Keep;

    // Whether anything at all changed.
    bool Any() const;
    // This change followed by next.
    Change &operator+=(const Change &next);
};

// One run of the game: the puzzle, the level it is played at, the descent and
// the phase, and every rule of what the player's commands and the clocks do
// to them. Each operation returns what it changed; windows only show it.
class GameSession
{
public:
    // The blinking clock's and the delayed restart's intervals, in ms.
    static constexpr int BlinkInterval = 400;
    static constexpr int RestartDelay = 200;

    // Starts at the first level, with no puzzle dealt.
    GameSession();

    // The player's commands.
    Change NewGame();
    // A level chosen by the player; choosing the level in play changes nothing.
    Change ChooseLevel(int level);
    Change RestartDescent();
    Change StepDown(Direction direction);
    Change OutcomeClosed();
    Change RulesClosed();
    Change Quit();

    // The clocks' ticks.
    Change BlinkDue();
    Change RestartDue();

    Phase CurrentPhase() const { return m_phase; }
    int Level() const { return m_level; }
    const LevelRow &Geometry() const { return LevelTable[static_cast<std::size_t>(m_level)]; }
    ValueKind Values() const { return Geometry().Values; }
    const Puzzle &CurrentPuzzle() const { return m_puzzle; }
    const ArrowPlace &Arrows() const { return m_arrows; }

    // Whether each command does anything now.
    bool CanStep() const { return m_phase == Phase::Descending; }
    // Offered from the first step on, for the rest of the run.
    bool RestartOffered() const { return m_restartOffered; }
    // Whether the restart clock is to send the skier back to the summit.
    bool RestartIsPending() const { return m_restartPending; }

    // Sums and numbers as the screen writes them at the level in play.
    std::string BestSumText() const;
    std::string PathSumText() const;
    std::string CellText(int j, int r) const;

private:
    Change Deal();
    Change ShowArrowsAtStart();
    Change OfferRestart();

    Puzzle m_puzzle;
    int m_level = 0;
    Phase m_phase = Phase::NoPuzzle;
    ArrowPlace m_arrows;
    bool m_restartOffered = false;
    bool m_restartPending = false;
};

} // namespace game_core
