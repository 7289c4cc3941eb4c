// SPDX-License-Identifier: GPL-3.0-or-later
#include "Method.h"

namespace game_core {

Method::Method(const Puzzle &puzzle)
    : m_totals(puzzle.bestBelow)
    , m_rowCount(puzzle.rowCount)
{
    // The summit carries no number: its total is the larger one of row 1.
    m_way[0] = 0;
    for (int r = 1; r <= m_rowCount; ++r) {
        const int left = m_way[r - 1];
        m_way[r] = m_totals[left + 1][r] > m_totals[left][r] ? left + 1 : left;
    }
}

bool Method::advance()
{
    switch (m_stage) {
    case Stage::Rows:
        if (m_rowsShown < m_rowCount)
            ++m_rowsShown;
        else
            m_stage = Stage::Found;
        return true;
    case Stage::Found:
        m_stage = Stage::Traced;
        return true;
    case Stage::Traced:
        break;
    }
    return false;
}

} // namespace game_core
