<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>Texts</name>
    <message>
        <source>Débutant</source>
        <extracomment>A level of the game: six rows of whole numbers from 1 to 9.</extracomment>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Confirmé</source>
        <extracomment>A level of the game: nine rows of whole numbers from 1 to 9.</extracomment>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>A level of the game: six rows of numbers with one decimal.</extracomment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Meilleure somme</source>
        <extracomment>Labels the field that shows the largest sum a descent can collect.</extracomment>
        <translation>Best sum</translation>
    </message>
    <message>
        <source>Votre somme</source>
        <extracomment>Labels the field that shows the sum the child has collected so far.</extracomment>
        <translation>Your sum</translation>
    </message>
    <message>
        <source>Niveau</source>
        <extracomment>Labels the level selector.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Niveau : %1</source>
        <extracomment>The level selector&apos;s label as a screen reader says it; %1 is the level in play.</extracomment>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>COMMENCER</source>
        <extracomment>Painted in capitals on the button that deals a new puzzle; keep it short.</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>RECOMMENCER</source>
        <extracomment>Painted in capitals on the button that sends the skier back to the summit of the same puzzle.</extracomment>
        <translation>TRY AGAIN</translation>
    </message>
    <message>
        <source>RÈGLES</source>
        <extracomment>Painted in capitals on the button that opens the rules.</extracomment>
        <translation>RULES</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <extracomment>Painted in capitals on the button that ends the game.</extracomment>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>Message !</source>
        <extracomment>The title of the window that tells the outcome of a descent.</extracomment>
        <translation>Message!</translation>
    </message>
    <message>
        <source>Bravo, vous avez gagné !</source>
        <extracomment>The child&apos;s sum is the best one.</extracomment>
        <translation>Well done, you won!</translation>
    </message>
    <message>
        <source>Perdu. Cherchez mieux !</source>
        <extracomment>The child&apos;s sum is below the best one; the same puzzle comes back.</extracomment>
        <translation>You lost. Look for a better way!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Le glaveur

Aide le glaveur dans sa descente afin qu&apos;il totalise la meilleure somme 
possible.
Tu dois choisir à chaque fois entre la flèche de droite et la flèche de 
gauche.
Si tu ne réussis pas à trouver la meilleure somme, recommence.

Pour jouer, clique sur Commencer.</source>
        <extracomment>The rules, told to a child of 6 to 10 in the familiar form. The first line is the game&apos;s name. The French keeps its nine lines and their breaks exactly as they are (the third and fifth lines end with a space); a translation writes each sentence on one line, or a whole paragraph, with its own breaks or none: the window wraps the lines to its width. Keep the blank lines between the paragraphs. Name the character by what the reader understands (the skier), and call the sum by the words of the &quot;Meilleure somme&quot; label.</extracomment>
        <translation>Le glaveur

Help the skier go down the mountain and collect the best sum he can.
Each time, choose between the right arrow and the left arrow.
If you do not find the best sum, try again.

