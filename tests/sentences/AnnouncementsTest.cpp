// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcements.h"
#include "BestDescent.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace game_core;

namespace {

// Left keeps the column and right adds one, with columns counted from 0. At Expert, R then L goes
// to column 1 of row 1 (2,2) and column 1 of row 2 (1,4).
constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

// Every run deals the same puzzles in the same order; the numbers below are
// read off those boards:
//   Débutant, first deal: row 1 is 1 8, row 2 is 2 3 7, best sum 37; straight
//   down the left edge collects 1 2 3 1 3 8 = 18.
//   Confirmé, first deal: row 1 is 1 8, best sum 54.
//   Expert, first deal: row 1 is 1 2,2, row 2 is 1,3 1,4 2, row 3 is
//   1,4 1,2 1,5 1,6, best sum 11,5. Expert after a Débutant deal: row 1 is
//   7,4 7,7, best sum 47,7.
Change Steps(GameSession &session, const std::vector<Direction> &route)
{
    // Returns the change of the last step, the one a test wants put into words. An empty route
    // gives a default Change.
    Change last;
    for (Direction d : route)
        last = session.stepDown(d);
    return last;
}

Change DealtAt(GameSession &session, int level)
{
    // Level 0 goes through newGame because choosing the level already in play says nothing, as a
    // case below shows, and a new session is at level 0.
    return level == 0 ? session.newGame() : session.chooseLevel(level);
}

// Six steps, one for each row of a board, so the descent ends on the bottom row. It is defined
// before the tables further down that copy it while they are initialised.
const std::vector<Direction> LeftEdge(6, L);

// Help on, then a deal at that level.
Change HelpedAt(GameSession &session, int level)
{
    // Help comes first so that the change returned is the deal's and not that of turning help on.
    session.setHelp(true);
    return DealtAt(session, level);
}

// The first Débutant puzzle's best sums from each disc down, by hand: row 1
// is 27 37, row 2 is 26 26 29. Expert's row 1: 9,7 11,5.
Change Hints(GameSession &session, int asked)
{
    // With several presses the sentence checked is the last one's: asked 2 gives the second hint,
    // with the first left unsaid.
    Change last;
    for (int k = 0; k < asked; ++k)
        last = session.askHint();
    return last;
}

struct SaidCase
{
    const char *event;
    // Gets a new session, brings it to the moment to test and returns the change to announce. The
    // comma expressions in the tables run from left to right and give back their last operand, so
    // the last call is the one that counts.
    std::function<Change(GameSession &)> play; // the last operation's change
    std::string said;

    friend void PrintTo(const SaidCase &c, std::ostream *os) { *os << c.event; }
};

class SaidAfter : public testing::TestWithParam<SaidCase>
{
};

} // namespace

TEST_P(SaidAfter, AnEventIsOneSentenceWithTheNumbersAsWritten)
{
    const SaidCase &c = GetParam();
    // A session for each case: the deals follow a fixed order, so one case playing on another's
    // session would meet other numbers.
    GameSession session;
    const Change change = c.play(session);
    // The sentence is built from the session as it stands after the change, so the position and
    // sums it tells are the new ones.
    EXPECT_EQ(Announcements::afterChange(session, change).toStdString(), c.said);
}

