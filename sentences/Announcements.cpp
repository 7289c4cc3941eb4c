// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"

#include "Numbers.h"
#include "Texts.h"

#include <QLocale>
#include <QStringList>

using game_core::BoardPaint;
using game_core::GameSession;

namespace {

// One utterance: the sentences that have something to say, joined by a space.
QString joined(const QStringList &sentences)
{
    // The copy is needed because the list comes in const. Empty sentences are taken out before the
    // join, or they would leave doubled or stray spaces; when all are empty the result is empty
    // too, which means there is nothing to say.
    QStringList spoken = sentences;
    spoken.removeAll(QString());
    return spoken.join(QLatin1Char(' '));
}

// Numbers said one after the other. Where the numbers themselves have a
// decimal comma, a comma between them would make one number of two: a
// semicolon keeps them apart.
QString listed(const QStringList &numbers, const GameSession &session)
{
    // Both conditions are needed: whole numbers have no decimal part, so they keep the plain comma
    // in any language. With tenths and a decimal comma, 1.5 and 2.3 are said as "1,5; 2,3" and not
    // "1,5, 2,3".
    const bool commaInNumbers = session.values() == game_core::ValueKind::Tenths &&
                                QLocale().decimalPoint() == QLatin1String(",");
    return numbers.join(commaInNumbers ? QStringLiteral("; ") : QStringLiteral(", "));
}

} // namespace

QString Announcements::Parts::whole() const
{
    // The help words come first; if either part is empty, the other stands alone without a space.
    return joined({words, rest});
}

Announcements::Parts Announcements::inParts(const GameSession &session,
                                            const game_core::Change &change)
{
    // Only the help words go in the first part. The rest is gathered in the order it is heard: the
    // method, the descent, the hint, then why no hint came.
    Parts parts;
    if (change.helpChanged)
        parts.words = helpSwitched(session);
    QStringList sentences;
    if (change.methodChanged)
        sentences << method(session);
    // Asked for without a test, as is hintWithheld() below: both return an empty string when the
    // change does not concern them, and joined() drops it.
    sentences << aboutTheDescent(session, change);
    if (change.hintChanged)
        sentences << hint(session);
    sentences << hintWithheld(change);
    parts.rest = joined(sentences);
    return parts;
}

QString Announcements::aboutTheDescent(const GameSession &session, const game_core::Change &change)
{
    // A step, even one that first sent the skier back to the summit, says
    // only where he went.
    if (change.reached) {
        if (change.finished != game_core::Outcome::Undecided)
            return {};
        // Reached only while the descent goes on, so the row and sum said here are never those of
        // the final step.
        const game_core::Step &step = *change.reached;
        return joined({Texts::translated(Texts::ReachedOnRow)
                           .arg(Numbers::cell(session, step.column, step.row))
                           .arg(step.row),
                       skierSituation(session)});
    }
    // The level name and the best sum go into the text in a single arg() call, so neither inserted
    // string is searched for place markers.
    if (change.paint == BoardPaint::NewPuzzle)
        return joined({Texts::translated(Texts::DealtAtLevel)
                           .arg(Texts::levelName(session.level()), Numbers::bestSum(session)),
                       numbersBelow(session)});
    if (change.paint == BoardPaint::Restart)
        return joined({Texts::translated(Texts::BackAtSummit).arg(Numbers::pathSum(session)),
                       numbersBelow(session)});
    // Any other kind of repaint is silent.
    return {};
}

QString Announcements::skierSituation(const GameSession &session)
{
    return joined(
        {Texts::translated(Texts::SumSoFar).arg(Numbers::pathSum(session)), numbersBelow(session)});
}

QString Announcements::outcomeSums(const GameSession &session)
{
    return Texts::translated(Texts::OutcomeSums)
        .arg(Numbers::pathSum(session), Numbers::bestSum(session));
}

QString Announcements::outcomeDetail(const GameSession &session)
{
    return joined({outcomeSums(session), bestWay(session)});
}

QString Announcements::helpSwitched(const GameSession &session)
{
    return Texts::translated(session.helpOn() ? Texts::HelpOn : Texts::HelpOff);
}

