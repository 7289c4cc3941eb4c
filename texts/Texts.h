// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Every word the child reads or hears, in French and in UTF-8, gathered here
// so that they are found together and can one day be translated together.
// Plain C++: the game's core names its levels with these too.
namespace Texts {

using Text = std::string_view;

// The game window.
inline constexpr Text GameTitle = "Le glaveur";
inline constexpr Text Beginner = "Débutant";
inline constexpr Text Confirmed = "Confirmé";
inline constexpr Text Expert = "Expert";
inline constexpr Text BestSum = "Meilleure somme";
inline constexpr Text YourSum = "Votre somme";
inline constexpr Text Level = "Niveau";
// The level selector's label as a screen reader says it, with the level in play.
inline constexpr Text LevelIs = "Niveau : %1";
// The words painted on the picture buttons.
inline constexpr Text NewGameWord = "COMMENCER";
inline constexpr Text RestartWord = "RECOMMENCER";
inline constexpr Text RulesWord = "RÈGLES";
inline constexpr Text QuitWord = "QUITTER";

// The end of a descent.
inline constexpr Text MessageTitle = "Message !";
inline constexpr Text Won = "Bravo, vous avez gagné !";
inline constexpr Text Lost = "Perdu. Cherchez mieux !";
inline constexpr Text Ok = "OK";
inline constexpr Text Cancel = "Annuler";

// The rules window; the third and fifth lines end with a space.
inline constexpr Text RulesTitle = "Règles";
inline constexpr Text Rules = "Le glaveur\n"
                              "\n"
                              "Aide le glaveur dans sa descente afin qu'il totalise la meilleure "
                              "somme \n"
                              "possible.\n"
                              "Tu dois choisir à chaque fois entre la flèche de droite et la "
                              "flèche de \n"
                              "gauche.\n"
                              "Si tu ne réussis pas à trouver la meilleure somme, recommence.\n"
                              "\n"
                              "Pour jouer, clique sur Commencer.";

// The best players' window.
inline constexpr Text BestPlayersTitle = "Les meilleurs";
inline constexpr Text YourName = "Votre nom";

// What a screen reader says for each control. The buttons' words are in
// sentence case, as the rules write them, so that speech says them as words.
inline constexpr Text Mountain = "Montagne";
inline constexpr Text StepLeft = "Descendre à gauche";
inline constexpr Text StepRight = "Descendre à droite";
inline constexpr Text NewGame = "Commencer";
inline constexpr Text Restart = "Recommencer";
inline constexpr Text ShowRules = "Règles";
inline constexpr Text Quit = "Quitter";
inline constexpr Text RulesOfTheGame = "Règles du jeu";

// Said after a command's name, so that a screen reader user learns its keys.
// The keypad is left out: a screen reader keeps its keys for itself.
inline constexpr Text StepLeftKeys = "Touche : flèche gauche";
inline constexpr Text StepRightKeys = "Touche : flèche droite";
inline constexpr Text NewGameKeys = "Touche : Ctrl+N ou F2";
inline constexpr Text RestartKeys = "Touche : Ctrl+R";
inline constexpr Text RulesKeys = "Touche : F1";
inline constexpr Text QuitKeys = "Touche : Ctrl+Q";

// The board as a screen reader tells it; %1, %2 … are filled in.
inline constexpr Text NoNumbersYet = "Pas encore de nombres";
inline constexpr Text SkierAtSummit = "Le glaveur est au sommet";
inline constexpr Text SkierOnDisc = "Le glaveur est sur le %1, rangée %2";
inline constexpr Text DiscPlace = "Rangée %1, place %2 sur %3";
inline constexpr Text OnDescent = "sur la descente";
inline constexpr Text SkierHere = "le glaveur est ici";

// What a screen reader says as the game goes; %1, %2 are filled in with the
// numbers as the screen writes them. One event, one utterance: the sentences
// are joined with a space.
inline constexpr Text DealtAtLevel = "Niveau %1. Meilleure somme %2.";
inline constexpr Text BackAtSummit = "Retour au sommet. Votre somme %1.";
inline constexpr Text ReachedOnRow = "%1, rangée %2.";
inline constexpr Text SumSoFar = "Votre somme %1.";
inline constexpr Text NumbersBelow = "En bas à gauche %1, à droite %2.";
inline constexpr Text OutcomeSums = "Votre somme %1. Meilleure somme %2.";

// Reading aloud: its two commands and the keys said with them, and the words
// said when the key turns it on or off.
inline constexpr Text ReadAloud = "Lecture à voix haute";
inline constexpr Text SayAgain = "Répéter";
inline constexpr Text ReadAloudKeys = "Touche : F3";
inline constexpr Text SayAgainKeys = "Touche : F4";
inline constexpr Text ReadAloudOn = "Lecture à voix haute activée";
inline constexpr Text ReadAloudOff = "Lecture à voix haute désactivée";

} // namespace Texts