// An empty expected string means that nothing may be said, which is as much a requirement as the
// sentences are.
const SaidCase SaidCases[] = {
    {"deal at Débutant", [](GameSession &s) { return DealtAt(s, 0); },
     "Niveau Débutant. Meilleure somme 37. En bas à gauche 1, à droite 8."},
    {"deal at Confirmé", [](GameSession &s) { return DealtAt(s, 1); },
     "Niveau Confirmé. Meilleure somme 54. En bas à gauche 1, à droite 8."},
    {"deal at Expert", [](GameSession &s) { return DealtAt(s, 2); },
     "Niveau Expert. Meilleure somme 11,5. En bas à gauche 1, à droite 2,2."},
    {"level changed mid-game",
     [](GameSession &s) {
         // The new level deals a new board, so the 8 already collected is gone. This is the second
         // deal of the session, which is why the numbers differ from those of Expert dealt first.
         s.newGame();
         s.stepDown(R);
         return s.chooseLevel(2);
     },
     "Niveau Expert. Meilleure somme 47,7. En bas à gauche 7,4, à droite 7,7."},
    {"first step", [](GameSession &s) { return (s.newGame(), Steps(s, {R})); },
     "8, rangée 1. Votre somme 8. En bas à gauche 3, à droite 7."},
    {"a step at Expert",
     [](GameSession &s) {
         // The sum is 2,2 + 1,4 = 3,6. Sums and numbers alike are written with the decimal comma.
         return (DealtAt(s, 2), Steps(s, {R, L}));
     },
     "1,4, rangée 2. Votre somme 3,6. En bas à gauche 1,2, à droite 1,5."},
    {"a step that first goes back to the summit, after the rules",
     [](GameSession &s) {
         // Closing the rules mid-descent makes the next step start from the summit again. The step
         // left therefore lands on the 1 of row 1 with a sum of 1, not on row 3 with 8 and 7
         // already counted.
         s.newGame();
         Steps(s, {R, R});
         s.rulesClosed();
         return s.stepDown(L);
     },
     "1, rangée 1. Votre somme 1. En bas à gauche 2, à droite 3."},
    // The message says the outcome; a sentence now would cut it off.
    {"the step onto the bottom row",
     [](GameSession &s) { return (s.newGame(), Steps(s, LeftEdge)); }, ""},
    {"restart",
     [](GameSession &s) {
         return (s.newGame(), Steps(s, {R, R}), s.restartDescent());
     },
     "Retour au sommet. Votre somme 0. En bas à gauche 1, à droite 8."},
    {"restart at Expert",
     [](GameSession &s) { return (DealtAt(s, 2), Steps(s, {R}), s.restartDescent()); },
     "Retour au sommet. Votre somme 0. En bas à gauche 1, à droite 2,2."},
    {"back to the summit after the message",
     [](GameSession &s) {
         // The return to the summit takes two calls in this order: closing the message says
         // nothing, and the restart that then falls due is what is announced.
         s.newGame();
         Steps(s, LeftEdge);
         s.outcomeClosed();
         return s.restartDue();
     },
     "Retour au sommet. Votre somme 0. En bas à gauche 1, à droite 8."},
    {"message closed",
     [](GameSession &s) { return (s.newGame(), Steps(s, LeftEdge), s.outcomeClosed()); }, ""},
    {"rules closed", [](GameSession &s) { return (s.newGame(), s.rulesClosed()); }, ""},
    {"arrows blinking", [](GameSession &s) { return (s.newGame(), s.blinkDue()); }, ""},
    {"the level in play chosen again",
     [](GameSession &s) { return (s.newGame(), s.chooseLevel(0)); }, ""},
    {"help turned on", [](GameSession &s) { return s.toggleHelp(); }, "Aide activée"},
    {"help turned off with a hint shown",
     [](GameSession &s) { return (HelpedAt(s, 0), Hints(s, 1), s.toggleHelp()); },
     "Aide désactivée"},
    {"a hint asked for with help off", [](GameSession &s) { return (s.newGame(), Hints(s, 1)); },
     ""},
    {"the first hint at the summit", [](GameSession &s) { return (HelpedAt(s, 0), Hints(s, 1)); },
     "Par le 1 à gauche : au mieux 27 de plus. Par le 8 à droite : au mieux 37 de plus."},
    {"the second hint at the summit", [](GameSession &s) { return (HelpedAt(s, 0), Hints(s, 2)); },
     "Mieux vaut aller à droite, sur le 8."},
    {"the second hint where the left leads further",
     [](GameSession &s) {
         // Two steps left lead to the 2 of row 2. The advice goes by the best sum that can still
         // be had from each side, not by the larger of the two numbers just below.
         return (HelpedAt(s, 0), Steps(s, {L, L}), Hints(s, 2));
     },
     "Mieux vaut aller à gauche, sur le 3."},
    {"the second hint where both lead as far",
     [](GameSession &s) { return (HelpedAt(s, 0), Steps(s, {L}), Hints(s, 2)); },
     "À gauche ou à droite, c'est pareil : au mieux 26 de plus."},
    {"a third hint", [](GameSession &s) { return (HelpedAt(s, 0), Hints(s, 3)); },
     "Tu as déjà les deux indices pour ici. À toi de choisir !"},
    {"a fourth hint", [](GameSession &s) { return (HelpedAt(s, 0), Hints(s, 4)); },
     "Tu as déjà les deux indices pour ici. À toi de choisir !"},
    {"a hint before any deal", [](GameSession &s) { return (s.setHelp(true), Hints(s, 1)); },
     "Clique d'abord sur Commencer."},
    {"a hint before any deal with help off", [](GameSession &s) { return Hints(s, 1); }, ""},
    {"a hint while the skier is sent back after the message",
     [](GameSession &s) {
         // Between closing the message and the restart falling due the skier has no settled place,
         // so a hint asked for then is met with silence even with help on.
         return (HelpedAt(s, 0), Steps(s, LeftEdge), s.outcomeClosed(), Hints(s, 1));
     },
     ""},
    {"the first hint at Expert", [](GameSession &s) { return (HelpedAt(s, 2), Hints(s, 1)); },
     "Par le 1 à gauche : au mieux 9,7 de plus. Par le 2,2 à droite : au mieux 11,5 de plus."},
    {"a hint that first goes back to the summit, after the rules",
     [](GameSession &s) {
         // As with a step after the rules, the hint first sends the skier back. One change then
         // carries two things to say: the restart sentence comes first, so that the hint's left
         // and right are understood from the summit.
         return (HelpedAt(s, 0), Steps(s, {R, R}), s.rulesClosed(), Hints(s, 1));
     },
     "Retour au sommet. Votre somme 0. En bas à gauche 1, à droite 8. Par le 1 à gauche : au "
     "mieux 27 de plus. Par le 8 à droite : au mieux 37 de plus."},
    {"a step after a hint",
     [](GameSession &s) { return (HelpedAt(s, 0), Hints(s, 2), Steps(s, {R})); },
     "8, rangée 1. Votre somme 8. En bas à gauche 3, à droite 7."},
};

