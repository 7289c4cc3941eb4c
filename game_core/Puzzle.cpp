// SPDX-License-Identifier: GPL-3.0-or-later
#include "Puzzle.h"

namespace game_core {

void Puzzle::beginNewPuzzle(int rows)
{
    assert(rows >= 0 && rows <= MaxRowCount);
    rowCount = rows;
    wholeBase = random.drawBelow(8) + 1;
    cells[0][0] = 0;
    best[0][0] = 0;
}

void Puzzle::drawCell(int j, int r, int level)
{
    const Value value = valuesOf(level) == ValueKind::Tenths ? random.drawBelow(15) + 10 * wholeBase
                                                             : random.drawBelow(9) + 1;
    cells[j][r] = value;
    Value bestAbove = 0;
    if (j == 0)
        bestAbove = best[0][r - 1];
    else if (j == r)
        bestAbove = best[r - 1][r - 1];
    else
        bestAbove = max(best[j - 1][r - 1], best[j][r - 1]);
    best[j][r] = value + bestAbove;
}

void Puzzle::finishNewPuzzle()
{
    bestSum = 0;
    for (int j = 0; j <= rowCount; ++j)
        bestSum = max(bestSum, best[j][rowCount]);
    // The same rule as best, from the bottom row up: a number plus the
    // larger of the two best sums below it.
    for (int j = 0; j <= rowCount; ++j)
        bestBelow[j][rowCount] = cells[j][rowCount];
    for (int r = rowCount - 1; r >= 0; --r) {
        for (int j = 0; j <= r; ++j)
            bestBelow[j][r] = cells[j][r] + max(bestBelow[j][r + 1], bestBelow[j + 1][r + 1]);
    }
    restartDescent();
}

void Puzzle::restartDescent()
{
    pathColumn = 0;
    pathRow = 0;
    pathSum = 0;
    pathColumns[0] = 0;
}

std::optional<Step> Puzzle::stepDown(Direction direction)
{
    if (pathRow >= rowCount)
        return std::nullopt;
    ++pathRow;
    if (direction == Direction::Right)
        ++pathColumn;
    pathColumns[pathRow] = pathColumn;
    const Value reached = cells[pathColumn][pathRow];
    pathSum += reached;
    return Step{pathColumn, pathRow, reached, finished()};
}

Outcome Puzzle::descentOutcome() const
{
    if (!finished())
        return Outcome::Undecided;
    return pathSum == bestSum ? Outcome::Won : Outcome::Lost;
}

bool Puzzle::onABestWay(int r) const
{
    Value sum = 0;
    for (int row = 1; row <= r; ++row)
        sum += cells[pathColumns[row]][row];
    const int j = pathColumns[r];
    return sum + bestBelow[j][r] - cells[j][r] == bestSum;
}

BestWay Puzzle::bestWayBeside() const
{
    BestWay way;
    // The summit always leads to the best sum; so does every row of the
    // descent down to the last one that still does.
    int r = 0;
    while (r < pathRow && onABestWay(r + 1)) {
        way.columns[r + 1] = pathColumns[r + 1];
        ++r;
    }
    if (r < pathRow)
        way.partedRow = r + 1;
    // On from there along the best sums below, to the left where both lead to it.
    for (; r < rowCount; ++r) {
        const int j = way.columns[r];
        way.columns[r + 1] = bestBelow[j][r + 1] >= bestBelow[j + 1][r + 1] ? j : j + 1;
    }
    return way;
}

} // namespace game_core
