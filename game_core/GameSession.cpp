// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSession.h"

namespace game_core {

bool Change::Any() const
{
    return Paint != BoardPaint::None || Reached || LevelChanged || BestSumChanged ||
           PathSumChanged || ArrowsChanged || RestartOfferedChanged ||
           Finished != Outcome::Undecided || BlinkClock != ClockCommand::Keep ||
           RestartClock != ClockCommand::Keep;
}

Change &Change::operator+=(const Change &next)
{
    if (next.Paint != BoardPaint::None)
        Paint = next.Paint;
    if (next.Reached)
        Reached = next.Reached;
    LevelChanged |= next.LevelChanged;
    BestSumChanged |= next.BestSumChanged;
    PathSumChanged |= next.PathSumChanged;
    ArrowsChanged |= next.ArrowsChanged;
    RestartOfferedChanged |= next.RestartOfferedChanged;
    if (next.Finished != Outcome::Undecided)
        Finished = next.Finished;
    if (next.BlinkClock != ClockCommand::Keep)
        BlinkClock = next.BlinkClock;
    if (next.RestartClock != ClockCommand::Keep)
        RestartClock = next.RestartClock;
    return *this;
}

GameSession::GameSession() = default;

Change GameSession::NewGame()
{
    Change change = ShowArrowsAtStart();
    m_puzzle.NewPuzzle(m_level, Geometry().RowCount);
    m_phase = Phase::Descending;
    change.Paint = BoardPaint::NewPuzzle;
    change.BestSumChanged = true;
    change.PathSumChanged = true;
    return change;
}

Change GameSession::ChooseLevel(int level)
{
    if (!IsLevel(level) || level == m_level)
        return {};
    m_level = level;
    Change change;
    change.LevelChanged = true;
    change += NewGame();
    return change;
}

Change GameSession::RestartDescent()
{
    if (!m_puzzle.HasPuzzle())
        return {};
    Change change = ShowArrowsAtStart();
    m_puzzle.RestartDescent();
    m_phase = Phase::Descending;
    change.Paint = BoardPaint::Restart;
    change.PathSumChanged = true;
    return change;
}

Change GameSession::StepDown(Direction direction)
{
    if (!CanStep())
        return {};
    Change change;
    // The rules send the skier back to the summit: that comes first, so the
    // step counts from there instead of being undone a moment later.
    if (m_restartPending)
        change += RestartDescent();
    change += OfferRestart();
    const std::optional<Step> step = m_puzzle.StepDown(direction);
    if (!step)
        return change;
    change.Reached = step;
    change.PathSumChanged = true;
    if (step->BottomReached) {
        // The arrows stay where they are, blinking behind the outcome.
        m_phase = Phase::OutcomeShown;
        change.Finished = m_puzzle.DescentOutcome();
        return change;
    }
    const Point move = ArrowMove(Geometry(), direction);
    for (Point *arrow : {&m_arrows.Left, &m_arrows.Right}) {
        arrow->X += move.X;
        arrow->Y += move.Y;
    }
    change.ArrowsChanged = true;
    return change;
}

Change GameSession::OutcomeClosed()
{
    Change change = OfferRestart();
    m_phase = m_puzzle.HasPuzzle() ? Phase::RestartPending : Phase::NoPuzzle;
    m_arrows.Shown = false;
    m_restartPending = true;
    change.ArrowsChanged = true;
    change.BlinkClock = ClockCommand::Stop;
    change.RestartClock = ClockCommand::Start;
    return change;
}

Change GameSession::RulesClosed()
{
    // Reading the rules sends the skier back to the summit, a moment after
    // the board is seen again.
    if (!m_puzzle.HasPuzzle())
        return {};
    m_restartPending = true;
    Change change;
    change.RestartClock = ClockCommand::Start;
    return change;
}

Change GameSession::Quit()
{
    m_restartPending = false;
    Change change;
    change.BlinkClock = ClockCommand::Stop;
    change.RestartClock = ClockCommand::Stop;
    return change;
}

Change GameSession::BlinkDue()
{
    if (!m_arrows.Shown)
        return {};
    m_arrows.Pair = m_arrows.Pair == ArrowPair::Red ? ArrowPair::Blue : ArrowPair::Red;
    Change change;
    change.ArrowsChanged = true;
    return change;
}

Change GameSession::RestartDue()
{
    if (!m_restartPending)
        return {};
    return RestartDescent();
}

std::string GameSession::BestSumText() const
{
    return ValueText(m_puzzle.BestSum, Values());
}

std::string GameSession::PathSumText() const
{
    return ValueText(m_puzzle.PathSum, Values());
}

std::string GameSession::CellText(int j, int r) const
{
    return ValueText(m_puzzle.Cells[j][r], Values());
}

// The arrows back below the summit, red first and blinking from now on; any
// restart still pending would undo what follows.
Change GameSession::ShowArrowsAtStart()
{
    m_restartPending = false;
    m_arrows = {true, ArrowPair::Red, ArrowStart(Geometry(), Direction::Left),
                ArrowStart(Geometry(), Direction::Right)};
    Change change;
    change.ArrowsChanged = true;
    change.BlinkClock = ClockCommand::Start;
    change.RestartClock = ClockCommand::Stop;
    return change;
}

Change GameSession::OfferRestart()
{
    Change change;
    change.RestartOfferedChanged = !m_restartOffered;
    m_restartOffered = true;
    return change;
}

} // namespace game_core