INSTANTIATE_TEST_SUITE_P(Announcements, SaidAfter, testing::ValuesIn(SaidCases));

namespace {

// On a board of six rows, presses 1 to 6 give the totals of rows 6 up to 1, press 7 the best sum,
// press 8 the way down the larger totals, and press 9 clears them.
Change MethodPresses(GameSession &session, int presses)
{
    Change last;
    for (int k = 0; k < presses; ++k)
        last = session.advanceMethod();
    return last;
}

// Said with the first press only, ahead of the bottom row's totals, so both the table and the test
// below put it there.
const char MethodRuleSaid[] = "De bas en haut : chaque total, c'est le nombre plus le plus grand "
                              "des deux totaux juste en dessous.";

// A number as a French screen writes it, worked out here: whole, or tenths
// after a decimal comma (none when they are 0).
std::string French(Value value, bool tenths)
{
    // At Expert values are held in tenths: 115 gives 11,5 and 20 gives 2, with no comma. At the
    // other levels 37 is simply 37.
    if (!tenths || value % 10 == 0)
        return std::to_string(tenths ? value / 10 : value);
    return std::to_string(value / 10) + "," + std::to_string(value % 10);
}

} // namespace

// Where totals vanish because of something else, that is said in the same sentence as the cause:
// before a step's own words, but after those of help being turned off.
const SaidCase MethodCases[] = {
    {"the first press: the rule and the bottom row",
     [](GameSession &s) { return (HelpedAt(s, 0), MethodPresses(s, 1)); },
     std::string(MethodRuleSaid) + " Rangée 6 : totaux 8, 7, 3, 2, 3, 5, 3."},
    {"the press after the top row: the best sum found",
     [](GameSession &s) { return (HelpedAt(s, 0), MethodPresses(s, 7)); },
     "En haut, le plus grand total est 37 : c'est la meilleure somme, comme dans Meilleure "
     "somme."},
    {"the best sum found at Expert",
     [](GameSession &s) { return (HelpedAt(s, 2), MethodPresses(s, 7)); },
     "En haut, le plus grand total est 11,5 : c'est la meilleure somme, comme dans Meilleure "
     "somme."},
    {"the press after the way: the totals go",
     [](GameSession &s) { return (HelpedAt(s, 0), MethodPresses(s, 9)); }, "Totaux effacés."},
    {"a step takes the totals away, said once before the step",
     [](GameSession &s) { return (HelpedAt(s, 0), MethodPresses(s, 3), Steps(s, {R})); },
     "Totaux effacés. 8, rangée 1. Votre somme 8. En bas à gauche 3, à droite 7."},
    {"help turned off takes the totals away",
     [](GameSession &s) { return (HelpedAt(s, 0), MethodPresses(s, 2), s.toggleHelp()); },
     "Aide désactivée Totaux effacés."},
    {"the method asked for with help off",
     [](GameSession &s) { return (s.newGame(), MethodPresses(s, 1)); }, ""},
    {"the method asked for before any deal",
     [](GameSession &s) { return (s.setHelp(true), MethodPresses(s, 1)); },
     "Clique d'abord sur Commencer."},
};

