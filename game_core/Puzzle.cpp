// SPDX-License-Identifier: GPL-3.0-or-later
#include "Puzzle.h"

namespace game_core {

void Puzzle::BeginNewPuzzle(int rowCount)
{
    assert(rowCount >= 0 && rowCount <= MaxRowCount);
    RowCount = rowCount;
    WholeBase = Random.DrawBelow(8) + 1;
    Cells[0][0] = 0;
    Best[0][0] = 0;
}

void Puzzle::DrawCell(int j, int r, int level)
{
    const Value value = ValuesOf(level) == ValueKind::Tenths ? Random.DrawBelow(15) + 10 * WholeBase
                                                             : Random.DrawBelow(9) + 1;
    Cells[j][r] = value;
    Value bestAbove = 0;
    if (j == 0)
        bestAbove = Best[0][r - 1];
    else if (j == r)
        bestAbove = Best[r - 1][r - 1];
    else
        bestAbove = Max(Best[j - 1][r - 1], Best[j][r - 1]);
    Best[j][r] = value + bestAbove;
}

void Puzzle::FinishNewPuzzle()
{
    BestSum = 0;
    for (int j = 0; j <= RowCount; ++j)
        BestSum = Max(BestSum, Best[j][RowCount]);
    RestartDescent();
}

void Puzzle::RestartDescent()
{
    PathColumn = 0;
    PathRow = 0;
    PathSum = 0;
    PathColumns[0] = 0;
}

std::optional<Step> Puzzle::StepDown(Direction direction)
{
    if (PathRow >= RowCount)
        return std::nullopt;
    ++PathRow;
    if (direction == Direction::Right)
        ++PathColumn;
    PathColumns[PathRow] = PathColumn;
    const Value reached = Cells[PathColumn][PathRow];
    PathSum += reached;
    return Step{PathColumn, PathRow, reached, Finished()};
}

Outcome Puzzle::DescentOutcome() const
{
    if (!Finished())
        return Outcome::Undecided;
    return PathSum == BestSum ? Outcome::Won : Outcome::Lost;
}

std::string ValueText(Value value, ValueKind kind)
{
    if (kind == ValueKind::Whole)
        return std::to_string(value);
    const Value whole = value / 10;
    const Value tenth = value % 10;
    if (tenth == 0)
        return std::to_string(whole);
    return std::to_string(whole) + ',' + std::to_string(tenth);
}

} // namespace game_core
