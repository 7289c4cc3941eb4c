<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr">
<context>
    <name>Texts</name>
    <message>
        <source>Débutant</source>
        <extracomment>A level of the game: six rows of whole numbers from 1 to 9.</extracomment>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Confirmé</source>
        <extracomment>A level of the game: nine rows of whole numbers from 1 to 9.</extracomment>
        <translation>Könner</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>A level of the game: six rows of numbers with one decimal.</extracomment>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Meilleure somme</source>
        <extracomment>Labels the field that shows the largest sum a descent can collect.</extracomment>
        <translation>Beste Summe</translation>
    </message>
    <message>
        <source>Votre somme</source>
        <extracomment>Labels the field that shows the sum the child has collected so far.</extracomment>
        <translation>Deine Summe</translation>
    </message>
    <message>
        <source>Niveau</source>
        <extracomment>Labels the level selector.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Niveau : %1</source>
        <extracomment>The level selector&apos;s label as a screen reader says it; %1 is the level in play.</extracomment>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>COMMENCER</source>
        <extracomment>Painted in capitals on the button that deals a new puzzle; keep it short.</extracomment>
        <translation>STARTEN</translation>
    </message>
    <message>
        <source>RECOMMENCER</source>
        <extracomment>Painted in capitals on the button that sends the skier back to the summit of the same puzzle.</extracomment>
        <translation>NOCH EINMAL</translation>
    </message>
    <message>
        <source>RÈGLES</source>
        <extracomment>Painted in capitals on the button that opens the rules.</extracomment>
        <translation>REGELN</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <extracomment>Painted in capitals on the button that ends the game.</extracomment>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>Message !</source>
        <extracomment>The title of the window that tells the outcome of a descent.</extracomment>
        <translation>Nachricht!</translation>
    </message>
    <message>
        <source>Bravo, vous avez gagné !</source>
        <extracomment>The child&apos;s sum is the best one.</extracomment>
        <translation>Bravo, du hast gewonnen!</translation>
    </message>
    <message>
        <source>Perdu. Cherchez mieux !</source>
        <extracomment>The child&apos;s sum is below the best one; the same puzzle comes back.</extracomment>
        <translation>Verloren. Such einen besseren Weg!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regeln</translation>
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

Hilf dem Skifahrer, den Berg hinunterzufahren und die beste Summe zu sammeln, die er schaffen kann.
Du musst jedes Mal zwischen dem Pfeil nach rechts und dem Pfeil nach links wählen.
Wenn du die beste Summe nicht findest, fang noch einmal an.

