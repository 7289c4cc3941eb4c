// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include "Texts.h"

#include <initializer_list>
#include <string>
#include <string_view>

using game_core::BoardPaint;
using game_core::GameSession;

namespace {

// The phrase with %1, %2 … replaced by the values, in order.
std::string filled(std::string_view phrase, std::initializer_list<std::string> values)
{
    std::string out;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        // A percent sign that ends the phrase gets a null as its next character, so nothing past
        // the end is read.
        const char next = i + 1 < phrase.size() ? phrase[i + 1] : '\0';
        // A mark counts only if its digit has a value: with two values, %2 is replaced while %3
        // stays as written. Values go straight to the output, so a percent sign inside one is
        // never expanded.
        if (phrase[i] == '%' && next >= '1' && next < '1' + static_cast<int>(values.size())) {
            out += *(values.begin() + (next - '1'));
            ++i;
        } else {
            out += phrase[i];
        }
    }
    return out;
}

std::string joined(std::initializer_list<std::string> sentences)
{
    std::string out;
    for (const std::string &sentence : sentences) {
        // An empty sentence adds no space, so the sum stands alone when numbersBelow has nothing
        // to tell.
        if (sentence.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += sentence;
    }
    return out;
}

} // namespace

std::string Announcements::afterChange(const GameSession &session, const game_core::Change &change)
{
    // A step, even one that first sent the skier back to the summit, says
    // only where he went.
    if (change.Reached) {
        // A step that decides the outcome gives an empty string, without row or sum.
        if (change.Finished != game_core::Outcome::Undecided)
            return {};
        return joined({filled(Texts::ReachedOnRow,
                              {session.CellText(change.Reached->Column, change.Reached->Row),
                               std::to_string(change.Reached->Row)}),
                       skierSituation(session)});
    }
    if (change.Paint == BoardPaint::NewPuzzle) {
        return joined({filled(Texts::DealtAtLevel, {std::string(session.Geometry().SelectorText),
                                                    session.BestSumText()}),
                       numbersBelow(session)});
    }
    if (change.Paint == BoardPaint::Restart)
        return joined(
            {filled(Texts::BackAtSummit, {session.PathSumText()}), numbersBelow(session)});
    return {};
}

std::string Announcements::skierSituation(const GameSession &session)
{
    return joined({filled(Texts::SumSoFar, {session.PathSumText()}), numbersBelow(session)});
}

std::string Announcements::outcomeSums(const GameSession &session)
{
    return filled(Texts::OutcomeSums, {session.PathSumText(), session.BestSumText()});
}

std::string Announcements::numbersBelow(const GameSession &session)
{
    const game_core::Puzzle &puzzle = session.CurrentPuzzle();
    // On the last row nothing lies below. With 12 rows, PathRow 11 still reads row 12, and PathRow
    // 12 returns empty.
    if (!puzzle.HasPuzzle() || puzzle.PathRow >= puzzle.RowCount)
        return {};
    const int below = puzzle.PathRow + 1;
    // A step keeps the column or adds one: from column 2 of row 3, the choices are columns 2 and 3
    // of row 4.
    return filled(Texts::NumbersBelow, {session.CellText(puzzle.PathColumn, below),
                                        session.CellText(puzzle.PathColumn + 1, below)});
}