// A second table for the same test; the prefix has to differ from the one above, since GoogleTest
// names the cases by it.
INSTANTIATE_TEST_SUITE_P(Method, SaidAfter, testing::ValuesIn(MethodCases));

// Every press at every level, against totals worked out here by trying
// every way down from each disc: the rows bottom first with their totals in
// order, the best sum, and the way down the larger totals (the left one on
// equal totals).
TEST(Announcements, EveryPressOfTheMethodSaysTotalsWorkedOutAfresh)
{
    for (int level = 0; level < LevelCount; ++level) {
        for (int deal = 1; deal <= 3; ++deal) {
            GameSession session;
            HelpedAt(session, level);
            // HelpedAt has already made the first deal, so deal 3 needs two more. The later deals
            // check boards whose numbers are not written out in this file.
            for (int k = 1; k < deal; ++k)
                session.newGame();
            // Taken after the last deal, so that the numbers read through it are those of the
            // board the presses work on.
            const Puzzle &p = session.currentPuzzle();
            const bool tenths = session.values() == ValueKind::Tenths;
            // A decimal comma inside the numbers would blur a list separated by commas, so tenths
            // get semicolons.
            const std::string between = tenths ? "; " : ", ";
            const auto total = [&p](int j, int r) {
                return oracle::BestFrom(p.cells, p.rowCount, j, r);
            };
            // Row r has r + 1 discs, columns 0 to r. Going from the bottom row up matches the
            // order of the presses, one press for each turn of the loop.
            for (int r = p.rowCount; r >= 1; --r) {
                std::string row = "Rangée " + std::to_string(r) + " : totaux ";
                for (int j = 0; j <= r; ++j)
                    row += (j ? between : "") + French(total(j, r), tenths);
                row += ".";
                if (r == p.rowCount)
                    row = std::string(MethodRuleSaid) + " " + row;
                const Change change = session.advanceMethod();
                // Fatal, since after one wrong press the following ones would be compared with the
                // wrong rows.
                ASSERT_EQ(Announcements::afterChange(session, change).toStdString(), row)
                    << "level " << level << ", deal " << deal;
                // Each disc of the row tells its total too.
                for (int j = 0; j <= r; ++j)
                    EXPECT_TRUE(Announcements::disc(session, j, r)
                                    .endsWith(QString::fromStdString(", total " +
                                                                     French(total(j, r), tenths))))
                        << Announcements::disc(session, j, r).toStdString();
            }
            session.advanceMethod();
            // The same text must be available from the session alone, without the change that led
            // to it, so here it is asked for through method().
            EXPECT_EQ(Announcements::method(session).toStdString(),
                      "En haut, le plus grand total est " +
                          French(oracle::BestSum(p.cells, p.rowCount), tenths) +
                          " : c'est la meilleure somme, comme dans Meilleure somme.");
            session.advanceMethod();
            std::string way;
            int column = 0;
            for (int r = 1; r <= p.rowCount; ++r) {
                // From a column the next row offers that column and the one after it. The strict
                // comparison keeps the left one on equal totals. On the first Débutant board 27
                // against 37 goes right to the 8, then 26 against 29 goes right again to the 7.
                column = total(column + 1, r) > total(column, r) ? column + 1 : column;
                way += (r > 1 ? between : "") + French(p.cells[column][r], tenths);
            }
            EXPECT_EQ(Announcements::method(session).toStdString(),
                      "En suivant les plus grands totaux vers le bas : " + way + ".")
                << "level " << level << ", deal " << deal;
            // The ninth press on six rows: it clears the totals, and a disc's description must
            // lose its total with them.
            session.advanceMethod();
            EXPECT_FALSE(Announcements::disc(session, 0, p.rowCount).contains(u"total"))
                << "no total told once the totals are taken away";
        }
    }
}