Zum Spielen klickst du auf Starten.</translation>
    </message>
    <message>
        <source>Les meilleurs</source>
        <translation>Die Besten</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Montagne</source>
        <extracomment>The board, a mountain with the numbers on it, as a screen reader names it.</extracomment>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Descendre à gauche</source>
        <translation>Nach links unten</translation>
    </message>
    <message>
        <source>Descendre à droite</source>
        <translation>Nach rechts unten</translation>
    </message>
    <message>
        <source>Commencer</source>
        <extracomment>The button that deals a new puzzle, as a screen reader says it.</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Touche : %1</source>
        <extracomment>%1 is one key or several, such as &quot;Ctrl+N ou F2&quot;.</extracomment>
        <translation>Taste: %1</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <extracomment>Joins two keys of one command: %1 or %2.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>flèche gauche</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>flèche droite</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Pas encore de nombres</source>
        <translation>Noch keine Zahlen</translation>
    </message>
    <message>
        <source>Le glaveur est au sommet</source>
        <extracomment>The skier is the character the child takes down the mountain.</extracomment>
        <translation>Der Skifahrer ist auf dem Gipfel</translation>
    </message>
    <message>
        <source>Le glaveur est sur le %1, rangée %2</source>
        <extracomment>%1 is the number the skier stands on, %2 its row (1 is the row below the summit).</extracomment>
        <translation>Der Skifahrer steht auf der %1, Reihe %2</translation>
    </message>
    <message>
        <source>Rangée %1, place %2 sur %3</source>
        <extracomment>A number&apos;s place on the board: row %1, place %2 of the %3 numbers of that row.</extracomment>
        <translation>Reihe %1, Platz %2 von %3</translation>
    </message>
    <message>
        <source>sur la descente</source>
        <extracomment>Said of a number the skier&apos;s descent went through.</extracomment>
        <translation>auf der Abfahrt</translation>
    </message>
    <message>
        <source>le glaveur est ici</source>
        <translation>der Skifahrer ist hier</translation>
    </message>
    <message>
        <source>Niveau %1. Meilleure somme %2.</source>
        <extracomment>Said when a puzzle is dealt: %1 is the level, %2 the best sum.</extracomment>
        <translation>Stufe %1. Beste Summe %2.</translation>
    </message>
    <message>
        <source>Retour au sommet. Votre somme %1.</source>
        <extracomment>Said when the skier goes back to the summit of the same puzzle; %1 is the sum, 0.</extracomment>
        <translation>Zurück auf dem Gipfel. Deine Summe %1.</translation>
    </message>
    <message>
        <source>%1, rangée %2.</source>
        <extracomment>Said after a step: %1 is the number reached, %2 its row.</extracomment>
        <translation>%1, Reihe %2.</translation>
    </message>
    <message>
        <source>Votre somme %1.</source>
        <translation>Deine Summe %1.</translation>
    </message>
    <message>
        <source>En bas à gauche %1, à droite %2.</source>
        <extracomment>The two numbers the skier can go to next: %1 down to the left, %2 down to the right.</extracomment>
        <translation>Unten links %1, unten rechts %2.</translation>
    </message>
    <message>
        <source>Votre somme %1. Meilleure somme %2.</source>
        <extracomment>Said with the outcome: %1 is the child&apos;s sum, %2 the best sum.</extracomment>
        <translation>Deine Summe %1. Beste Summe %2.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <extracomment>The command that turns reading the game aloud on and off, for children who cannot read yet.</extracomment>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Répéter</source>
        <extracomment>The command that says the last sentence again, and where the skier stands.</extracomment>
        <translation>Noch einmal sagen</translation>
    </message>
    <message>
        <source>Lecture à voix haute activée</source>
        <translation>Vorlesen an</translation>
    </message>
    <message>
        <source>Lecture à voix haute désactivée</source>
        <translation>Vorlesen aus</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <extracomment>The command that draws the whole game one step larger.</extracomment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Réduire</source>
        <extracomment>The command that draws the whole game one step smaller.</extracomment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <extracomment>The command that draws the game at its natural size again.</extracomment>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>on peut y aller</source>
        <extracomment>Said of the two numbers the skier can go to with one step.</extracomment>
        <translation>hier kannst du hin</translation>
    </message>
    <message>
        <source>Aller ici</source>
        <extracomment>The action a screen reader offers on a number the skier can go to: one step there.</extracomment>
        <translation>Hierher</translation>
    </message>
    <message>
        <source>%1 – montagne %2</source>
        <extracomment>The game window&apos;s title when every launch deals new puzzles: %1 is the game&apos;s name, %2 the code of the puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.</extracomment>
        <translation>%1 – Berg %2</translation>
    </message>
    <message>
        <source>Montagne %1.</source>
        <extracomment>Said again on request: %1 is the code of the puzzle on the board, one character at a time.</extracomment>
        <translation>Berg %1.</translation>
    </message>
    <message>
        <source>Aide</source>
        <extracomment>The command that turns help on and off: hints while going down, and the best way after a loss.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Indice</source>
        <extracomment>The command that gives a hint for the next step down.</extracomment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Aide activée</source>
        <translation>Hilfe an</translation>
    </message>
    <message>
        <source>Aide désactivée</source>
        <translation>Hilfe aus</translation>
    </message>
    <message>
        <source>Par le %1 à gauche : au mieux %2 de plus. Par le %3 à droite : au mieux %4 de plus.</source>
        <extracomment>The first hint: going down through the number %1 on the left, the child&apos;s sum can grow by %2 at most; through the number %3 on the right, by %4 at most.</extracomment>
        <translation>Links über die %1: bis zu %2 mehr. Rechts über die %3: bis zu %4 mehr.</translation>
    </message>
    <message>
        <source>Mieux vaut aller à gauche, sur le %1.</source>
        <extracomment>The second hint: going down to the left, onto the number %1, leads to the larger sum.</extracomment>
        <translation>Geh lieber nach links, auf die %1.</translation>
    </message>
    <message>
        <source>Mieux vaut aller à droite, sur le %1.</source>
        <extracomment>The second hint: going down to the right, onto the number %1, leads to the larger sum.</extracomment>
        <translation>Geh lieber nach rechts, auf die %1.</translation>
    </message>
    <message>
        <source>À gauche ou à droite, c&apos;est pareil : au mieux %1 de plus.</source>
        <extracomment>The second hint when both ways lead as far: %1 is how much the sum can grow, at most.</extracomment>
        <translation>Links oder rechts ist gleich gut: bis zu %1 mehr.</translation>
    </message>
    <message>
        <source>Meilleur chemin : %1. Somme %2. Les deux chemins se séparent à la rangée %3.</source>
        <extracomment>Said after a lost descent: %1 lists the numbers of a descent that finds the best sum, from the top; %2 is its sum; %3 the first row where the child&apos;s descent went another way.</extracomment>
        <translation>Bester Weg: %1. Summe %2. Dein Weg und der beste Weg trennen sich in Reihe %3.</translation>
    </message>
    <message>
        <source>INDICE</source>
        <extracomment>Painted in capitals on the button, shown only while help is on, that gives a hint for the next step down.</extracomment>
        <translation>TIPP</translation>
    </message>
    <message>
        <source>+%1</source>
        <extracomment>Written on the board under a disc, as short as can be: going down through that disc, the child&apos;s sum can grow by %1 at most.</extracomment>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 : « %2 » : %3 (essayez « %1 --help »)</source>
        <extracomment>One line answering a mistake on the command line: %1 is the program&apos;s name (glaveur), %2 the option or word as it was typed (such as --zoom=110), %3 what is wrong with it (one of the texts below). Keep &quot;--help&quot; as it is.</extracomment>
        <translation>%1: „%2“: %3 (siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>option inconnue</source>
        <extracomment>What is wrong with an option the game does not have, such as --bogus.</extracomment>
        <translation>unbekannte Option</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une option ; le jeu ne prend que des options</source>
        <extracomment>What is wrong with a word typed after the game&apos;s name that is no option, such as puzzle.txt.</extracomment>
        <translation>keine Option; das Spiel nimmt nur Optionen an</translation>
    </message>
    <message>
        <source>cette option ne prend pas de valeur</source>
        <extracomment>What is wrong with an option that takes no value given one, such as --hints=yes.</extracomment>
        <translation>diese Option nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>il manque sa valeur ; %1</source>
        <extracomment>What is wrong with an option typed without its value, such as --lang alone; %1 says what the option takes (one of the texts below).</extracomment>
        <translation>der Wert fehlt; %1</translation>
    </message>
    <message>
        <source>il manque sa valeur</source>
        <extracomment>The same for an option of Qt&apos;s own, such as -platform alone.</extracomment>
        <translation>der Wert fehlt</translation>
    </message>
    <message>
        <source>langue inconnue ; %1</source>
        <extracomment>What is wrong with --lang given a language the game does not speak; %1 says which it speaks.</extracomment>
        <translation>unbekannte Sprache; %1</translation>
    </message>
    <message>
        <source>les langues sont %1</source>
        <extracomment>What --lang takes: %1 lists the languages&apos; codes (fr, en, es, de, it).</extracomment>
        <translation>die Sprachen sind %1</translation>
    </message>
    <message>
        <source>zoom inconnu ; %1</source>
        <extracomment>What is wrong with --zoom given a size the game has not; %1 says which it has.</extracomment>
        <translation>unbekannter Zoom; %1</translation>
    </message>
    <message>
        <source>les zooms sont %1 et %2</source>
        <extracomment>What --zoom takes: %1 lists the sizes in percent (100, 125, …, 400), %2 is the word fit, which the command line takes as it is.</extracomment>
        <translation>die Zoomstufen sind %1 und %2</translation>
    </message>
    <message>
        <source>%1 : pas d&apos;écran où ouvrir la fenêtre du jeu ; lancez-le depuis une session de bureau, ou dans un écran virtuel : xvfb-run -a %1</source>
        <extracomment>The game was started where there is no screen to open its window on. %1 is the program&apos;s name; keep &quot;xvfb-run -a %1&quot;, a command, as it is.</extracomment>
        <translation>%1: kein Bildschirm, auf dem sich das Spielfenster öffnen lässt; starten Sie es aus einer Desktop-Sitzung oder in einem virtuellen Bildschirm: xvfb-run -a %1</translation>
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
        <translation>  --new-puzzles    Bei jedem Start mit neuen Bergen spielen, die so
                   ausgewählt sind, dass man die beste Summe suchen
                   lernt; das Spiel zeigt den Code jedes Berges.
  --puzzle=CODE    Mit dem Berg zu diesem Code beginnen (etwa
                   CA7PNW4RK; Kleinbuchstaben, Leerzeichen und
                   Bindestriche sind erlaubt), dann mit neuen Bergen
                   weiterspielen.
</translation>
    </message>
    <message>
        <source>Montagne %1</source>
        <extracomment>Written on the game, under the level, while new puzzles are dealt: %1 is the code of the puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.</extracomment>
        <translation>Berg %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un code de montagne ; %1</source>
        <extracomment>What is wrong with --puzzle given something that is no puzzle&apos;s code at all (see the line answering a mistake, above); %1 says what a code looks like.</extracomment>
        <translation>kein Code eines Berges; %1</translation>
    </message>
    <message>
        <source>ce code a une erreur, aucune montagne n&apos;est donnée ; vérifiez-le caractère par caractère</source>
        <extracomment>What is wrong with --puzzle given a code copied with a mistake: a character mistyped or two swapped. The game deals no mountain rather than another one.</extracomment>
        <translation>der Code enthält einen Fehler, also wird kein Berg gezeigt; prüfen Sie ihn Zeichen für Zeichen</translation>
    </message>
    <message>
        <source>un code commence par D, C ou E (son niveau), puis %1 chiffres et lettres parmi %2</source>
        <extracomment>What --puzzle takes. Keep D, C and E, the levels&apos; marks, as they are; %1 is how many characters follow them, %2 the characters a code is written with.</extracomment>
        <translation>ein Code beginnt mit D, C oder E (seine Stufe), dann folgen %1 Ziffern und Buchstaben aus %2</translation>
    </message>
    <message>
        <source>Avec l&apos;aide :</source>
        <extracomment>The heading of what the help shows, below the rules when help is on.</extracomment>
        <translation>Mit Hilfe:</translation>
    </message>
    <message>
        <source>%1 près d&apos;un nombre : en passant par ce nombre, tu peux encore ajouter au plus %2 jusqu&apos;en bas, ce nombre compris.</source>
        <extracomment>Explains the mark written beside a number on the board while a hint is shown: %1 is such a mark (+12), %2 its number (12). The number beside which it stands counts in the sum.</extracomment>
        <translation>%1 neben einer Zahl: Über diese Zahl kannst du bis ganz unten noch höchstens %2 dazubekommen, diese Zahl mitgezählt.</translation>
    </message>
    <message>
        <source>Des ronds autour des nombres, après une descente ratée : le meilleur chemin.</source>
        <extracomment>Explains the rings drawn round numbers after a descent that missed the best sum.</extracomment>
        <translation>Kreise um Zahlen, wenn du verloren hast: der beste Weg.</translation>
    </message>
    <message>
        <source>Les touches :</source>
        <extracomment>The heading of the list of keys, below the rules when help is on.</extracomment>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>One line of the list of keys: %1 what they do, such as &quot;Commencer&quot;, %2 the keys, such as &quot;Ctrl+N ou F2&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tu as déjà les deux indices pour ici. À toi de choisir !</source>
        <extracomment>Said and shown when a hint is asked for where both hints were given already.</extracomment>
        <translation>Du hast hier schon beide Tipps. Jetzt wählst du!</translation>
    </message>
    <message>
        <source>Clique d&apos;abord sur Commencer.</source>
        <extracomment>Said and shown when a hint is asked for before any puzzle is dealt; &quot;Commencer&quot; is the button that deals one.</extracomment>
        <translation>Klick zuerst auf Starten.</translation>
    </message>
    <message>
        <source>Tab jusqu&apos;au niveau, puis %1</source>
        <extracomment>The keys of the level selector, after &quot;Touche : &quot;: Tab until the level is reached, then %1, the arrow keys up or down.</extracomment>
        <translation>Tab bis zur Stufe, dann %1</translation>
    </message>
    <message>
        <source>flèche haut</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>flèche bas</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <extracomment>Painted in capitals beside INDICE, shown only while help is on, on the button that shows, step by step, how the best sum is found. A short word a child of eight knows: &quot;how?&quot;.</extracomment>
        <translation>WIE</translation>
    </message>
    <message>
        <source>Des totaux sur les nombres, de bas en haut : chaque nombre plus le plus grand des deux totaux juste en dessous. En haut, le plus grand total est la meilleure somme.</source>
        <extracomment>Explains the totals the method writes on the numbers, one row more at each press, from the bottom row up (the command &quot;Comment trouver la meilleure somme&quot;).</extracomment>
        <translation>Summen auf den Zahlen, von unten nach oben: jede Zahl plus die größere der beiden Summen direkt darunter. Oben ist die größere Summe die beste Summe.</translation>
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
        <translation>Aufruf: %1 [OPTION]
Le glaveur, ein Rechenspiel für Kinder.

Optionen:
  -h, --help       Diese Hilfe zeigen und beenden.
  -v, --version    Die Version zeigen und beenden.
  --lang=SPRACHE   In dieser Sprache spielen (%2) statt in
                   der des Desktops.
  --zoom=ZOOM      Das Spiel in dieser Größe zeigen, in Prozent
                   (%3), oder mit fit
                   so groß, wie es das Fenster erlaubt;
                   standardmäßig 100. Nie größer, als das
                   Fenster ganz zeigen kann; zum weiteren
                   Vergrößern gibt es die Bildschirmlupe des
                   Desktops.
  --read-aloud     Das Spiel vorlesen, für Kinder, die noch nicht
                   lesen können (F3 schaltet es ein und aus, F4
                   sagt es noch einmal); aus, solange ein
                   Bildschirmleser läuft.
  --hints          Mit Hilfe beginnen: F5 gibt bei der Abfahrt
                   einen Tipp, F7 zeigt Schritt für Schritt, wie man
                   die beste Summe findet, und nach einer verlorenen
                   Runde wird der beste Weg gezeigt (F6 schaltet die
                   Hilfe ein und aus).

Das Spiel nimmt auch die Optionen jedes Qt-Programms an, etwa
-platform NAME; siehe die Handbuchseite glaveur(6).
</translation>
    </message>
    <message>
        <source>Comment trouver la meilleure somme</source>
        <extracomment>The command that shows, one press at a time, how the best sum is found: totals written beside the numbers from the bottom row up.</extracomment>
        <translation>Wie man die beste Summe findet</translation>
    </message>
    <message>
        <source>De bas en haut : chaque total, c&apos;est le nombre plus le plus grand des deux totaux juste en dessous.</source>
        <extracomment>Shown and said at the first press of the method: how each total beside a number is made. Keep it short: it is shown in a small box on the game.</extracomment>
        <translation>Von unten nach oben: Jede Summe ist die Zahl plus die größere der beiden Summen direkt darunter.</translation>
    </message>
    <message>
        <source>Rangée %1 : totaux %2.</source>
        <extracomment>Said as the method shows the totals of one more row: %1 is the row (1 is the row below the summit), %2 the totals of that row from left to right.</extracomment>
        <translation>Reihe %1: Summen %2.</translation>
    </message>
    <message>
        <source>En haut, le plus grand total est %1 : c&apos;est la meilleure somme, comme dans Meilleure somme.</source>
        <extracomment>Said when the method reaches the top: %1 is the larger of the two top totals, which is the best sum, the same as in the &quot;Meilleure somme&quot; field.</extracomment>
        <translation>Oben ist die größere Summe %1: Das ist die beste Summe, wie bei Beste Summe.</translation>
    </message>
    <message>
        <source>En suivant les plus grands totaux vers le bas : %1.</source>
        <extracomment>Said when the method rings the best way: %1 lists its numbers from the top, found by going down to the larger total each time (the left one when both are equal).</extracomment>
        <translation>Immer der größeren Summe nach unten: %1.</translation>
    </message>
    <message>
        <source>Totaux effacés.</source>
        <extracomment>Said once when the totals of the method are taken off the board.</extracomment>
        <translation>Summen gelöscht.</translation>
    </message>
    <message>
        <source>total %1</source>
        <extracomment>Added to what a screen reader says of a number while the method shows its total: %1.</extracomment>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>Garde appuyé trois secondes pour quitter.</source>
        <extracomment>Said and shown, once, as QUITTER or its keys are held down in a classroom: keep holding, and the game ends after three seconds.</extracomment>
        <translation>Drei Sekunden gedrückt halten zum Beenden.</translation>
    </message>
    <message>
        <source>Pour quitter, un adulte garde %1 appuyé trois secondes.</source>
        <extracomment>Said and shown in a classroom when QUITTER is let go too soon, or the window is closed: only an adult ends the game, by holding the button %1 (Quitter) down for three seconds.</extracomment>
        <translation>Zum Beenden hält ein Erwachsener %1 drei Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>niveau inconnu ; %1</source>
        <extracomment>What is wrong with --level given a level the game has not (see the line answering a mistake, above); %1 says which it has.</extracomment>
        <translation>unbekannte Stufe; %1</translation>
    </message>
    <message>
        <source>les niveaux sont %1, %2 et %3</source>
        <extracomment>What --level takes: %1, %2 and %3 are the three levels, each with its number, such as &quot;Débutant (1)&quot;.</extracomment>
        <translation>die Stufen sind %1, %2 und %3</translation>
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
        <translation>  --level=STUFE    Auf dieser Stufe beginnen: Anfänger, Könner oder
                   Experte, in jeder Sprache des Spiels, mit oder
                   ohne Akzente, oder 1, 2, 3. Mit --puzzle kommt
                   zuerst der Berg des Codes auf seiner Stufe, dann
                   kehrt das Spiel zu dieser zurück.
  --classroom      Klassenmodus: Vollbild; BEENDEN, das Schließen
                   des Fensters und Strg+Q beenden nicht, außer ein
                   Erwachsener hält sie drei Sekunden gedrückt. Die
                   Stufe von --level bleibt: sie lässt sich nicht
                   ändern.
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
        <translation>  --remember       Den Fortschritt jedes Kindes auf diesem Computer
                   speichern (in ~/.local/share/glaveur/progress.sqlite);
                   nichts verlässt ihn. Ohne --player wird gefragt,
                   wer spielt.
  --player=NAME    Wer spielt (1 bis 30 Zeichen), mit --remember.
  --progress[=csv] Für jedes Kind und jede Stufe zeigen: gespielte Berge, beim
                   ersten Versuch gefundene (die erste Abfahrt findet die
                   beste Summe, ohne Tipp, ohne Methode und ohne gezeigten
                   besten Weg), mit Hilfe gefundene (später: nach Tipps, der
                   Methode, dem besten Weg oder einem neuen Versuch) und nicht
                   gefundene; als CSV mit =csv.
  --forget=NAME    Den Fortschritt dieses Kindes löschen.
</translation>
    </message>
    <message>
        <source>cette option ne va qu&apos;avec --remember</source>
        <extracomment>What is wrong with --player given without --remember, which it goes with.</extracomment>
        <translation>diese Option geht nur mit --remember</translation>
    </message>
    <message>
        <source>un prénom a de 1 à 30 caractères</source>
        <extracomment>What is wrong with --player or --forget given an empty or too long name.</extracomment>
        <translation>ein Name hat 1 bis 30 Zeichen</translation>
    </message>
    <message>
        <source>l&apos;option ne prend rien ou csv</source>
        <extracomment>What is wrong with --progress given something else than csv.</extracomment>
        <translation>die Option nimmt nichts oder csv</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;écrire la progression dans %2</source>
        <extracomment>The progress file cannot be written: %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: der Fortschritt kann nicht in %2 geschrieben werden</translation>
    </message>
    <message>
        <source>Aucune progression n&apos;est encore gardée (%1).</source>
        <extracomment>--progress when no child&apos;s progress was kept yet; %1 is the file.</extracomment>
        <translation>Noch ist kein Fortschritt gespeichert (%1).</translation>
    </message>
    <message>
        <source>Progression de %1 effacée. Descentes effacées : %2.</source>
        <extracomment>--forget: %1 is the child&apos;s name, %2 how many finished descents were removed.</extracomment>
        <translation>Fortschritt von %1 gelöscht. Gelöschte Abfahrten: %2.</translation>
    </message>
    <message>
        <source>%1 : aucune progression pour « %2 »</source>
        <extracomment>--forget given a name that has no progress: %1 is the program&apos;s name, %2 the name.</extracomment>
        <translation>%1: kein Fortschritt für „%2“</translation>
    </message>
    <message>
        <source>Enfant</source>
        <extracomment>Headings of the table --progress prints, one column each: the child, the level, the puzzles played, found at the first try, found after help, never found, and the last day played.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Jouées</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Du premier coup</source>
        <translation>Beim ersten Versuch</translation>
    </message>
    <message>
        <source>Après aide</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Pas trouvées</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Ta progression n&apos;est pas gardée cette fois : impossible d&apos;écrire dans %1.</source>
        <extracomment>Shown and said once when the progress file cannot be written (read-only folder, full disk).</extracomment>
        <translation>Dein Fortschritt wird diesmal nicht gespeichert: %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cinq montagnes de suite trouvées du premier coup ! Essaie le niveau %1.</source>
        <extracomment>Shown and said once after five puzzles in a row at a level were each found at the first try: %1 is the next level. The game never changes the level by itself.</extracomment>
        <translation>Fünf Berge hintereinander beim ersten Versuch gefunden! Versuch die Stufe %1.</translation>
    </message>
    <message>
        <source>%1 : %2 montagnes jouées, %3 trouvées du premier coup, %4 trouvées après de l&apos;aide.</source>
        <extracomment>One level&apos;s progress, said to a screen reader and aloud: %1 is the level, %2 how many puzzles were played, %3 how many found at the first try, %4 how many found after help.</extracomment>
        <translation>%1: %2 Berge gespielt, %3 beim ersten Versuch gefunden, %4 mit Hilfe gefunden.</translation>
    </message>
    <message>
        <source>Personne n&apos;a été choisi : la progression n&apos;est pas gardée cette fois.</source>
        <extracomment>Shown and printed when the window asking who plays was closed without a name.</extracomment>
        <translation>Niemand wurde gewählt: Der Fortschritt wird diesmal nicht gespeichert.</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <extracomment>The title and heading of the window, at start, where a child picks their name.</extracomment>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Nouveau prénom :</source>
        <extracomment>Labels the field where a child not yet listed types their name.</extracomment>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Jouer</source>
        <extracomment>The button that starts the game with the name typed.</extracomment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Ma progression</source>
        <extracomment>The command, key F8 and a picture button, that opens the child&apos;s progress.</extracomment>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>Progression de %1</source>
        <extracomment>The title of the progress window: %1 is the child&apos;s name.</extracomment>
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>Les 14 derniers jours</source>
        <extracomment>The chart of the progress window: puzzles found on each of the last fourteen days.</extracomment>
        <translation>Die letzten 14 Tage</translation>
    </message>
    <message>
        <source>%1 : pas encore jouée.</source>
        <extracomment>One level&apos;s progress when no puzzle was played there yet: %1 is the level.</extracomment>
        <translation>%1: noch nicht gespielt.</translation>
    </message>
    <message>
        <source>%1 : la progression de %2 ne peut pas être lue (fichier endommagé, d&apos;un autre programme ou d&apos;une version plus récente du jeu) ; il n&apos;est pas modifié</source>
        <extracomment>The progress file cannot be read: %1 is the program&apos;s name, %2 the file, which is left as it is.</extracomment>
        <translation>%1: der Fortschritt in %2 kann nicht gelesen werden (beschädigte Datei, von einem anderen Programm oder von einer neueren Version des Spiels); sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Ta progression n&apos;est pas gardée cette fois : le fichier %1 ne peut pas être lu. Il n&apos;est pas modifié.</source>
        <extracomment>Shown and said once when the progress file cannot be read: %1 is the file, left as it is.</extracomment>
        <translation>Dein Fortschritt wird diesmal nicht gespeichert: Die Datei %1 kann nicht gelesen werden. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1, gardé appuyé trois secondes par un adulte</source>
        <extracomment>In a classroom, the keys that quit only when held: %1 is the keys, such as &quot;Ctrl+Q&quot;.</extracomment>
        <translation>%1, drei Sekunden lang von einem Erwachsenen gedrückt gehalten</translation>
    </message>
</context>
</TS>