QString Announcements::hint(const GameSession &session)
{
    // With no hint the function ends here, before any disc below the skier is looked up.
    const std::optional<game_core::Hint> hint = session.hint();
    if (!hint)
        return {};
    const game_core::Puzzle &puzzle = session.currentPuzzle();
    // The two discs below column j are columns j and j + 1 of the next row. From column 1 of row
    // 2, the left one is column 1 of row 3 and the right one column 2 of row 3.
    const int below = puzzle.pathRow + 1;
    const QString left = Numbers::cell(session, puzzle.pathColumn, below);
    const QString right = Numbers::cell(session, puzzle.pathColumn + 1, below);
    const auto written = [&session](game_core::Value value) {
        return Numbers::written(value, session.values());
    };
    // At this level both sums are told and the child compares them; at the other level the switch
    // below names the better disc.
    if (hint->level == game_core::HintLevel::Sums)
        return Texts::translated(Texts::HintSums)
            .arg(left, written(hint->fromLeft), right, written(hint->fromRight));
    // There is no default case, so a compiler can warn when a value is added to the enumeration
    // and not handled here.
    switch (hint->better) {
    case game_core::BetterDisc::Left:
        return Texts::translated(Texts::HintLeftIsBetter).arg(left);
    case game_core::BetterDisc::Right:
        return Texts::translated(Texts::HintRightIsBetter).arg(right);
    case game_core::BetterDisc::Both:
        break;
    }
    // When neither disc is better, one sum speaks for both, and the left one is used.
    return Texts::translated(Texts::HintBothAreAsGood).arg(written(hint->fromLeft));
}

QString Announcements::hintWithheld(const game_core::Change &change)
{
    switch (change.hintWithheld) {
    case game_core::HintWithheld::BothGiven:
        return Texts::translated(Texts::HintsAllGiven);
    case game_core::HintWithheld::NoPuzzleYet:
        return Texts::translated(Texts::DealFirst);
    case game_core::HintWithheld::No:
        break;
    }
    return {};
}

QString Announcements::bestWay(const GameSession &session)
{
    const std::optional<game_core::BestWay> way = session.bestWayShown();
    // Having a way to show is not enough: the descent now on the board must be the lost one, or
    // the row where the two parted would be told about another descent.
    const game_core::Puzzle &puzzle = session.currentPuzzle();
    if (!way || puzzle.descentOutcome() != game_core::Outcome::Lost)
        return {};
    QStringList numbers;
    // The columns are indexed by row, and row 0 is the summit, which has no number to say. With 3
    // rows, entries 1, 2 and 3 are read.
    for (int r = 1; r <= puzzle.rowCount; ++r)
        numbers << Numbers::cell(session, way->columns[r], r);
    // The first arg() fills the two lowest place markers with the list and the sum, and the second
    // fills the one left with the row. A translation must keep that numbering, though it may place
    // them in any order.
    return Texts::translated(Texts::BestWay)
        .arg(listed(numbers, session), Numbers::bestSum(session))
        .arg(way->partedRow);
}

QString Announcements::methodRule()
{
    return Texts::translated(Texts::MethodRule);
}

QString Announcements::method(const GameSession &session)
{
    const std::optional<game_core::Method> &method = session.method();
    // An empty method is not silence: it is how the totals being taken away is told. Call this
    // only when that is worth saying, as inParts() does by testing methodChanged.
    if (!method)
        return Texts::translated(Texts::MethodCleared);
    const auto written = [&session](game_core::Value value) {
        return Numbers::written(value, session.values());
    };
    QStringList numbers;
    switch (method->stage()) {
    case game_core::Method::Stage::Rows: {
        // Row r holds r + 1 discs, so the loop includes j = r: for row 3 it reads the four totals
        // 0 to 3. Only the newest row is read out, since the lower ones were said at earlier
        // presses.
        const int r = method->topRowShown();
        for (int j = 0; j <= r; ++j)
            numbers << written(method->total(j, r));
        const QString row =
            Texts::translated(Texts::MethodRow).arg(r).arg(listed(numbers, session));
        // The rule is said once, ahead of the first row; later rows are said alone.
        return method->rowsShown() == 1 ? joined({methodRule(), row}) : row;
    }
    case game_core::Method::Stage::Found:
        return Texts::translated(Texts::MethodFound).arg(written(method->bestSum()));
    // Leaves the switch for the traced way below, which uses the list of numbers still empty at
    // this point.
    case game_core::Method::Stage::Traced:
        break;
    }
    // As in bestWay(), the way is indexed by row and starts below the summit.
    for (int r = 1; r <= method->rowCount(); ++r)
        numbers << Numbers::cell(session, method->way()[r], r);
    return Texts::translated(Texts::MethodTraced).arg(listed(numbers, session));
}