TEST(Announcements, TheOutcomeIsSaidWithBothSums)
{
    GameSession won;
    won.newGame();
    // The oracle finds the route from the puzzle itself, so the win does not rest on a list of
    // steps written here.
    Steps(won, oracle::BestRoute(won.currentPuzzle()));
    // Makes sure the descent really is a win before its sentence is checked; otherwise a wrong
    // route would look like a fault in the wording.
    ASSERT_EQ(won.currentPuzzle().descentOutcome(), Outcome::Won);
    EXPECT_EQ(Announcements::outcomeSums(won).toStdString(), "Votre somme 37. Meilleure somme 37.");

    GameSession lost;
    lost.newGame();
    Steps(lost, LeftEdge);
    ASSERT_EQ(lost.currentPuzzle().descentOutcome(), Outcome::Lost);
    EXPECT_EQ(Announcements::outcomeSums(lost).toStdString(),
              "Votre somme 18. Meilleure somme 37.");

    GameSession expert;
    expert.chooseLevel(2);
    Steps(expert, oracle::BestRoute(expert.currentPuzzle()));
    EXPECT_EQ(Announcements::outcomeSums(expert).toStdString(),
              "Votre somme 11,5. Meilleure somme 11,5.");
}

namespace {

struct BestWayCase
{
    const char *descent;
    int level;
    bool helpOn;
    std::vector<Direction> route;
    // Empty where there is no best way to tell.
    std::string said;
    friend void PrintTo(const BestWayCase &c, std::ostream *os) { *os << c.descent; }
};

class BestWaySaid : public testing::TestWithParam<BestWayCase>
{
};

} // namespace

TEST_P(BestWaySaid, ListsItsNumbersItsSumAndWhereTheDescentsParted)
{
    const BestWayCase &c = GetParam();
    GameSession session;
    session.setHelp(c.helpOn);
    // Help is already on or off when the deal is made, so the whole descent is played under that
    // setting.
    DealtAt(session, c.level);
    Steps(session, c.route);
    EXPECT_EQ(Announcements::bestWay(session).toStdString(), c.said);
}

// The way is told after a loss with help on; help off, a win or an unfinished descent leaves it
// out. In the second case the child goes 8, 7 and then the right-hand 4 of row 3, from which the
// left step leads to the 8, so the paths part at row 4. Listing the other 4 would have put the
// parting at row 3.
const BestWayCase BestWayCases[] = {
    {"down the left edge", 0, true, LeftEdge,
     "Meilleur chemin : 8, 7, 4, 8, 7, 3. Somme 37. Les deux chemins se séparent à la rangée 1."},
    // Two best descents go through the two 4s of row 3; this one stays with the child's.
    {"off the best way at row 4",
     0,
     true,
     {R, R, R, R, R, R},
     "Meilleur chemin : 8, 7, 4, 8, 7, 3. Somme 37. Les deux chemins se séparent à la rangée 4."},
    // A decimal comma in the numbers: a semicolon between them.
    {"down the left edge at Expert", 2, true, LeftEdge,
     "Meilleur chemin : 2,2; 2; 1,6; 2,2; 2,1; 1,4. Somme 11,5. Les deux chemins se séparent à la "
     "rangée 1."},
    {"a loss with help off", 0, false, LeftEdge, ""},
    {"a win", 0, true, {R, R, L, R, L, R}, ""},
    {"halfway down", 0, true, {L, L}, ""},
};

INSTANTIATE_TEST_SUITE_P(Announcements, BestWaySaid, testing::ValuesIn(BestWayCases));

