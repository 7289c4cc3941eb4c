// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSession.h"
#include "QuitHold.h"

#include <QString>

// What a screen reader is to say at each moment of the game, in the
// language in play, built from the session alone: the sums and numbers are
// written as the screen writes them (with the language's decimal separator
// at a level of tenths), so speech says what a sighted child reads. It
// needs no window, so every sentence is tested without a screen reader.
class Announcements
{
public:
    // The one sentence to say after an operation: a deal (its level, the
    // best sum and the numbers below the summit), the skier back at the
    // summit, or a step (the number reached, its row and the situation).
    // Empty when there is nothing to say: the blinking says nothing, and the
    // last step is told with the outcome. Help turned on or off says so, and
    // a hint asked for says it, or why none came.
    static QString afterChange(const game_core::GameSession &session,
                               const game_core::Change &change)
    {
        return inParts(session, change).whole();
    }

    // That sentence in two parts: the words of help turned on or off, which
    // reading aloud says whole, never cut off by the rest.
    struct Parts
    {
        QString words;
        QString rest;
        QString whole() const;
    };
    static Parts inParts(const game_core::GameSession &session, const game_core::Change &change);

    // Where the descent stands, said with the skier's disc: the sum so far
    // and the two numbers he can go to next (none on the bottom row).
    static QString skierSituation(const game_core::GameSession &session);

    // Said with the outcome of a descent: the child's sum and the best one.
    static QString outcomeSums(const game_core::GameSession &session);
    // All that is said under the outcome's message: the sums, then the best
    // way when one is shown.
    static QString outcomeDetail(const game_core::GameSession &session);

    // The words said as help is turned on or off.
    static QString helpSwitched(const game_core::GameSession &session);

    // The code of the puzzle on the board, one character at a time; empty
    // when it has none.
    static QString puzzleCode(const game_core::GameSession &session);

    // The hint given for the skier's place: the best sums through the two
    // discs below him, then which of them leads further; empty with none.
    static QString hint(const game_core::GameSession &session);

    // Why a hint asked for gave nothing: both are given for this place, or
    // no puzzle is dealt yet (and what to do first); empty when one came.
    static QString hintWithheld(const game_core::Change &change);

    // After a lost descent with help on: the best way's numbers from the top,
    // its sum, and the first row where the player's descent left it; empty
    // when no best way is shown, or once the descent it is shown beside is
    // no longer the lost one (the rings stay for the child to follow).
    static QString bestWay(const game_core::GameSession &session);

    // The method as far as the last press took it: the rule with the
    // bottom row's totals (the first press), one more row and its totals from
    // left to right, the best sum found at the top, or the way traced along
    // the larger totals; that the totals went, once they have.
    static QString method(const game_core::GameSession &session);
    // The rule each total follows, as shown on the game at the first press.
    static QString methodRule();

    // The numbers below the skier: "En bas à gauche 3, à droite 5."; empty
    // on the bottom row or with no puzzle.
    static QString numbersBelow(const game_core::GameSession &session);

    // The outcome of a descent as it is heard: the message, then the sums.
    static QString outcome(const game_core::GameSession &session, game_core::Outcome outcome);

    // The level selector as a screen reader names it: its label and the
    // level it shows, which readers leave out of a selector's name.
    static QString levelShown(const game_core::GameSession &session);

    // Where the skier stands, as the board in play describes itself.
    static QString board(const game_core::GameSession &session);

    // A disc of the board: its place, whether the descent went through it
    // or can go there, and with the skier on it the whole situation.
    static QString disc(const game_core::GameSession &session, int j, int r);

    // Asked to say it again: the last sentence, the puzzle's code if it has
    // one, then where the skier stands.
    static QString again(const QString &last, const game_core::GameSession &session);

    // In a classroom, as QUITTER or its keys are held (how to go on), or
    // let go too soon or the window closed (who may quit, and how); empty
    // for the rest.
    static QString quitHold(game_core::QuitHold::Event event);

private:
    // The deal, the return to the summit or the step an operation made.
    static QString aboutTheDescent(const game_core::GameSession &session,
                                   const game_core::Change &change);
};