To play, click on Start.</translation>
    </message>
    <message>
        <source>Les meilleurs</source>
        <translation>Best players</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Montagne</source>
        <extracomment>The board, a mountain with the numbers on it, as a screen reader names it.</extracomment>
        <translation>Mountain</translation>
    </message>
    <message>
        <source>Descendre à gauche</source>
        <translation>Go down left</translation>
    </message>
    <message>
        <source>Descendre à droite</source>
        <translation>Go down right</translation>
    </message>
    <message>
        <source>Commencer</source>
        <extracomment>The button that deals a new puzzle, as a screen reader says it.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Touche : %1</source>
        <extracomment>%1 is one key or several, such as &quot;Ctrl+N ou F2&quot;.</extracomment>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <extracomment>Joins two keys of one command: %1 or %2.</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>flèche gauche</source>
        <translation>left arrow</translation>
    </message>
    <message>
        <source>flèche droite</source>
        <translation>right arrow</translation>
    </message>
    <message>
        <source>Pas encore de nombres</source>
        <translation>No numbers yet</translation>
    </message>
    <message>
        <source>Le glaveur est au sommet</source>
        <extracomment>The skier is the character the child takes down the mountain.</extracomment>
        <translation>The skier is at the top</translation>
    </message>
    <message>
        <source>Le glaveur est sur le %1, rangée %2</source>
        <extracomment>%1 is the number the skier stands on, %2 its row (1 is the row below the summit).</extracomment>
        <translation>The skier is on the %1, row %2</translation>
    </message>
    <message>
        <source>Rangée %1, place %2 sur %3</source>
        <extracomment>A number&apos;s place on the board: row %1, place %2 of the %3 numbers of that row.</extracomment>
        <translation>Row %1, position %2 of %3</translation>
    </message>
    <message>
        <source>sur la descente</source>
        <extracomment>Said of a number the skier&apos;s descent went through.</extracomment>
        <translation>on the way down</translation>
    </message>
    <message>
        <source>le glaveur est ici</source>
        <translation>the skier is here</translation>
    </message>
    <message>
        <source>Niveau %1. Meilleure somme %2.</source>
        <extracomment>Said when a puzzle is dealt: %1 is the level, %2 the best sum.</extracomment>
        <translation>Level %1. Best sum %2.</translation>
    </message>
    <message>
        <source>Retour au sommet. Votre somme %1.</source>
        <extracomment>Said when the skier goes back to the summit of the same puzzle; %1 is the sum, 0.</extracomment>
        <translation>Back at the top. Your sum %1.</translation>
    </message>
    <message>
        <source>%1, rangée %2.</source>
        <extracomment>Said after a step: %1 is the number reached, %2 its row.</extracomment>
        <translation>%1, row %2.</translation>
    </message>
    <message>
        <source>Votre somme %1.</source>
        <translation>Your sum %1.</translation>
    </message>
    <message>
        <source>En bas à gauche %1, à droite %2.</source>
        <extracomment>The two numbers the skier can go to next: %1 down to the left, %2 down to the right.</extracomment>
        <translation>Down left %1, down right %2.</translation>
    </message>
    <message>
        <source>Votre somme %1. Meilleure somme %2.</source>
        <extracomment>Said with the outcome: %1 is the child&apos;s sum, %2 the best sum.</extracomment>
        <translation>Your sum %1. Best sum %2.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <extracomment>The command that turns reading the game aloud on and off, for children who cannot read yet.</extracomment>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Répéter</source>
        <extracomment>The command that says the last sentence again, and where the skier stands.</extracomment>
        <translation>Say it again</translation>
    </message>
    <message>
        <source>Lecture à voix haute activée</source>
        <translation>Reading aloud on</translation>
    </message>
    <message>
        <source>Lecture à voix haute désactivée</source>
        <translation>Reading aloud off</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <extracomment>The command that draws the whole game one step larger.</extracomment>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Réduire</source>
        <extracomment>The command that draws the whole game one step smaller.</extracomment>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <extracomment>The command that draws the game at its natural size again.</extracomment>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>on peut y aller</source>
        <extracomment>Said of the two numbers the skier can go to with one step.</extracomment>
        <translation>you can go there</translation>
    </message>
    <message>
        <source>Aller ici</source>
        <extracomment>The action a screen reader offers on a number the skier can go to: one step there.</extracomment>
        <translation>Go here</translation>
    </message>
    <message>
        <source>%1 – montagne %2</source>
        <extracomment>The game window&apos;s title when every launch deals new puzzles: %1 is the game&apos;s name, %2 the code of the puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.</extracomment>
        <translation>%1 – mountain %2</translation>
    </message>
    <message>
        <source>Montagne %1.</source>
        <extracomment>Said again on request: %1 is the code of the puzzle on the board, one character at a time.</extracomment>
        <translation>Mountain %1.</translation>
    </message>
    <message>
        <source>Aide</source>
        <extracomment>The command that turns help on and off: hints while going down, and the best way after a loss.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Indice</source>
        <extracomment>The command that gives a hint for the next step down.</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Aide activée</source>
        <translation>Help on</translation>
    </message>
    <message>
        <source>Aide désactivée</source>
        <translation>Help off</translation>
    </message>
    <message>
        <source>Par le %1 à gauche : au mieux %2 de plus. Par le %3 à droite : au mieux %4 de plus.</source>
        <extracomment>The first hint: going down through the number %1 on the left, the child&apos;s sum can grow by %2 at most; through the number %3 on the right, by %4 at most.</extracomment>
        <translation>Left, through the %1: up to %2 more. Right, through the %3: up to %4 more.</translation>
    </message>
    <message>
        <source>Mieux vaut aller à gauche, sur le %1.</source>
        <extracomment>The second hint: going down to the left, onto the number %1, leads to the larger sum.</extracomment>
        <translation>Better go left, to the %1.</translation>
    </message>
    <message>
        <source>Mieux vaut aller à droite, sur le %1.</source>
        <extracomment>The second hint: going down to the right, onto the number %1, leads to the larger sum.</extracomment>
        <translation>Better go right, to the %1.</translation>
    </message>
    <message>
        <source>À gauche ou à droite, c&apos;est pareil : au mieux %1 de plus.</source>
        <extracomment>The second hint when both ways lead as far: %1 is how much the sum can grow, at most.</extracomment>
        <translation>Left or right, it is the same: up to %1 more.</translation>
    </message>
    <message>
        <source>Meilleur chemin : %1. Somme %2. Les deux chemins se séparent à la rangée %3.</source>
        <extracomment>Said after a lost descent: %1 lists the numbers of a descent that finds the best sum, from the top; %2 is its sum; %3 the first row where the child&apos;s descent went another way.</extracomment>
        <translation>Best way: %1. Sum %2. Your way and the best way split at row %3.</translation>
    </message>
    <message>
        <source>INDICE</source>
        <extracomment>Painted in capitals on the button, shown only while help is on, that gives a hint for the next step down.</extracomment>
        <translation>HINT</translation>
    </message>
    <message>
        <source>+%1</source>
        <extracomment>Written on the board under a disc, as short as can be: going down through that disc, the child&apos;s sum can grow by %1 at most.</extracomment>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 : « %2 » : %3 (essayez « %1 --help »)</source>
        <extracomment>One line answering a mistake on the command line: %1 is the program&apos;s name (glaveur), %2 the option or word as it was typed (such as --zoom=110), %3 what is wrong with it (one of the texts below). Keep &quot;--help&quot; as it is.</extracomment>
        <translation>%1: &apos;%2&apos;: %3 (try &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>option inconnue</source>
        <extracomment>What is wrong with an option the game does not have, such as --bogus.</extracomment>
        <translation>unknown option</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une option ; le jeu ne prend que des options</source>
        <extracomment>What is wrong with a word typed after the game&apos;s name that is no option, such as puzzle.txt.</extracomment>
        <translation>not an option; the game takes options only</translation>
    </message>
    <message>
        <source>cette option ne prend pas de valeur</source>
        <extracomment>What is wrong with an option that takes no value given one, such as --hints=yes.</extracomment>
        <translation>this option takes no value</translation>
    </message>
    <message>
        <source>il manque sa valeur ; %1</source>
        <extracomment>What is wrong with an option typed without its value, such as --lang alone; %1 says what the option takes (one of the texts below).</extracomment>
        <translation>its value is missing; %1</translation>
    </message>
    <message>
        <source>il manque sa valeur</source>
        <extracomment>The same for an option of Qt&apos;s own, such as -platform alone.</extracomment>
        <translation>its value is missing</translation>
    </message>
    <message>
        <source>langue inconnue ; %1</source>
        <extracomment>What is wrong with --lang given a language the game does not speak; %1 says which it speaks.</extracomment>
        <translation>unknown language; %1</translation>
    </message>
    <message>
        <source>les langues sont %1</source>
        <extracomment>What --lang takes: %1 lists the languages&apos; codes (fr, en, es, de, it).</extracomment>
        <translation>the languages are %1</translation>
    </message>
    <message>
        <source>zoom inconnu ; %1</source>
        <extracomment>What is wrong with --zoom given a size the game has not; %1 says which it has.</extracomment>
        <translation>unknown zoom; %1</translation>
    </message>
    <message>
        <source>les zooms sont %1 et %2</source>
        <extracomment>What --zoom takes: %1 lists the sizes in percent (100, 125, …, 400), %2 is the word fit, which the command line takes as it is.</extracomment>
        <translation>the zooms are %1 and %2</translation>
    </message>
    <message>
        <source>%1 : pas d&apos;écran où ouvrir la fenêtre du jeu ; lancez-le depuis une session de bureau, ou dans un écran virtuel : xvfb-run -a %1</source>
        <extracomment>The game was started where there is no screen to open its window on. %1 is the program&apos;s name; keep &quot;xvfb-run -a %1&quot;, a command, as it is.</extracomment>
        <translation>%1: no display to open the game window on; start it from a desktop session, or under a virtual one: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>  --new-puzzles    Donne de nouvelles montagnes à chaque lancement,
                   choisies pour apprendre à chercher ; le jeu montre
                   le code de chacune.
  --puzzle=CODE    Commence par la montagne de ce code (comme CA7PNW4RK,
                   en capitales ou non, espaces et tirets permis),
                   puis continue avec de nouvelles.
</source>
        <extracomment>The command line&apos;s help on two options, put in the list of options above. Keep the option names and the code CA7PNW4RK as they are, and the text lined up with the other options.</extracomment>
        <translation>  --new-puzzles    Deal new mountains at every launch, chosen to
                   teach how to look for the best sum; the game
                   shows the code of each one.
  --puzzle=CODE    Start with the mountain of this code (such as
                   CA7PNW4RK; small letters, spaces and dashes are
                   all right), then go on with new ones.
</translation>
    </message>
    <message>
        <source>Montagne %1</source>
        <extracomment>Written on the game, under the level, while new puzzles are dealt: %1 is the code of the puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.</extracomment>
        <translation>Mountain %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un code de montagne ; %1</source>
        <extracomment>What is wrong with --puzzle given something that is no puzzle&apos;s code at all (see the line answering a mistake, above); %1 says what a code looks like.</extracomment>
        <translation>not a mountain&apos;s code; %1</translation>
    </message>
    <message>
        <source>ce code a une erreur, aucune montagne n&apos;est donnée ; vérifiez-le caractère par caractère</source>
        <extracomment>What is wrong with --puzzle given a code copied with a mistake: a character mistyped or two swapped. The game deals no mountain rather than another one.</extracomment>
        <translation>the code has a mistake, so no mountain is dealt; check it character by character</translation>
    </message>
    <message>
        <source>un code commence par D, C ou E (son niveau), puis %1 chiffres et lettres parmi %2</source>
        <extracomment>What --puzzle takes. Keep D, C and E, the levels&apos; marks, as they are; %1 is how many characters follow them, %2 the characters a code is written with.</extracomment>
        <translation>a code is D, C or E (its level) then %1 digits and letters from %2</translation>
    </message>
    <message>
        <source>Avec l&apos;aide :</source>
        <extracomment>The heading of what the help shows, below the rules when help is on.</extracomment>
        <translation>With help:</translation>
    </message>
    <message>
        <source>%1 près d&apos;un nombre : en passant par ce nombre, tu peux encore ajouter au plus %2 jusqu&apos;en bas, ce nombre compris.</source>
        <extracomment>Explains the mark written beside a number on the board while a hint is shown: %1 is such a mark (+12), %2 its number (12). The number beside which it stands counts in the sum.</extracomment>
        <translation>%1 beside a number: going through that number, you can still add at most %2 down to the bottom, that number included.</translation>
    </message>
    <message>
        <source>Des ronds autour des nombres, après une descente ratée : le meilleur chemin.</source>
        <extracomment>Explains the rings drawn round numbers after a descent that missed the best sum.</extracomment>
        <translation>Rings round numbers, after you lose: the best way.</translation>
    </message>
    <message>
        <source>Les touches :</source>
        <extracomment>The heading of the list of keys, below the rules when help is on.</extracomment>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>One line of the list of keys: %1 what they do, such as &quot;Commencer&quot;, %2 the keys, such as &quot;Ctrl+N ou F2&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tu as déjà les deux indices pour ici. À toi de choisir !</source>
        <extracomment>Said and shown when a hint is asked for where both hints were given already.</extracomment>
        <translation>You already have both hints for here. Your turn to choose!</translation>
    </message>
    <message>
        <source>Clique d&apos;abord sur Commencer.</source>
        <extracomment>Said and shown when a hint is asked for before any puzzle is dealt; &quot;Commencer&quot; is the button that deals one.</extracomment>
        <translation>Click on Start first.</translation>
    </message>
    <message>
        <source>Tab jusqu&apos;au niveau, puis %1</source>
        <extracomment>The keys of the level selector, after &quot;Touche : &quot;: Tab until the level is reached, then %1, the arrow keys up or down.</extracomment>
        <translation>Tab to the level, then %1</translation>
    </message>
    <message>
        <source>flèche haut</source>
        <translation>up arrow</translation>
    </message>
    <message>
        <source>flèche bas</source>
        <translation>down arrow</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <extracomment>Painted in capitals beside INDICE, shown only while help is on, on the button that shows, step by step, how the best sum is found. A short word a child of eight knows: &quot;how?&quot;.</extracomment>
        <translation>HOW</translation>
    </message>
    <message>
        <source>Des totaux sur les nombres, de bas en haut : chaque nombre plus le plus grand des deux totaux juste en dessous. En haut, le plus grand total est la meilleure somme.</source>
        <extracomment>Explains the totals the method writes on the numbers, one row more at each press, from the bottom row up (the command &quot;Comment trouver la meilleure somme&quot;).</extracomment>
        <translation>Totals on the numbers, from the bottom up: each number plus the larger of the two totals just below it. At the top, the larger total is the best sum.</translation>
    </message>
    <message>
        <source>Utilisation : %1 [OPTION]
Le glaveur, un jeu de calcul pour les enfants.

Options :
  -h, --help       Affiche cette aide et s&apos;arrête.
  -v, --version    Affiche la version et s&apos;arrête.
  --lang=LANGUE    Joue dans cette langue (%2) au lieu de
                   celle du bureau.
  --zoom=ZOOM      Affiche le jeu à ce zoom, en pour cent
                   (%3), ou avec fit
                   aussi grand que la fenêtre le permet ;
                   100 par défaut. Jamais plus grand que ce
                   que la fenêtre montre en entier ; pour
                   voir plus grand, la loupe du bureau.
  --read-aloud     Lit le jeu à voix haute, pour les enfants qui ne
                   savent pas encore lire (F3 l&apos;active et la coupe,
                   F4 répète) ; elle reste coupée quand un lecteur
                   d&apos;écran tourne.
  --hints          Commence avec l&apos;aide : F5 donne un indice pendant
                   la descente, F7 montre pas à pas comment trouver
                   la meilleure somme, et après une défaite le
                   meilleur chemin est montré (F6 active et coupe
                   l&apos;aide).

Le jeu prend aussi les options de tout programme Qt, comme
-platform NOM ; voir la page de manuel glaveur(6).
</source>
        <extracomment>&quot;fit&quot; is a word the command line takes after --zoom: keep it as it is.</extracomment>
        <translation>Usage: %1 [OPTION]
Le glaveur, an arithmetic game for children.

Options:
  -h, --help       Show this help and exit.
  -v, --version    Show the version and exit.
  --lang=LANGUAGE  Play in this language (%2) instead of
                   the desktop&apos;s.
  --zoom=ZOOM      Show the game at this zoom, in percent
                   (%3), or with fit
                   as large as the window allows;
                   100 by default. Never larger than the
                   window shows whole; for more, use the
                   desktop&apos;s magnifier.
  --read-aloud     Read the game aloud, for children who cannot
                   read yet (F3 turns it on and off, F4 says it
                   again); it stays off while a screen reader
                   runs.
  --hints          Start with help on: F5 gives a hint on the way
                   down, F7 shows step by step how to find the best
                   sum, and after a loss the best way is shown
                   (F6 turns help on and off).

The game also takes the options of every Qt program, such as
-platform NAME; see the manual page glaveur(6).
</translation>
    </message>
    <message>
        <source>Comment trouver la meilleure somme</source>
        <extracomment>The command that shows, one press at a time, how the best sum is found: totals written beside the numbers from the bottom row up.</extracomment>
        <translation>How to find the best sum</translation>
    </message>
    <message>
        <source>De bas en haut : chaque total, c&apos;est le nombre plus le plus grand des deux totaux juste en dessous.</source>
        <extracomment>Shown and said at the first press of the method: how each total beside a number is made. Keep it short: it is shown in a small box on the game.</extracomment>
        <translation>From the bottom up: each total is the number plus the larger of the two totals just below.</translation>
    </message>
    <message>
        <source>Rangée %1 : totaux %2.</source>
        <extracomment>Said as the method shows the totals of one more row: %1 is the row (1 is the row below the summit), %2 the totals of that row from left to right.</extracomment>
        <translation>Row %1: totals %2.</translation>
    </message>
    <message>
        <source>En haut, le plus grand total est %1 : c&apos;est la meilleure somme, comme dans Meilleure somme.</source>
        <extracomment>Said when the method reaches the top: %1 is the larger of the two top totals, which is the best sum, the same as in the &quot;Meilleure somme&quot; field.</extracomment>
        <translation>At the top, the larger total is %1: that is the best sum, as in Best sum.</translation>
    </message>
    <message>
        <source>En suivant les plus grands totaux vers le bas : %1.</source>
        <extracomment>Said when the method rings the best way: %1 lists its numbers from the top, found by going down to the larger total each time (the left one when both are equal).</extracomment>
        <translation>Following the larger totals down: %1.</translation>
    </message>
    <message>
        <source>Totaux effacés.</source>
        <extracomment>Said once when the totals of the method are taken off the board.</extracomment>
        <translation>Totals cleared.</translation>
    </message>
    <message>
        <source>total %1</source>
        <extracomment>Added to what a screen reader says of a number while the method shows its total: %1.</extracomment>
        <translation>total %1</translation>
    </message>
    <message>
        <source>Garde appuyé trois secondes pour quitter.</source>
        <extracomment>Said and shown, once, as QUITTER or its keys are held down in a classroom: keep holding, and the game ends after three seconds.</extracomment>
        <translation>Keep holding for three seconds to quit.</translation>
    </message>
    <message>
        <source>Pour quitter, un adulte garde %1 appuyé trois secondes.</source>
        <extracomment>Said and shown in a classroom when QUITTER is let go too soon, or the window is closed: only an adult ends the game, by holding the button %1 (Quitter) down for three seconds.</extracomment>
        <translation>To quit, an adult holds %1 down for three seconds.</translation>
    </message>
    <message>
        <source>niveau inconnu ; %1</source>
        <extracomment>What is wrong with --level given a level the game has not (see the line answering a mistake, above); %1 says which it has.</extracomment>
        <translation>unknown level; %1</translation>
    </message>
    <message>
        <source>les niveaux sont %1, %2 et %3</source>
        <extracomment>What --level takes: %1, %2 and %3 are the three levels, each with its number, such as &quot;Débutant (1)&quot;.</extracomment>
        <translation>the levels are %1, %2 and %3</translation>
    </message>
    <message>
        <source>  --level=NIVEAU   Commence à ce niveau : débutant, confirmé ou expert,
                   dans une langue du jeu, avec ou sans accents, ou
                   1, 2, 3. Avec --puzzle, la montagne du code vient
                   d&apos;abord, à son niveau, puis le jeu revient à
                   celui-ci.
  --classroom      Mode classe : plein écran ; QUITTER, la fermeture
                   de la fenêtre et Ctrl+Q ne quittent pas, sauf
                   gardés appuyés trois secondes par un adulte. Le
                   niveau de --level est gardé : le choix du niveau
                   est désactivé.
</source>
        <extracomment>The command line&apos;s help on two options, put in the list of options above. Keep the option names as they are, write QUITTER as the button says it and Ctrl+Q as the language&apos;s keyboards name it, and keep the text lined up with the other options.</extracomment>
        <translation>  --level=LEVEL    Start at this level: beginner, advanced or expert,
                   in any of the game&apos;s languages, with or without
                   accents, or 1, 2, 3. With --puzzle, the code&apos;s
                   mountain comes first, at its own level, then the
                   game comes back to this one.
  --classroom      Classroom mode: full screen; QUIT, closing the
                   window and Ctrl+Q do not quit unless an adult
                   holds them down for three seconds. The level of
                   --level is kept: the level cannot be changed.
</translation>
    </message>
    <message>
        <source>  --remember       Garde la progression de chaque enfant sur cet ordinateur
                   (dans ~/.local/share/glaveur/progress.sqlite) ;
                   rien n&apos;en sort. Sans --player, demande qui joue.
  --player=NOM     Qui joue (de 1 à 30 caractères), avec --remember.
  --progress[=csv] Montre, pour chaque enfant et chaque niveau, les montagnes
                   jouées, trouvées du premier coup (la première descente
                   trouve la meilleure somme, sans indice, ni méthode, ni
                   meilleur chemin montrés), trouvées après de l&apos;aide (plus
                   tard : après des indices, la méthode, le meilleur chemin ou
                   un autre essai), et pas trouvées ; en CSV avec =csv.
  --forget=NOM     Efface la progression de cet enfant.
</source>
        <extracomment>The command line&apos;s help on the progress options, put in the list of options above. Keep the option names as they are, and the text lined up with the other options.</extracomment>
        <translation>  --remember       Keep each child&apos;s progress on this computer
                   (in ~/.local/share/glaveur/progress.sqlite);
                   nothing leaves it. Without --player, ask who plays.
  --player=NAME    Who plays (1 to 30 characters), with --remember.
  --progress[=csv] Show, for each child and level, the mountains played, found
                   at the first try (the first descent finds the best sum,
                   with no hint, no method and no best way shown), found after
                   help (later: after hints, the method, the best way or
                   another try), and not found; as CSV with =csv.
  --forget=NAME    Remove this child&apos;s progress.
</translation>
    </message>
    <message>
        <source>cette option ne va qu&apos;avec --remember</source>
        <extracomment>What is wrong with --player given without --remember, which it goes with.</extracomment>
        <translation>this option goes only with --remember</translation>
    </message>
    <message>
        <source>un prénom a de 1 à 30 caractères</source>
        <extracomment>What is wrong with --player or --forget given an empty or too long name.</extracomment>
        <translation>a name has 1 to 30 characters</translation>
    </message>
    <message>
        <source>l&apos;option ne prend rien ou csv</source>
        <extracomment>What is wrong with --progress given something else than csv.</extracomment>
        <translation>the option takes nothing or csv</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;écrire la progression dans %2</source>
        <extracomment>The progress file cannot be written: %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: cannot write the progress in %2</translation>
    </message>
    <message>
        <source>Aucune progression n&apos;est encore gardée (%1).</source>
        <extracomment>--progress when no child&apos;s progress was kept yet; %1 is the file.</extracomment>
        <translation>No progress is kept yet (%1).</translation>
    </message>
    <message>
        <source>Progression de %1 effacée. Descentes effacées : %2.</source>
        <extracomment>--forget: %1 is the child&apos;s name, %2 how many finished descents were removed.</extracomment>
        <translation>Progress of %1 removed. Descents removed: %2.</translation>
    </message>
    <message>
        <source>%1 : aucune progression pour « %2 »</source>
        <extracomment>--forget given a name that has no progress: %1 is the program&apos;s name, %2 the name.</extracomment>
        <translation>%1: no progress for &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Enfant</source>
        <extracomment>Headings of the table --progress prints, one column each: the child, the level, the puzzles played, found at the first try, found after help, never found, and the last day played.</extracomment>
        <translation>Child</translation>
    </message>
    <message>
        <source>Jouées</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Du premier coup</source>
        <translation>First try</translation>
    </message>
    <message>
        <source>Après aide</source>
        <translation>After help</translation>
    </message>
    <message>
        <source>Pas trouvées</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Ta progression n&apos;est pas gardée cette fois : impossible d&apos;écrire dans %1.</source>
        <extracomment>Shown and said once when the progress file cannot be written (read-only folder, full disk).</extracomment>
        <translation>Your progress is not kept this time: %1 cannot be written.</translation>
    </message>
    <message>
        <source>Cinq montagnes de suite trouvées du premier coup ! Essaie le niveau %1.</source>
        <extracomment>Shown and said once after five puzzles in a row at a level were each found at the first try: %1 is the next level. The game never changes the level by itself.</extracomment>
        <translation>Five mountains in a row found at the first try! Try the %1 level.</translation>
    </message>
    <message>
        <source>%1 : %2 montagnes jouées, %3 trouvées du premier coup, %4 trouvées après de l&apos;aide.</source>
        <extracomment>One level&apos;s progress, said to a screen reader and aloud: %1 is the level, %2 how many puzzles were played, %3 how many found at the first try, %4 how many found after help.</extracomment>
        <translation>%1: %2 mountains played, %3 found at the first try, %4 found after help.</translation>
    </message>
    <message>
        <source>Personne n&apos;a été choisi : la progression n&apos;est pas gardée cette fois.</source>
        <extracomment>Shown and printed when the window asking who plays was closed without a name.</extracomment>
        <translation>Nobody was chosen: progress is not kept this time.</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <extracomment>The title and heading of the window, at start, where a child picks their name.</extracomment>
        <translation>Who is playing?</translation>
    </message>
    <message>
        <source>Nouveau prénom :</source>
        <extracomment>Labels the field where a child not yet listed types their name.</extracomment>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Jouer</source>
        <extracomment>The button that starts the game with the name typed.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>Ma progression</source>
        <extracomment>The command, key F8 and a picture button, that opens the child&apos;s progress.</extracomment>
        <translation>My progress</translation>
    </message>
    <message>
        <source>Progression de %1</source>
        <extracomment>The title of the progress window: %1 is the child&apos;s name.</extracomment>
        <translation>Progress of %1</translation>
    </message>
    <message>
        <source>Les 14 derniers jours</source>
        <extracomment>The chart of the progress window: puzzles found on each of the last fourteen days.</extracomment>
        <translation>The last 14 days</translation>
    </message>
    <message>
        <source>%1 : pas encore jouée.</source>
        <extracomment>One level&apos;s progress when no puzzle was played there yet: %1 is the level.</extracomment>
        <translation>%1: not played yet.</translation>
    </message>
    <message>
        <source>%1 : la progression de %2 ne peut pas être lue (fichier endommagé, d&apos;un autre programme ou d&apos;une version plus récente du jeu) ; il n&apos;est pas modifié</source>
        <extracomment>The progress file cannot be read: %1 is the program&apos;s name, %2 the file, which is left as it is.</extracomment>
        <translation>%1: the progress in %2 cannot be read (a damaged file, another program&apos;s, or from a newer version of the game); it is left as it is</translation>
    </message>
    <message>
        <source>Ta progression n&apos;est pas gardée cette fois : le fichier %1 ne peut pas être lu. Il n&apos;est pas modifié.</source>
        <extracomment>Shown and said once when the progress file cannot be read: %1 is the file, left as it is.</extracomment>
        <translation>Your progress is not kept this time: the file %1 cannot be read. It is left as it is.</translation>
    </message>
    <message>
        <source>%1, gardé appuyé trois secondes par un adulte</source>
        <extracomment>In a classroom, the keys that quit only when held: %1 is the keys, such as &quot;Ctrl+Q&quot;.</extracomment>
        <translation>%1, held down for three seconds by an adult</translation>
    </message>
</context>
</TS>