// Regression: with the rings kept after a loss, a win along them was told
// the best way again, beside a descent that had not left it.
TEST(Announcements, TheBestWayIsSaidAtTheLossNotAlongItsRingsAfterwards)
{
    GameSession session;
    session.setHelp(true);
    session.newGame();
    Steps(session, LeftEdge);
    // Closing the message and then letting the restart happen puts the skier back at the summit,
    // with the rings of the lost descent still on the board.
    session.outcomeClosed();
    session.restartDue();
    // The first three steps of the best way, 8, 7 and 4. The rings are still shown, which the
    // ASSERT confirms, so the silence that follows is not for want of a best way.
    Steps(session, {R, R, L});
    ASSERT_TRUE(session.bestWayShown().has_value());
    EXPECT_EQ(Announcements::bestWay(session).toStdString(), "");
    // Completes the same route: 8 + 7 + 4 + 8 + 7 + 3 = 37. The detail of the outcome must then
    // hold the two sums and nothing more.
    Steps(session, {R, L, R});
    ASSERT_EQ(session.currentPuzzle().descentOutcome(), Outcome::Won);
    ASSERT_TRUE(session.bestWayShown().has_value());
    EXPECT_EQ(Announcements::outcomeDetail(session).toStdString(),
              "Votre somme 37. Meilleure somme 37.");
}

TEST(Announcements, TheSkiersSituationHasNoNumbersBelowTheBottomRow)
{
    GameSession session;
    session.newGame();
    EXPECT_EQ(Announcements::skierSituation(session).toStdString(),
              "Votre somme 0. En bas à gauche 1, à droite 8.");
    // Five steps down the edge collect 1 + 2 + 3 + 1 + 3 = 10 and leave one row below. The sixth
    // adds 8 for 18, and with no row left the part about left and right is dropped rather than
    // said with empty places.
    Steps(session, {L, L, L, L, L});
    EXPECT_EQ(Announcements::skierSituation(session).toStdString(),
              "Votre somme 10. En bas à gauche 8, à droite 7.");
    Steps(session, {L});
    EXPECT_EQ(Announcements::skierSituation(session).toStdString(), "Votre somme 18.");
}

TEST(Announcements, NothingIsSaidBelowAnUndealtBoard)
{
    // No deal has been made, so there is no row to read from and the answer has to be empty.
    const GameSession session;
    EXPECT_TRUE(Announcements::numbersBelow(session).isEmpty());
}

namespace {

struct DescribedCase
{
    const char *moment;
    // Plays the session to the moment wanted and returns the description itself, unlike SaidCase,
    // which returns a change for the test to put into words.
    std::function<QString(GameSession &)> describe;
    std::string said;

    friend void PrintTo(const DescribedCase &c, std::ostream *os) { *os << c.moment; }
};

class Described : public testing::TestWithParam<DescribedCase>
{
};

} // namespace

TEST_P(Described, AsAScreenReaderOrReadingAloudSaysIt)
{
    const DescribedCase &c = GetParam();
    GameSession session;
    EXPECT_EQ(c.describe(session).toStdString(), c.said);
}

// disc takes a column from 0 and a row from 1, and speaks of places from 1: column 3 of row 4 is
// place 4 of 5. Being within reach is told for a disc one step below the skier and left out for
// the others.
const DescribedCase DescribedCases[] = {
    {"the board before any deal", [](GameSession &s) { return Announcements::board(s); },
     "Pas encore de nombres"},
    {"the board with the skier at the summit",
     [](GameSession &s) { return (s.newGame(), Announcements::board(s)); },
     "Le glaveur est au sommet"},
    {"the board after a step",
     [](GameSession &s) { return (s.newGame(), Steps(s, {R}), Announcements::board(s)); },
     "Le glaveur est sur le 8, rangée 1"},
    {"the board at Expert, written with the decimal mark",
     [](GameSession &s) {
         return (DealtAt(s, 2), Steps(s, {R, L}), Announcements::board(s));
     },
     "Le glaveur est sur le 1,4, rangée 2"},
    {"a disc one step reaches",
     [](GameSession &s) { return (s.newGame(), Announcements::disc(s, 0, 1)); },
     "Rangée 1, place 1 sur 2, on peut y aller"},
    {"a disc out of reach",
     [](GameSession &s) { return (s.newGame(), Announcements::disc(s, 3, 4)); },
     "Rangée 4, place 4 sur 5"},
    {"the skier's disc tells the whole situation",
     [](GameSession &s) { return (s.newGame(), Steps(s, {R}), Announcements::disc(s, 1, 1)); },
     "Rangée 1, place 2 sur 2, sur la descente, le glaveur est ici. Votre somme 8. En bas à "
     "gauche 3, à droite 7."},
    {"a disc the descent went through",
     [](GameSession &s) {
         // The same disc as in the case before the last step: once the skier has moved on it is
         // still on the descent, but the sum and the numbers below are no longer told there.
         return (s.newGame(), Steps(s, {R, R}), Announcements::disc(s, 1, 1));
     },
     "Rangée 1, place 2 sur 2, sur la descente"},
    {"the skier's disc on the bottom row",
     [](GameSession &s) { return (s.newGame(), Steps(s, LeftEdge), Announcements::disc(s, 0, 6)); },
     "Rangée 6, place 1 sur 7, sur la descente, le glaveur est ici. Votre somme 18."},
    {"said again: the last sentence, then where the skier is",
     [](GameSession &s) {
         // The text passed in stands for whatever was said last; it is repeated as it is, and the
         // skier's place is worked out from the session.
         return (s.newGame(), Steps(s, {R}), Announcements::again(QStringLiteral("Dit."), s));
     },
     "Dit. Le glaveur est sur le 8, rangée 1"},
    {"said again with nothing said before",
     [](GameSession &s) { return Announcements::again(QString(), s); }, "Pas encore de nombres"},
    {"a won descent",
     [](GameSession &s) {
         // The outcome is passed in by the caller, while the two sums are read from the finished
         // descent in the session.
         s.newGame();
         Steps(s, oracle::BestRoute(s.currentPuzzle()));
         return Announcements::outcome(s, Outcome::Won);
     },
     "Bravo, vous avez gagné ! Votre somme 37. Meilleure somme 37."},
    {"a lost descent",
     [](GameSession &s) {
         return (s.newGame(), Steps(s, LeftEdge), Announcements::outcome(s, Outcome::Lost));
     },
     "Perdu. Cherchez mieux ! Votre somme 18. Meilleure somme 37."},
};

