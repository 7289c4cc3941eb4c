// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "LevelTable.h"
#include "Method.h"
#include "Puzzle.h"
#include "PuzzleCode.h"

#include <cstdint>
#include <optional>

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
    bool shown = false;
    ArrowPair pair = ArrowPair::Red;
    Point left;
    Point right;
    friend constexpr bool operator==(const ArrowPlace &, const ArrowPlace &) = default;
};

// How much help is given for the skier's current place: none yet, the best
// sum still reachable through each of the two discs below him, then also
// which of the two leads to the larger one. Never more for one place.
enum class HintLevel { None, Sums, BetterDisc };

// Which of the two discs below the skier leads to the larger sum.
enum class BetterDisc { Left, Right, Both };

// The hint for the skier's current place. Each sum counts from the disc
// below down to the bottom row, that disc's own number included: what the
// player's sum would grow by, at best, by going that way.
struct Hint
{
    HintLevel level = HintLevel::None;
    Value fromLeft = 0;
    Value fromRight = 0;
    BetterDisc better = BetterDisc::Both;
    friend constexpr bool operator==(const Hint &, const Hint &) = default;
};

// Why a hint asked for gave nothing: the skier's place already has both
// hints, or no puzzle was dealt yet. Told, so that a key press is never met
// with silence.
enum class HintWithheld { No, BothGiven, NoPuzzleYet };

// What one operation changed: all a window needs to paint, and all a screen
// reader needs to say. The new values themselves are read from the session.
struct Change
{
    BoardPaint paint = BoardPaint::None;
    // The cell a step reached, painted red after any paint above.
    std::optional<Step> reached;
    bool levelChanged = false; // the board picture and the selector follow the level
    bool bestSumChanged = false;
    bool pathSumChanged = false;
    bool arrowsChanged = false;
    bool restartOfferedChanged = false;
    bool helpChanged = false;    // help turned on or off: say so, show or hide its button
    bool hintChanged = false;    // the hint shown for the skier's place, or none any more
    bool bestWayChanged = false; // the best way beside the player's, shown or taken away
    bool methodChanged = false;  // the method shown a step further, or taken away
    // A hint (or the method) asked for, and why none came.
    HintWithheld hintWithheld = HintWithheld::No;
    // Won or Lost when the descent has just reached the bottom row: the
    // outcome is to be shown now.
    Outcome finished = Outcome::Undecided;
    ClockCommand blinkClock = ClockCommand::Keep;
    ClockCommand restartClock = ClockCommand::Keep;

    // Whether anything at all changed.
    bool any() const;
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

    // From now on every deal is a fresh puzzle that teaches (see
    // TeachingDeal.h), drawn from seed on; by default the puzzles come in the
    // same sequence at every launch.
    void dealFreshPuzzles(std::uint32_t seed);
    // The puzzle of a code, dealt now at its level; fresh puzzles follow it.
    Change startWith(const PuzzleCode &code);
    bool dealsFreshPuzzles() const { return m_fresh; }
    // The code of the fresh puzzle dealt last; nothing with the fixed
    // sequence, or before the first deal.
    const std::optional<PuzzleCode> &puzzleCode() const { return m_code; }

    // The level asked for at start, before anything is dealt: the selector
    // shows it, and every deal is at it, a code's puzzle excepted. Kept, the
    // player cannot choose another one, as a teacher wants for a class.
    Change askLevel(int level, bool kept);
    // Whether the player may choose another level.
    bool levelKept() const { return m_levelKept; }

    // The player's commands.
    Change newGame();
    // A level chosen by the player; choosing the level in play, or any
    // while the level is kept, changes nothing.
    Change chooseLevel(int level);
    Change restartDescent();
    Change stepDown(Direction direction);
    Change outcomeClosed();
    Change rulesClosed();
    Change quit();
    // Help: off until turned on. While it is on, each hint asked for while
    // descending tells a little more about the skier's place, and a lost
    // descent is shown beside the best way. A hint that cannot be given
    // says why: both are given already, or there is no puzzle yet.
    Change setHelp(bool on);
    Change toggleHelp() { return setHelp(!m_helpOn); }
    Change askHint();
    // With help on, the method that finds the best sum, one step further
    // at each call (see Method), then taken away; at any moment after a
    // deal. A step, the player's restart, a deal and help turned off take
    // it away too.
    Change advanceMethod();

    // The clocks' ticks.
    Change blinkDue();
    Change restartDue();

    Phase currentPhase() const { return m_phase; }
    int level() const { return m_level; }
    const LevelRow &geometry() const { return LevelTable[static_cast<std::size_t>(m_level)]; }
    ValueKind values() const { return geometry().values; }
    const Puzzle &currentPuzzle() const { return m_puzzle; }
    // Where the arrows are shown; help may move them (see helpArrowShift).
    ArrowPlace arrows() const;

    // Whether each command does anything now.
    bool canStep() const { return m_phase == Phase::Descending; }
    // Which step reaches the disc at (column, row) now, if one does: only
    // the two discs the arrows point to, and only while the arrows are shown
    // and no restart is about to send the skier elsewhere first.
    std::optional<Direction> directionTo(int column, int row) const;
    // The step a press and release of the pointer choose, at these points of
    // the board: both on the same disc as drawn (or on the hint's tag it
    // wears), and that disc one a step reaches.
    std::optional<Direction> directionOfTap(Point pressed, Point released) const;
    // Offered from the first step on, for the rest of the run.
    bool restartOffered() const { return m_restartOffered; }
    // Whether the restart clock is to send the skier back to the summit.
    bool restartIsPending() const { return m_restartPending; }

    bool helpOn() const { return m_helpOn; }
    // The hint given for the skier's current place; nothing before one is asked for.
    std::optional<Hint> hint() const;
    // With help on, from a lost descent on: the best way beside it. It stays
    // through the restart and the next descent, for the child to follow,
    // until a step leaves it or another puzzle is dealt.
    std::optional<BestWay> bestWayShown() const;
    // The method as far as it is shown; nothing when it is not.
    const std::optional<Method> &method() const { return m_method; }

private:
    // A new puzzle at the level in play.
    Change dealAtThisLevel();
    // The skier back at the summit, the method left as it is.
    Change returnToSummit();
    Change showArrowsAtStart();
    Change offerRestart();
    // The disc drawn under p, or whose hint tag is under p.
    std::optional<Cell> discOrTagAt(Point p) const;
    // Help asked for that cannot give anything yet: nothing with help off,
    // and with no puzzle dealt, why; nothing to say when it can.
    std::optional<Change> helpWithheld() const;
    // Takes back any hint given for the place the skier leaves.
    Change forgetHint();
    // Takes back the best way, when there is one to follow.
    Change forgetBestWay();
    Change forgetMethod();

    Puzzle m_puzzle;
    bool m_fresh = false;
    std::optional<PuzzleCode> m_code;
    int m_level = 0;
    // The level asked for at start, which deals come back to after a code's
    // puzzle of another level, until the player chooses one.
    std::optional<int> m_levelAsked;
    bool m_levelKept = false;
    Phase m_phase = Phase::NoPuzzle;
    ArrowPlace m_arrows;
    bool m_restartOffered = false;
    bool m_restartPending = false;
    bool m_helpOn = false;
    HintLevel m_hintLevel = HintLevel::None;
    // Beside the last lost descent, as long as the child keeps to it; kept
    // with help off too, so that help turned on shows it.
    std::optional<BestWay> m_bestWay;
    std::optional<Method> m_method;
};

} // namespace game_core
