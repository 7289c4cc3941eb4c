// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LevelTable.h"

#include <QCoreApplication>
#include <QString>

#include <array>

// Every word the child reads or hears, gathered here so that a translator
// finds them together, each with what it is for. The game's own language is
// French: the words are written here in French (UTF-8) and Qt's translations
// (translations/glaveur_*.ts) give them in the language in play.
namespace Texts {

using Text = const char *;

// The context lupdate files these words under.
inline constexpr char Context[] = "Texts";

// A word in the language in play; the French word when there is no translation.
inline QString translated(Text text)
{
    return QCoreApplication::translate(Context, text);
}

// The game's name, the same in every language.
inline constexpr Text GameTitle = "Le glaveur";

// The game window.
//: A level of the game: six rows of whole numbers from 1 to 9.
inline constexpr Text Beginner = QT_TRANSLATE_NOOP("Texts", "Débutant");
//: A level of the game: nine rows of whole numbers from 1 to 9.
inline constexpr Text Confirmed = QT_TRANSLATE_NOOP("Texts", "Confirmé");
//: A level of the game: six rows of numbers with one decimal.
inline constexpr Text Expert = QT_TRANSLATE_NOOP("Texts", "Expert");
// The levels' names, in the level table's order.
inline constexpr std::array<Text, 3> LevelNames{Beginner, Confirmed, Expert};
static_assert(LevelNames.size() == game_core::LevelTable.size());

inline QString levelName(int level)
{
    return translated(LevelNames.at(static_cast<std::size_t>(level)));
}

//: Labels the field that shows the largest sum a descent can collect.
inline constexpr Text BestSum = QT_TRANSLATE_NOOP("Texts", "Meilleure somme");
//: Labels the field that shows the sum the child has collected so far.
inline constexpr Text YourSum = QT_TRANSLATE_NOOP("Texts", "Votre somme");
//: Labels the level selector.
inline constexpr Text Level = QT_TRANSLATE_NOOP("Texts", "Niveau");
//: The level selector's label as a screen reader says it; %1 is the level in play.
inline constexpr Text LevelIs = QT_TRANSLATE_NOOP("Texts", "Niveau : %1");
//: Painted in capitals on the button that deals a new puzzle; keep it short.
inline constexpr Text NewGameWord = QT_TRANSLATE_NOOP("Texts", "COMMENCER");
//: Painted in capitals on the button that sends the skier back to the summit of the same puzzle.
inline constexpr Text RestartWord = QT_TRANSLATE_NOOP("Texts", "RECOMMENCER");
//: Painted in capitals on the button that opens the rules.
inline constexpr Text RulesWord = QT_TRANSLATE_NOOP("Texts", "RÈGLES");
//: Painted in capitals on the button that ends the game.
inline constexpr Text QuitWord = QT_TRANSLATE_NOOP("Texts", "QUITTER");
//: Painted in capitals on the button, shown only while help is on, that gives a hint for the
//: next step down.
inline constexpr Text HintWord = QT_TRANSLATE_NOOP("Texts", "INDICE");
//: Painted in capitals beside INDICE, shown only while help is on, on the button that shows,
//: step by step, how the best sum is found. A short word a child of eight knows: "how?".
inline constexpr Text MethodWord = QT_TRANSLATE_NOOP("Texts", "COMMENT");

// The end of a descent.
//: The title of the window that tells the outcome of a descent.
inline constexpr Text MessageTitle = QT_TRANSLATE_NOOP("Texts", "Message !");
//: The child's sum is the best one.
inline constexpr Text Won = QT_TRANSLATE_NOOP("Texts", "Bravo, vous avez gagné !");
//: The child's sum is below the best one; the same puzzle comes back.
inline constexpr Text Lost = QT_TRANSLATE_NOOP("Texts", "Perdu. Cherchez mieux !");
inline constexpr Text Ok = QT_TRANSLATE_NOOP("Texts", "OK");
inline constexpr Text Cancel = QT_TRANSLATE_NOOP("Texts", "Annuler");

// The rules window.
inline constexpr Text RulesTitle = QT_TRANSLATE_NOOP("Texts", "Règles");
//: The rules, told to a child of 6 to 10 in the familiar form. The first line is the game's
//: name. The French keeps its nine lines and their breaks exactly as they are (the third and
//: fifth lines end with a space); a translation writes each sentence on one line, or a whole
//: paragraph, with its own breaks or none: the window wraps the lines to its width. Keep the
//: blank lines between the paragraphs. Name the character by what the reader understands (the
//: skier), and call the sum by the words of the "Meilleure somme" label.
inline constexpr Text Rules =
    QT_TRANSLATE_NOOP("Texts", "Le glaveur\n"
                               "\n"
                               "Aide le glaveur dans sa descente afin qu'il totalise la meilleure "
                               "somme \n"
                               "possible.\n"
                               "Tu dois choisir à chaque fois entre la flèche de droite et la "
                               "flèche de \n"
                               "gauche.\n"
                               "Si tu ne réussis pas à trouver la meilleure somme, recommence.\n"
                               "\n"
                               "Pour jouer, clique sur Commencer.");

// With help on, the rules go on with what the help shows and the keys.
//: The heading of what the help shows, below the rules when help is on.
inline constexpr Text RulesHelpHeading = QT_TRANSLATE_NOOP("Texts", "Avec l'aide :");
//: Explains the mark written beside a number on the board while a hint is shown: %1 is such a
//: mark (+12), %2 its number (12). The number beside which it stands counts in the sum.
inline constexpr Text RulesHintMark = QT_TRANSLATE_NOOP(
    "Texts", "%1 près d'un nombre : en passant par ce nombre, tu peux encore ajouter au plus %2 "
             "jusqu'en bas, ce nombre compris.");
//: Explains the rings drawn round numbers after a descent that missed the best sum.
inline constexpr Text RulesRings = QT_TRANSLATE_NOOP(
    "Texts", "Des ronds autour des nombres, après une descente ratée : le meilleur chemin.");
//: Explains the totals the method writes on the numbers, one row more at each press, from the
//: bottom row up (the command "Comment trouver la meilleure somme").
inline constexpr Text RulesMethod = QT_TRANSLATE_NOOP(
    "Texts", "Des totaux sur les nombres, de bas en haut : chaque nombre plus le plus grand des "
             "deux totaux juste en dessous. En haut, le plus grand total est la meilleure somme.");
//: The heading of the list of keys, below the rules when help is on.
inline constexpr Text RulesKeysHeading = QT_TRANSLATE_NOOP("Texts", "Les touches :");
//: One line of the list of keys: %1 what they do, such as "Commencer", %2 the keys, such as
//: "Ctrl+N ou F2".
inline constexpr Text RulesKeyLine = QT_TRANSLATE_NOOP("Texts", "%1 : %2");
//: In a classroom, the keys that quit only when held: %1 is the keys, such as "Ctrl+Q".
inline constexpr Text KeysHeldToQuit =
    QT_TRANSLATE_NOOP("Texts", "%1, gardé appuyé trois secondes par un adulte");

// The best players' window.
inline constexpr Text BestPlayersTitle = QT_TRANSLATE_NOOP("Texts", "Les meilleurs");
inline constexpr Text YourName = QT_TRANSLATE_NOOP("Texts", "Votre nom");

// What a screen reader says for each control. The buttons' words are in
// sentence case, as the rules write them, so that speech says them as words.
//: The board, a mountain with the numbers on it, as a screen reader names it.
inline constexpr Text Mountain = QT_TRANSLATE_NOOP("Texts", "Montagne");
inline constexpr Text StepLeft = QT_TRANSLATE_NOOP("Texts", "Descendre à gauche");
inline constexpr Text StepRight = QT_TRANSLATE_NOOP("Texts", "Descendre à droite");
//: The button that deals a new puzzle, as a screen reader says it.
inline constexpr Text NewGame = QT_TRANSLATE_NOOP("Texts", "Commencer");
inline constexpr Text Restart = QT_TRANSLATE_NOOP("Texts", "Recommencer");
inline constexpr Text ShowRules = QT_TRANSLATE_NOOP("Texts", "Règles");
inline constexpr Text Quit = QT_TRANSLATE_NOOP("Texts", "Quitter");
inline constexpr Text RulesOfTheGame = QT_TRANSLATE_NOOP("Texts", "Règles du jeu");

// Said after a command's name, so that a screen reader user learns its keys.
//: %1 is one key or several, such as "Ctrl+N ou F2".
inline constexpr Text KeysAre = QT_TRANSLATE_NOOP("Texts", "Touche : %1");
//: Joins two keys of one command: %1 or %2.
inline constexpr Text EitherKey = QT_TRANSLATE_NOOP("Texts", "%1 ou %2");
inline constexpr Text LeftArrowKey = QT_TRANSLATE_NOOP("Texts", "flèche gauche");
inline constexpr Text RightArrowKey = QT_TRANSLATE_NOOP("Texts", "flèche droite");

// The board as a screen reader tells it; %1, %2 … are filled in.
inline constexpr Text NoNumbersYet = QT_TRANSLATE_NOOP("Texts", "Pas encore de nombres");
//: The skier is the character the child takes down the mountain.
inline constexpr Text SkierAtSummit = QT_TRANSLATE_NOOP("Texts", "Le glaveur est au sommet");
//: %1 is the number the skier stands on, %2 its row (1 is the row below the summit).
inline constexpr Text SkierOnDisc =
    QT_TRANSLATE_NOOP("Texts", "Le glaveur est sur le %1, rangée %2");
//: A number's place on the board: row %1, place %2 of the %3 numbers of that row.
inline constexpr Text DiscPlace = QT_TRANSLATE_NOOP("Texts", "Rangée %1, place %2 sur %3");
//: Said of a number the skier's descent went through.
inline constexpr Text OnDescent = QT_TRANSLATE_NOOP("Texts", "sur la descente");
inline constexpr Text SkierHere = QT_TRANSLATE_NOOP("Texts", "le glaveur est ici");
//: Said of the two numbers the skier can go to with one step.
inline constexpr Text CanGoThere = QT_TRANSLATE_NOOP("Texts", "on peut y aller");
//: The action a screen reader offers on a number the skier can go to: one step there.
inline constexpr Text GoHere = QT_TRANSLATE_NOOP("Texts", "Aller ici");

// What a screen reader says as the game goes; %1, %2 are filled in with the
// numbers as the screen writes them. One event, one utterance: the sentences
// are joined with a space.
//: Said when a puzzle is dealt: %1 is the level, %2 the best sum.
inline constexpr Text DealtAtLevel = QT_TRANSLATE_NOOP("Texts", "Niveau %1. Meilleure somme %2.");
//: Said when the skier goes back to the summit of the same puzzle; %1 is the sum, 0.
inline constexpr Text BackAtSummit =
    QT_TRANSLATE_NOOP("Texts", "Retour au sommet. Votre somme %1.");
//: Said after a step: %1 is the number reached, %2 its row.
inline constexpr Text ReachedOnRow = QT_TRANSLATE_NOOP("Texts", "%1, rangée %2.");
inline constexpr Text SumSoFar = QT_TRANSLATE_NOOP("Texts", "Votre somme %1.");
//: The two numbers the skier can go to next: %1 down to the left, %2 down to the right.
inline constexpr Text NumbersBelow = QT_TRANSLATE_NOOP("Texts", "En bas à gauche %1, à droite %2.");
//: Said with the outcome: %1 is the child's sum, %2 the best sum.
inline constexpr Text OutcomeSums =
    QT_TRANSLATE_NOOP("Texts", "Votre somme %1. Meilleure somme %2.");

// The command line's help; %1 is the program's name, %2 the languages there are,
// %3 the zoom steps in percent.
//: "fit" is a word the command line takes after --zoom: keep it as it is.
inline constexpr Text Help = QT_TRANSLATE_NOOP(
    "Texts", "Utilisation : %1 [OPTION]\n"
             "Le glaveur, un jeu de calcul pour les enfants.\n"
             "\n"
             "Options :\n"
             "  -h, --help       Affiche cette aide et s'arrête.\n"
             "  -v, --version    Affiche la version et s'arrête.\n"
             "  --lang=LANGUE    Joue dans cette langue (%2) au lieu de\n"
             "                   celle du bureau.\n"
             "  --zoom=ZOOM      Affiche le jeu à ce zoom, en pour cent\n"
             "                   (%3), ou avec fit\n"
             "                   aussi grand que la fenêtre le permet ;\n"
             "                   100 par défaut. Jamais plus grand que ce\n"
             "                   que la fenêtre montre en entier ; pour\n"
             "                   voir plus grand, la loupe du bureau.\n"
             "  --read-aloud     Lit le jeu à voix haute, pour les enfants qui ne\n"
             "                   savent pas encore lire (F3 l'active et la coupe,\n"
             "                   F4 répète) ; elle reste coupée quand un lecteur\n"
             "                   d'écran tourne.\n"
             "  --hints          Commence avec l'aide : F5 donne un indice pendant\n"
             "                   la descente, F7 montre pas à pas comment trouver\n"
             "                   la meilleure somme, et après une défaite le\n"
             "                   meilleur chemin est montré (F6 active et coupe\n"
             "                   l'aide).\n"
             "\n"
             "Le jeu prend aussi les options de tout programme Qt, comme\n"
             "-platform NOM ; voir la page de manuel glaveur(6).\n");

// The command line's answers to a mistake, each on one line and in one
// style: the program's name, the option as it was typed, what is wrong with
// it and what it takes, and where to read more.
//: One line answering a mistake on the command line: %1 is the program's name (glaveur), %2 the
//: option or word as it was typed (such as --zoom=110), %3 what is wrong with it (one of the
//: texts below). Keep "--help" as it is.
inline constexpr Text CommandLineMistake =
    QT_TRANSLATE_NOOP("Texts", "%1 : « %2 » : %3 (essayez « %1 --help »)");
//: What is wrong with an option the game does not have, such as --bogus.
inline constexpr Text UnknownOption = QT_TRANSLATE_NOOP("Texts", "option inconnue");
//: What is wrong with a word typed after the game's name that is no option, such as puzzle.txt.
inline constexpr Text NotAnOption =
    QT_TRANSLATE_NOOP("Texts", "ce n'est pas une option ; le jeu ne prend que des options");
//: What is wrong with an option that takes no value given one, such as --hints=yes.
inline constexpr Text TakesNoValue =
    QT_TRANSLATE_NOOP("Texts", "cette option ne prend pas de valeur");
//: What is wrong with an option typed without its value, such as --lang alone; %1 says what
//: the option takes (one of the texts below).
inline constexpr Text ValueMissing = QT_TRANSLATE_NOOP("Texts", "il manque sa valeur ; %1");
//: The same for an option of Qt's own, such as -platform alone.
inline constexpr Text QtValueMissing = QT_TRANSLATE_NOOP("Texts", "il manque sa valeur");
//: What is wrong with --lang given a language the game does not speak; %1 says which it speaks.
inline constexpr Text UnknownLanguage = QT_TRANSLATE_NOOP("Texts", "langue inconnue ; %1");
//: What --lang takes: %1 lists the languages' codes (fr, en, es, de, it).
inline constexpr Text LanguagesAre = QT_TRANSLATE_NOOP("Texts", "les langues sont %1");
//: What is wrong with --zoom given a size the game has not; %1 says which it has.
inline constexpr Text UnknownZoom = QT_TRANSLATE_NOOP("Texts", "zoom inconnu ; %1");
//: What --zoom takes: %1 lists the sizes in percent (100, 125, …, 400), %2 is the word fit,
//: which the command line takes as it is.
inline constexpr Text ZoomsAre = QT_TRANSLATE_NOOP("Texts", "les zooms sont %1 et %2");
//: The game was started where there is no screen to open its window on. %1 is the program's
//: name; keep "xvfb-run -a %1", a command, as it is.
inline constexpr Text NoDisplay =
    QT_TRANSLATE_NOOP("Texts", "%1 : pas d'écran où ouvrir la fenêtre du jeu ; lancez-le depuis "
                               "une session de bureau, ou dans un écran virtuel : xvfb-run -a %1");

// Fresh puzzles, each named by a code that a teacher can give a whole class.
//: The game window's title when every launch deals new puzzles: %1 is the game's name, %2 the
//: code of the puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.
inline constexpr Text TitleWithCode = QT_TRANSLATE_NOOP("Texts", "%1 – montagne %2");
//: Said again on request: %1 is the code of the puzzle on the board, one character at a time.
inline constexpr Text PuzzleCodeIs = QT_TRANSLATE_NOOP("Texts", "Montagne %1.");
//: The command line's help on two options, put in the list of options above. Keep the option
//: names and the code CA7PNW4RK as they are, and the text lined up with the other options.
inline constexpr Text PuzzleOptionsHelp = QT_TRANSLATE_NOOP(
    "Texts", "  --new-puzzles    Donne de nouvelles montagnes à chaque lancement,\n"
             "                   choisies pour apprendre à chercher ; le jeu montre\n"
             "                   le code de chacune.\n"
             "  --puzzle=CODE    Commence par la montagne de ce code (comme CA7PNW4RK,\n"
             "                   en capitales ou non, espaces et tirets permis),\n"
             "                   puis continue avec de nouvelles.\n");
//: Written on the game, under the level, while new puzzles are dealt: %1 is the code of the
//: puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.
inline constexpr Text CodeOnGame = QT_TRANSLATE_NOOP("Texts", "Montagne %1");
//: What is wrong with --puzzle given something that is no puzzle's code at all (see the line
//: answering a mistake, above); %1 says what a code looks like.
inline constexpr Text NotACode =
    QT_TRANSLATE_NOOP("Texts", "ce n'est pas un code de montagne ; %1");
//: What is wrong with --puzzle given a code copied with a mistake: a character mistyped or two
//: swapped. The game deals no mountain rather than another one.
inline constexpr Text CodeHasMistake = QT_TRANSLATE_NOOP(
    "Texts",
    "ce code a une erreur, aucune montagne n'est donnée ; vérifiez-le caractère par caractère");
//: What --puzzle takes. Keep D, C and E, the levels' marks, as they are; %1 is how many
//: characters follow them, %2 the characters a code is written with.
inline constexpr Text CodesAre = QT_TRANSLATE_NOOP(
    "Texts", "un code commence par D, C ou E (son niveau), puis %1 chiffres et lettres parmi %2");

// Reading aloud: its two commands, and the words said when its key turns it
// on or off.
//: The command that turns reading the game aloud on and off, for children who cannot read yet.
inline constexpr Text ReadAloud = QT_TRANSLATE_NOOP("Texts", "Lecture à voix haute");
//: The command that says the last sentence again, and where the skier stands.
inline constexpr Text SayAgain = QT_TRANSLATE_NOOP("Texts", "Répéter");
inline constexpr Text ReadAloudOn = QT_TRANSLATE_NOOP("Texts", "Lecture à voix haute activée");
inline constexpr Text ReadAloudOff = QT_TRANSLATE_NOOP("Texts", "Lecture à voix haute désactivée");

// Help, for a child learning to look ahead: off unless asked for. Its two
// commands, the words said when its key turns it on or off, and what it says.
//: The command that turns help on and off: hints while going down, and the best way after a loss.
inline constexpr Text HelpCommand = QT_TRANSLATE_NOOP("Texts", "Aide");
//: The command that gives a hint for the next step down.
inline constexpr Text HintCommand = QT_TRANSLATE_NOOP("Texts", "Indice");
inline constexpr Text HelpOn = QT_TRANSLATE_NOOP("Texts", "Aide activée");
inline constexpr Text HelpOff = QT_TRANSLATE_NOOP("Texts", "Aide désactivée");
//: The first hint: going down through the number %1 on the left, the child's sum can grow by
//: %2 at most; through the number %3 on the right, by %4 at most.
inline constexpr Text HintSums = QT_TRANSLATE_NOOP(
    "Texts", "Par le %1 à gauche : au mieux %2 de plus. Par le %3 à droite : au mieux %4 de plus.");
//: The second hint: going down to the left, onto the number %1, leads to the larger sum.
inline constexpr Text HintLeftIsBetter =
    QT_TRANSLATE_NOOP("Texts", "Mieux vaut aller à gauche, sur le %1.");
//: The second hint: going down to the right, onto the number %1, leads to the larger sum.
inline constexpr Text HintRightIsBetter =
    QT_TRANSLATE_NOOP("Texts", "Mieux vaut aller à droite, sur le %1.");
//: The second hint when both ways lead as far: %1 is how much the sum can grow, at most.
inline constexpr Text HintBothAreAsGood =
    QT_TRANSLATE_NOOP("Texts", "À gauche ou à droite, c'est pareil : au mieux %1 de plus.");
//: The command that shows, one press at a time, how the best sum is found: totals written
//: beside the numbers from the bottom row up.
inline constexpr Text MethodCommand =
    QT_TRANSLATE_NOOP("Texts", "Comment trouver la meilleure somme");
//: Shown and said at the first press of the method: how each total beside a number is made.
//: Keep it short: it is shown in a small box on the game.
inline constexpr Text MethodRule = QT_TRANSLATE_NOOP(
    "Texts", "De bas en haut : chaque total, c'est le nombre plus le plus grand des deux "
             "totaux juste en dessous.");
//: Said as the method shows the totals of one more row: %1 is the row (1 is the row below the
//: summit), %2 the totals of that row from left to right.
inline constexpr Text MethodRow = QT_TRANSLATE_NOOP("Texts", "Rangée %1 : totaux %2.");
//: Said when the method reaches the top: %1 is the larger of the two top totals, which is the
//: best sum, the same as in the "Meilleure somme" field.
inline constexpr Text MethodFound = QT_TRANSLATE_NOOP(
    "Texts", "En haut, le plus grand total est %1 : c'est la meilleure somme, comme dans "
             "Meilleure somme.");
//: Said when the method rings the best way: %1 lists its numbers from the top, found by going
//: down to the larger total each time (the left one when both are equal).
inline constexpr Text MethodTraced =
    QT_TRANSLATE_NOOP("Texts", "En suivant les plus grands totaux vers le bas : %1.");
//: Said once when the totals of the method are taken off the board.
inline constexpr Text MethodCleared = QT_TRANSLATE_NOOP("Texts", "Totaux effacés.");
//: Added to what a screen reader says of a number while the method shows its total: %1.
inline constexpr Text DiscTotal = QT_TRANSLATE_NOOP("Texts", "total %1");
//: Written on the board under a disc, as short as can be: going down through that disc, the
//: child's sum can grow by %1 at most.
inline constexpr Text HintOnDisc = QT_TRANSLATE_NOOP("Texts", "+%1");
//: Said after a lost descent: %1 lists the numbers of a descent that finds the best sum, from
//: the top; %2 is its sum; %3 the first row where the child's descent went another way.
inline constexpr Text BestWay = QT_TRANSLATE_NOOP(
    "Texts", "Meilleur chemin : %1. Somme %2. Les deux chemins se séparent à la rangée %3.");

//: Said and shown when a hint is asked for where both hints were given already.
inline constexpr Text HintsAllGiven =
    QT_TRANSLATE_NOOP("Texts", "Tu as déjà les deux indices pour ici. À toi de choisir !");
//: Said and shown when a hint is asked for before any puzzle is dealt; "Commencer" is the
//: button that deals one.
inline constexpr Text DealFirst = QT_TRANSLATE_NOOP("Texts", "Clique d'abord sur Commencer.");
//: The keys of the level selector, after "Touche : ": Tab until the level is reached, then %1, the
//: arrow keys up or down.
inline constexpr Text TabThen = QT_TRANSLATE_NOOP("Texts", "Tab jusqu'au niveau, puis %1");
inline constexpr Text UpArrowKey = QT_TRANSLATE_NOOP("Texts", "flèche haut");
inline constexpr Text DownArrowKey = QT_TRANSLATE_NOOP("Texts", "flèche bas");

// Zoom: the commands that draw the whole game larger or smaller.
//: The command that draws the whole game one step larger.
inline constexpr Text ZoomIn = QT_TRANSLATE_NOOP("Texts", "Agrandir");
//: The command that draws the whole game one step smaller.
inline constexpr Text ZoomOut = QT_TRANSLATE_NOOP("Texts", "Réduire");
//: The command that draws the game at its natural size again.
inline constexpr Text ZoomReset = QT_TRANSLATE_NOOP("Texts", "Taille normale");

// A class: the game kept open for the children, and the level a teacher sets.
//: Said and shown, once, as QUITTER or its keys are held down in a classroom: keep holding, and
//: the game ends after three seconds.
inline constexpr Text HoldToQuit =
    QT_TRANSLATE_NOOP("Texts", "Garde appuyé trois secondes pour quitter.");
//: Said and shown in a classroom when QUITTER is let go too soon, or the window is closed: only
//: an adult ends the game, by holding the button %1 (Quitter) down for three seconds.
inline constexpr Text AdultHoldsToQuit =
    QT_TRANSLATE_NOOP("Texts", "Pour quitter, un adulte garde %1 appuyé trois secondes.");
//: What is wrong with --level given a level the game has not (see the line answering a mistake,
//: above); %1 says which it has.
inline constexpr Text UnknownLevel = QT_TRANSLATE_NOOP("Texts", "niveau inconnu ; %1");
//: What --level takes: %1, %2 and %3 are the three levels, each with its number, such as
//: "Débutant (1)".
inline constexpr Text LevelsAre = QT_TRANSLATE_NOOP("Texts", "les niveaux sont %1, %2 et %3");
//: The command line's help on two options, put in the list of options above. Keep the option
//: names as they are, write QUITTER as the button says it and Ctrl+Q as the language's keyboards
//: name it, and keep the text lined up with the other options.
inline constexpr Text ClassroomOptionsHelp = QT_TRANSLATE_NOOP(
    "Texts", "  --level=NIVEAU   Commence à ce niveau : débutant, confirmé ou expert,\n"
             "                   dans une langue du jeu, avec ou sans accents, ou\n"
             "                   1, 2, 3. Avec --puzzle, la montagne du code vient\n"
             "                   d'abord, à son niveau, puis le jeu revient à\n"
             "                   celui-ci.\n"
             "  --classroom      Mode classe : plein écran ; QUITTER, la fermeture\n"
             "                   de la fenêtre et Ctrl+Q ne quittent pas, sauf\n"
             "                   gardés appuyés trois secondes par un adulte. Le\n"
             "                   niveau de --level est gardé : le choix du niveau\n"
             "                   est désactivé.\n");
// Progress, kept only when asked for (--remember): who plays, what each
// child found, and the command line's answers to adults about it.
//: The command line's help on the progress options, put in the list of options above. Keep the
//: option names as they are, and the text lined up with the other options.
inline constexpr Text ProgressOptionsHelp = QT_TRANSLATE_NOOP(
    "Texts", "  --remember       Garde la progression de chaque enfant sur cet ordinateur\n"
             "                   (dans ~/.local/share/glaveur/progress.sqlite) ;\n"
             "                   rien n'en sort. Sans --player, demande qui joue.\n"
             "  --player=NOM     Qui joue (de 1 à 30 caractères), avec --remember.\n"
             "  --progress[=csv] Montre, pour chaque enfant et chaque niveau, les montagnes\n"
             "                   jouées, trouvées du premier coup (la première descente\n"
             "                   trouve la meilleure somme, sans indice, ni méthode, ni\n"
             "                   meilleur chemin montrés), trouvées après de l'aide (plus\n"
             "                   tard : après des indices, la méthode, le meilleur chemin ou\n"
             "                   un autre essai), et pas trouvées ; en CSV avec =csv.\n"
             "  --forget=NOM     Efface la progression de cet enfant.\n");
//: What is wrong with --player given without --remember, which it goes with.
inline constexpr Text PlayerNeedsRemember =
    QT_TRANSLATE_NOOP("Texts", "cette option ne va qu'avec --remember");
//: What is wrong with --player or --forget given an empty or too long name.
inline constexpr Text NameIsWrong = QT_TRANSLATE_NOOP("Texts", "un prénom a de 1 à 30 caractères");
//: What is wrong with --progress given something else than csv.
inline constexpr Text ProgressTakes = QT_TRANSLATE_NOOP("Texts", "l'option ne prend rien ou csv");
//: The progress file cannot be read: %1 is the program's name, %2 the file, which is left as
//: it is.
inline constexpr Text ProgressUnreadable = QT_TRANSLATE_NOOP(
    "Texts", "%1 : la progression de %2 ne peut pas être lue (fichier endommagé, d'un autre "
             "programme ou d'une version plus récente du jeu) ; il n'est pas modifié");
//: The progress file cannot be written: %1 is the program's name, %2 the file.
inline constexpr Text ProgressUnwritable =
    QT_TRANSLATE_NOOP("Texts", "%1 : impossible d'écrire la progression dans %2");
//: --progress when no child's progress was kept yet; %1 is the file.
inline constexpr Text NoProgressYet =
    QT_TRANSLATE_NOOP("Texts", "Aucune progression n'est encore gardée (%1).");
//: --forget: %1 is the child's name, %2 how many finished descents were removed.
inline constexpr Text Forgotten =
    QT_TRANSLATE_NOOP("Texts", "Progression de %1 effacée. Descentes effacées : %2.");
//: --forget given a name that has no progress: %1 is the program's name, %2 the name.
inline constexpr Text UnknownPlayer =
    QT_TRANSLATE_NOOP("Texts", "%1 : aucune progression pour « %2 »");
//: Headings of the table --progress prints, one column each: the child, the level, the puzzles
//: played, found at the first try, found after help, never found, and the last day played.
inline constexpr Text ChildHeading = QT_TRANSLATE_NOOP("Texts", "Enfant");
inline constexpr Text PlayedHeading = QT_TRANSLATE_NOOP("Texts", "Jouées");
inline constexpr Text FirstTryHeading = QT_TRANSLATE_NOOP("Texts", "Du premier coup");
inline constexpr Text AfterHelpHeading = QT_TRANSLATE_NOOP("Texts", "Après aide");
inline constexpr Text LostHeading = QT_TRANSLATE_NOOP("Texts", "Pas trouvées");
inline constexpr Text LastPlayedHeading = QT_TRANSLATE_NOOP("Texts", "Dernière partie");
//: Shown and said once when the progress file cannot be read: %1 is the file, left as it is.
inline constexpr Text NotKeptUnreadable = QT_TRANSLATE_NOOP(
    "Texts", "Ta progression n'est pas gardée cette fois : le fichier %1 ne peut pas être lu. "
             "Il n'est pas modifié.");
//: Shown and said once when the progress file cannot be written (read-only folder, full disk).
inline constexpr Text NotKeptUnwritable = QT_TRANSLATE_NOOP(
    "Texts", "Ta progression n'est pas gardée cette fois : impossible d'écrire dans %1.");
//: Shown and said once after five puzzles in a row at a level were each found at the first
//: try: %1 is the next level. The game never changes the level by itself.
inline constexpr Text NextLevelSuggested = QT_TRANSLATE_NOOP(
    "Texts", "Cinq montagnes de suite trouvées du premier coup ! Essaie le niveau %1.");
//: One level's progress, said to a screen reader and aloud: %1 is the level, %2 how many
//: puzzles were played, %3 how many found at the first try, %4 how many found after help.
inline constexpr Text LevelSummary = QT_TRANSLATE_NOOP(
    "Texts", "%1 : %2 montagnes jouées, %3 trouvées du premier coup, %4 trouvées après de l'aide.");
//: Shown and printed when the window asking who plays was closed without a name.
inline constexpr Text NobodyChosen = QT_TRANSLATE_NOOP(
    "Texts", "Personne n'a été choisi : la progression n'est pas gardée cette fois.");
//: The title and heading of the window, at start, where a child picks their name.
inline constexpr Text WhoPlays = QT_TRANSLATE_NOOP("Texts", "Qui joue ?");
//: Labels the field where a child not yet listed types their name.
inline constexpr Text NewPlayer = QT_TRANSLATE_NOOP("Texts", "Nouveau prénom :");
//: The button that starts the game with the name typed.
inline constexpr Text PlayWord = QT_TRANSLATE_NOOP("Texts", "Jouer");
//: The command, key F8 and a picture button, that opens the child's progress.
inline constexpr Text ShowProgress = QT_TRANSLATE_NOOP("Texts", "Ma progression");
//: The title of the progress window: %1 is the child's name.
inline constexpr Text ProgressOf = QT_TRANSLATE_NOOP("Texts", "Progression de %1");
//: The chart of the progress window: puzzles found on each of the last fourteen days.
inline constexpr Text Fortnight = QT_TRANSLATE_NOOP("Texts", "Les 14 derniers jours");
//: One level's progress when no puzzle was played there yet: %1 is the level.
inline constexpr Text LevelNotPlayed = QT_TRANSLATE_NOOP("Texts", "%1 : pas encore jouée.");

} // namespace Texts