INSTANTIATE_TEST_SUITE_P(Announcements, Described, testing::ValuesIn(DescribedCases));

TEST(Announcements, SayingAgainSpellsTheCodeOfAFreshPuzzleBeforeWhereTheSkierIs)
{
    const std::string where = "Le glaveur est au sommet";
    const struct
    {
        const char *what;
        std::function<void(GameSession &)> play;
        std::string last;
        std::string said;
    } cases[] = {
        {"the fixed sequence has no code", [](GameSession &s) { s.newGame(); }, "Dit.",
         "Dit. " + where},
        {"a code's puzzle",
         [](GameSession &s) {
             // The code is spelled with a space between its characters, so that speech reads them
             // one at a time. It starts with C for this puzzle at level 1 and with E for the one
             // at level 2 below.
             s.startWith(PuzzleCode{1, 123456789U});
         },
         "Dit.", "Dit. Montagne C 1 E M 2 6 U H Y. " + where},
        {"nothing said before",
         [](GameSession &s) {
             s.startWith(PuzzleCode{2, 30U});
         },
         "", "Montagne E 1 1 1 1 1 2 6 A. " + where},
        {"fresh puzzles before the first deal", [](GameSession &s) { s.dealFreshPuzzles(30U); }, "",
         "Pas encore de nombres"},
    };
    // A new session for each case, so that a code from one does not carry over to the next. The
    // last case shows that asking for fresh puzzles is not enough: before a deal there is no code
    // to spell.
    for (const auto &c : cases) {
        GameSession session;
        c.play(session);
        EXPECT_EQ(Announcements::again(QString::fromStdString(c.last), session).toStdString(),
                  c.said)
            << c.what;
    }
}

// In a classroom: how to go on as QUITTER is held, who may quit when it is
// let go too soon; nothing for the rest of a hold.
TEST(Announcements, TheQuitHoldSaysHowToGoOnAndWhoMayQuit)
{
    using Event = game_core::QuitHold::Event;
    // Only the start of the hold and a release that came too soon are spoken. A hold that succeeds
    // stays silent, as does an event with nothing to tell.
    const std::pair<Event, const char *> cases[] = {
        {Event::Started, "Garde appuyé trois secondes pour quitter."},
        {Event::TooShort, "Pour quitter, un adulte garde Quitter appuyé trois secondes."},
        {Event::Granted, ""},
        {Event::None, ""},
    };
    // The event is printed as a number, to show which of the pairs failed.
    for (const auto &[event, said] : cases)
        EXPECT_EQ(Announcements::quitHold(event), QString::fromUtf8(said)) << int(event);
}