QString Announcements::numbersBelow(const GameSession &session)
{
    const game_core::Puzzle &puzzle = session.currentPuzzle();
    // The comparison is "at least" and not "equal", because an old descent can be deeper than a
    // board being dealt. It keeps the row read below within the board.
    if (!puzzle.hasPuzzle() || puzzle.pathRow >= puzzle.rowCount)
        return {};
    const int below = puzzle.pathRow + 1;
    return Texts::translated(Texts::NumbersBelow)
        .arg(Numbers::cell(session, puzzle.pathColumn, below),
             Numbers::cell(session, puzzle.pathColumn + 1, below));
}

QString Announcements::outcome(const GameSession &session, game_core::Outcome outcome)
{
    // Anything but Won takes the words for a loss, so this is for a descent that has ended. The
    // message follows the argument, while the sums and the best way are read from the session.
    return joined({Texts::translated(outcome == game_core::Outcome::Won ? Texts::Won : Texts::Lost),
                   outcomeDetail(session)});
}

QString Announcements::levelShown(const GameSession &session)
{
    return Texts::translated(Texts::LevelIs).arg(Texts::levelName(session.level()));
}

QString Announcements::board(const GameSession &session)
{
    const game_core::Puzzle &puzzle = session.currentPuzzle();
    // Tested first, because the skier's place means nothing to a listener while there are no
    // numbers.
    if (!puzzle.hasPuzzle())
        return Texts::translated(Texts::NoNumbersYet);
    // While a new puzzle is being dealt the old descent may still stand,
    // deeper than the new board.
    if (puzzle.pathRow == 0 || puzzle.pathRow > puzzle.rowCount)
        return Texts::translated(Texts::SkierAtSummit);
    return Texts::translated(Texts::SkierOnDisc)
        .arg(Numbers::cell(session, puzzle.pathColumn, puzzle.pathRow))
        .arg(puzzle.pathRow);
}

QString Announcements::disc(const GameSession &session, int j, int r)
{
    const game_core::Puzzle &puzzle = session.currentPuzzle();
    // Columns count from 0 but are spoken from 1: j = 0 in row 2 gives row 2, place 1 of 3.
    QStringList parts = {Texts::translated(Texts::DiscPlace).arg(r).arg(j + 1).arg(r + 1)};
    if (puzzle.onDescent(j, r))
        parts << Texts::translated(Texts::OnDescent);
    if (session.directionTo(j, r))
        parts << Texts::translated(Texts::CanGoThere);
    // totalShown() is asked before total() is read, so speech never gives away a total that the
    // board does not show yet.
    if (const std::optional<game_core::Method> &method = session.method();
        method && method->totalShown(j, r))
        parts << Texts::translated(Texts::DiscTotal)
                     .arg(Numbers::written(method->total(j, r), session.values()));
    // Row and column must both match; every other disc ends here with its short description.
    if (puzzle.pathRow != r || puzzle.pathColumn != j)
        return parts.join(QStringLiteral(", "));
    // The skier's disc tells the whole situation: it is what a screen
    // reader says after each step, and again when asked where he is.
    parts << Texts::translated(Texts::SkierHere);
    // The full stop closes the list of facts before the situation, which is made of whole
    // sentences.
    return parts.join(QStringLiteral(", ")) + QStringLiteral(". ") + skierSituation(session);
}

QString Announcements::puzzleCode(const GameSession &session)
{
    const std::optional<game_core::PuzzleCode> &code = session.puzzleCode();
    // Empty rather than a sentence, so that again() passes over it.
    if (!code)
        return {};
    // Spaced, so that speech spells the code instead of reading it as a word.
    QStringList characters;
    // Each character becomes a string of its own: a code "AB7" would be said as "A B 7".
    for (char c : code->text())
        characters << QString(QLatin1Char(c));
    return Texts::translated(Texts::PuzzleCodeIs).arg(characters.join(QLatin1Char(' ')));
}

QString Announcements::again(const QString &last, const GameSession &session)
{
    // The last sentence may be empty, and then the code or the skier's place comes first.
    return joined({last, puzzleCode(session), board(session)});
}

QString Announcements::quitHold(game_core::QuitHold::Event event)
{
    using Event = game_core::QuitHold::Event;
    if (event == Event::Started)
        return Texts::translated(Texts::HoldToQuit);
    // The button's own translated label is put into the sentence, so the two cannot come to
    // differ.
    if (event == Event::TooShort)
        return Texts::translated(Texts::AdultHoldsToQuit).arg(Texts::translated(Texts::Quit));
    return {};
}
