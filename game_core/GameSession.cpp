// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"

#include "TeachingDeal.h"

namespace game_core {

// Runs the game as a set of rules over one puzzle: commands and clock ticks alter the phase,
// arrows and help state, and return a Change telling what to repaint and which clocks to start or
// stop. Larger operations are built from smaller ones, their changes merged in the order they
// happened. A pending restart is carried out before a step or a hint, so both count from the
// summit. The hint, the method and the best way are separate state, each forgotten at its own
// moments.
bool Change::any() const
{
    return paint != BoardPaint::None || reached || levelChanged || bestSumChanged ||
           pathSumChanged || arrowsChanged || restartOfferedChanged || helpChanged || hintChanged ||
           bestWayChanged || methodChanged || hintWithheld != HintWithheld::No ||
           finished != Outcome::Undecided || blinkClock != ClockCommand::Keep ||
           restartClock != ClockCommand::Keep;
}

Change &Change::operator+=(const Change &next)
{
    // Flags add up, but a value such as paint or a clock command is replaced only when next has
    // something to say: Start followed by Keep stays Start, Start followed by Stop becomes Stop.
    // The order of merging therefore matters.
    if (next.paint != BoardPaint::None)
        paint = next.paint;
    if (next.reached)
        reached = next.reached;
    levelChanged |= next.levelChanged;
    bestSumChanged |= next.bestSumChanged;
    pathSumChanged |= next.pathSumChanged;
    arrowsChanged |= next.arrowsChanged;
    restartOfferedChanged |= next.restartOfferedChanged;
    helpChanged |= next.helpChanged;
    hintChanged |= next.hintChanged;
    bestWayChanged |= next.bestWayChanged;
    methodChanged |= next.methodChanged;
    if (next.hintWithheld != HintWithheld::No)
        hintWithheld = next.hintWithheld;
    if (next.finished != Outcome::Undecided)
        finished = next.finished;
    if (next.blinkClock != ClockCommand::Keep)
        blinkClock = next.blinkClock;
    if (next.restartClock != ClockCommand::Keep)
        restartClock = next.restartClock;
    return *this;
}

GameSession::GameSession() = default;

void GameSession::dealFreshPuzzles(std::uint32_t seed)
{
    m_fresh = true;
    // The puzzle on the board and its code stay as they are; the seed takes effect at the next
    // deal.
    m_puzzle.random.seed = seed;
}

Change GameSession::startWith(const PuzzleCode &code)
{
    // geometry() indexes the level table with m_level unchecked, so a bad level is refused here,
    // before the seed or anything else is touched.
    if (!isLevel(code.level))
        return {};
    dealFreshPuzzles(code.seed);
    Change change;
    if (code.level != m_level) {
        // m_levelAsked is left alone: with level 0 asked for and a code of level 2, this deal is
        // at 2 and the next newGame() goes back to 0.
        m_level = code.level;
        change.levelChanged = true;
    }
    change += dealAtThisLevel();
    return change;
}

Change GameSession::askLevel(int level, bool kept)
{
    if (!isLevel(level))
        return {};
    m_levelAsked = level;
    m_levelKept = kept;
    Change change;
    change.levelChanged = level != m_level;
    m_level = level;
    return change;
}

Change GameSession::newGame()
{
    Change change;
    if (m_levelAsked && *m_levelAsked != m_level) {
        m_level = *m_levelAsked;
        change.levelChanged = true;
    }
    change += dealAtThisLevel();
    return change;
}

Change GameSession::dealAtThisLevel()
{
    // m_level must already be the level to deal, because the arrows' starting places come from its
    // geometry.
    Change change = showArrowsAtStart();
    change += forgetHint();
    change += forgetBestWay();
    change += forgetMethod();
    if (m_fresh) {
        // Noted before the deal draws from the seed, so the code holds the seed this puzzle starts
        // from. After startWith() it equals the code given.
        m_code = PuzzleCode{m_level, m_puzzle.random.seed};
        dealTeachingPuzzle(m_puzzle, m_level, geometry().rowCount);
    } else {
        m_puzzle.newPuzzle(m_level, geometry().rowCount);
    }
    m_phase = Phase::Descending;
    change.paint = BoardPaint::NewPuzzle;
    change.bestSumChanged = true;
    change.pathSumChanged = true;
    return change;
}

Change GameSession::chooseLevel(int level)
{
    if (m_levelKept || !isLevel(level) || level == m_level)
        return {};
    // Without this, newGame() below would go straight back to the level asked for at start.
    m_levelAsked.reset();
    m_level = level;
    Change change;
    change.levelChanged = true;
    change += newGame();
    return change;
}

Change GameSession::restartDescent()
{
    Change change = returnToSummit();
    // Once a puzzle is dealt the return always reports a repaint, so an empty change means there
    // was none to restart.
    if (change.any())
        change += forgetMethod();
    return change;
}

Change GameSession::returnToSummit()
{
    if (!m_puzzle.hasPuzzle())
        return {};
    Change change = showArrowsAtStart();
    change += forgetHint();
    m_puzzle.restartDescent();
    m_phase = Phase::Descending;
    change.paint = BoardPaint::Restart;
    change.pathSumChanged = true;
    return change;
}

Change GameSession::stepDown(Direction direction)
{
    if (!canStep())
        return {};
    // A restart can be pending here only after the rules were closed: closing an outcome moves the
    // phase to RestartPending, which canStep() has already refused.
    Change change;
    // The rules send the skier back to the summit: that comes first, so the
    // step counts from there instead of being undone a moment later.
    if (m_restartPending)
        change += returnToSummit();
    change += offerRestart();
    const std::optional<Step> step = m_puzzle.stepDown(direction);
    // A refused step still reports the return to the summit and the restart offer made above.
    if (!step)
        return change;
    change.reached = step;
    change.pathSumChanged = true;
    // hint() reads the discs below the skier's present place, so a level kept past the step would
    // give a hint nobody asked for, and at the bottom row would look below the board.
    change += forgetHint();
    change += forgetMethod();
    // The way holds one column for each row. If it has column 2 at row 3 and the step reaches
    // column 3 there, the child has left it.
    if (m_bestWay && m_bestWay->columns[static_cast<std::size_t>(step->row)] != step->column)
        change += forgetBestWay();
    if (step->bottomReached) {
        // The arrows stay where they are, blinking behind the outcome.
        m_phase = Phase::OutcomeShown;
        change.finished = m_puzzle.descentOutcome();
        if (change.finished == Outcome::Lost) {
            m_bestWay = m_puzzle.bestWayBeside();
            // With help off the way is stored but not reported; setHelp() reports it once help is
            // turned on.
            change.bestWayChanged = bestWayShown().has_value();
        }
        return change;
    }
    const Point move = arrowMove(geometry(), direction);
    for (Point *arrow : {&m_arrows.left, &m_arrows.right}) {
        arrow->x += move.x;
        arrow->y += move.y;
    }
    change.arrowsChanged = true;
    return change;
}

ArrowPlace GameSession::arrows() const
{
    if (!m_helpOn)
        return m_arrows;
    // m_arrows keeps the places without help's shift, which is added to a copy, so turning help on
    // and off never makes the shifts pile up.
    ArrowPlace place = m_arrows;
    const Point left = helpArrowShift(geometry(), Direction::Left);
    const Point right = helpArrowShift(geometry(), Direction::Right);
    place.left = {place.left.x + left.x, place.left.y + left.y};
    place.right = {place.right.x + right.x, place.right.y + right.y};
    return place;
}

std::optional<Direction> GameSession::directionTo(int column, int row) const
{
    if (!canStep() || !m_arrows.shown || m_restartPending)
        return std::nullopt;
    if (row != m_puzzle.pathRow + 1 || row > m_puzzle.rowCount)
        return std::nullopt;
    // The left step keeps the column and the right one adds 1: from column 2 at row 3, the discs
    // in reach are columns 2 and 3 at row 4.
    if (column == m_puzzle.pathColumn)
        return Direction::Left;
    if (column == m_puzzle.pathColumn + 1)
        return Direction::Right;
    return std::nullopt;
}

std::optional<Cell> GameSession::discOrTagAt(Point p) const
{
    // A disc under the point wins over a tag that covers the same spot.
    if (const std::optional<Cell> disc = discAt(geometry(), m_puzzle.rowCount, p))
        return disc;
    // A hint's tags hang on the two discs below the skier and answer for them.
    if (m_hintLevel == HintLevel::None)
        return std::nullopt;
    const int below = m_puzzle.pathRow + 1;
    for (int j = m_puzzle.pathColumn; j <= m_puzzle.pathColumn + 1; ++j) {
        if (hintTagBox(geometry(), j, below).contains(p))
            return Cell{j, below};
    }
    return std::nullopt;
}

std::optional<Direction> GameSession::directionOfTap(Point pressed, Point released) const
{
    const std::optional<Cell> disc = discOrTagAt(pressed);
    // Cells are compared, not points, so a press on a tag and a release on the disc wearing it
    // still make one tap, while sliding off to another disc cancels it.
    if (!disc || discOrTagAt(released) != disc)
        return std::nullopt;
    return directionTo(disc->column, disc->row);
}

Change GameSession::outcomeClosed()
{
    Change change = offerRestart();
    m_phase = m_puzzle.hasPuzzle() ? Phase::RestartPending : Phase::NoPuzzle;
    // Until the return to the summit shows the arrows again, blink ticks do nothing.
    m_arrows.shown = false;
    m_restartPending = true;
    change.arrowsChanged = true;
    change.blinkClock = ClockCommand::Stop;
    change.restartClock = ClockCommand::Start;
    return change;
}

Change GameSession::rulesClosed()
{
    // Reading the rules sends the skier back to the summit, a moment after
    // the board is seen again.
    if (!m_puzzle.hasPuzzle())
        return {};
    // The phase is not changed, so a descent in progress still takes steps and hints during the
    // delay; either one makes the return itself and stops the restart clock.
    m_restartPending = true;
    Change change;
    change.restartClock = ClockCommand::Start;
    return change;
}

Change GameSession::quit()
{
    // A restart tick that still arrives afterwards then does nothing.
    m_restartPending = false;
    Change change;
    change.blinkClock = ClockCommand::Stop;
    change.restartClock = ClockCommand::Stop;
    return change;
}

Change GameSession::setHelp(bool on)
{
    if (on == m_helpOn)
        return {};
    // Whether the way is shown depends on m_helpOn, so it is read before the switch and compared
    // with the answer after it.
    const bool wayShown = bestWayShown().has_value();
    m_helpOn = on;
    Change change;
    change.helpChanged = true;
    // Help shifts the arrows, so if they are shown they have to be drawn again.
    change.arrowsChanged = m_arrows.shown;
    if (!on) {
        change += forgetHint();
        change += forgetMethod();
    }
    change.bestWayChanged = wayShown != bestWayShown().has_value();
    return change;
}

std::optional<Change> GameSession::helpWithheld() const
{
    // An empty Change means stay silent, one with a reason means say why, and nullopt means the
    // caller may go on.
    if (!m_helpOn)
        return Change{};
    if (m_puzzle.hasPuzzle())
        return std::nullopt;
    Change change;
    change.hintWithheld = HintWithheld::NoPuzzleYet;
    return change;
}

Change GameSession::askHint()
{
    if (const std::optional<Change> withheld = helpWithheld())
        return *withheld;
    Change change;
    if (!canStep())
        return {};
    // As with a step: the skier goes back to the summit first, and the hint
    // is about where he then stands.
    if (m_restartPending)
        change += returnToSummit();
    // The first request gives the sums, the second adds the better disc, and a third for the same
    // place is withheld. A return to the summit just above has cleared the level, so the count
    // then begins again.
    if (m_hintLevel == HintLevel::BetterDisc) {
        change.hintWithheld = HintWithheld::BothGiven;
        return change;
    }
    m_hintLevel = m_hintLevel == HintLevel::None ? HintLevel::Sums : HintLevel::BetterDisc;
    change.hintChanged = true;
    return change;
}

std::optional<Hint> GameSession::hint() const
{
    if (m_hintLevel == HintLevel::None)
        return std::nullopt;
    const int below = m_puzzle.pathRow + 1;
    const Value left = m_puzzle.bestBelow[m_puzzle.pathColumn][below];
    const Value right = m_puzzle.bestBelow[m_puzzle.pathColumn + 1][below];
    const BetterDisc better = left == right  ? BetterDisc::Both
                              : left > right ? BetterDisc::Left
                                             : BetterDisc::Right;
    // The better disc is filled in even at level Sums, so a caller must look at the level before
    // revealing it. Sums of 27 and 31 give Right, equal sums give Both.
    return Hint{m_hintLevel, left, right, better};
}

Change GameSession::advanceMethod()
{
    if (const std::optional<Change> withheld = helpWithheld())
        return *withheld;
    Change change;
    // The first call only sets the method up from the current puzzle. Later calls advance it, and
    // the call that finds no further step takes it away, so the one after that starts over.
    if (!m_method)
        m_method.emplace(m_puzzle);
    else if (!m_method->advance())
        m_method.reset();
    change.methodChanged = true;
    return change;
}

std::optional<BestWay> GameSession::bestWayShown() const
{
    if (!m_helpOn)
        return std::nullopt;
    return m_bestWay;
}

Change GameSession::blinkDue()
{
    if (!m_arrows.shown)
        return {};
    m_arrows.pair = m_arrows.pair == ArrowPair::Red ? ArrowPair::Blue : ArrowPair::Red;
    Change change;
    change.arrowsChanged = true;
    return change;
}

Change GameSession::restartDue()
{
    // The skier's return after an outcome or the rules is the game's, not
    // the child's: a method being shown stays.
    if (!m_restartPending)
        return {};
    // The return also clears the pending flag, so a second tick is ignored.
    return returnToSummit();
}

// The arrows back below the summit, red first and blinking from now on; any
// restart still pending would undo what follows.
Change GameSession::showArrowsAtStart()
{
    m_restartPending = false;
    m_arrows = {true, ArrowPair::Red, arrowStart(geometry(), Direction::Left),
                arrowStart(geometry(), Direction::Right)};
    Change change;
    change.arrowsChanged = true;
    change.blinkClock = ClockCommand::Start;
    change.restartClock = ClockCommand::Stop;
    return change;
}

Change GameSession::offerRestart()
{
    Change change;
    // Read before the flag is set, so only the first call in a run reports a change.
    change.restartOfferedChanged = !m_restartOffered;
    m_restartOffered = true;
    return change;
}

Change GameSession::forgetBestWay()
{
    Change change;
    // Asked before the reset. A way hidden because help is off is dropped without a report, as
    // nothing on the board changes.
    change.bestWayChanged = bestWayShown().has_value();
    m_bestWay.reset();
    return change;
}

Change GameSession::forgetMethod()
{
    Change change;
    change.methodChanged = m_method.has_value();
    m_method.reset();
    return change;
}

Change GameSession::forgetHint()
{
    Change change;
    change.hintChanged = m_hintLevel != HintLevel::None;
    m_hintLevel = HintLevel::None;
    return change;
}

} // namespace game_core
