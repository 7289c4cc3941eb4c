<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr">
<context>
    <name>Texts</name>
    <message>
        <source>Débutant</source>
        <extracomment>A level of the game: six rows of whole numbers from 1 to 9.</extracomment>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Confirmé</source>
        <extracomment>A level of the game: nine rows of whole numbers from 1 to 9.</extracomment>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>A level of the game: six rows of numbers with one decimal.</extracomment>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Meilleure somme</source>
        <extracomment>Labels the field that shows the largest sum a descent can collect.</extracomment>
        <translation>Somma migliore</translation>
    </message>
    <message>
        <source>Votre somme</source>
        <extracomment>Labels the field that shows the sum the child has collected so far.</extracomment>
        <translation>La tua somma</translation>
    </message>
    <message>
        <source>Niveau</source>
        <extracomment>Labels the level selector.</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Niveau : %1</source>
        <extracomment>The level selector&apos;s label as a screen reader says it; %1 is the level in play.</extracomment>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>COMMENCER</source>
        <extracomment>Painted in capitals on the button that deals a new puzzle; keep it short.</extracomment>
        <translation>INIZIA</translation>
    </message>
    <message>
        <source>RECOMMENCER</source>
        <extracomment>Painted in capitals on the button that sends the skier back to the summit of the same puzzle.</extracomment>
        <translation>RICOMINCIA</translation>
    </message>
    <message>
        <source>RÈGLES</source>
        <extracomment>Painted in capitals on the button that opens the rules.</extracomment>
        <translation>REGOLE</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <extracomment>Painted in capitals on the button that ends the game.</extracomment>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Message !</source>
        <extracomment>The title of the window that tells the outcome of a descent.</extracomment>
        <translation>Messaggio!</translation>
    </message>
    <message>
        <source>Bravo, vous avez gagné !</source>
        <extracomment>The child&apos;s sum is the best one.</extracomment>
        <translation>Bravo, hai vinto!</translation>
    </message>
    <message>
        <source>Perdu. Cherchez mieux !</source>
        <extracomment>The child&apos;s sum is below the best one; the same puzzle comes back.</extracomment>
        <translation>Hai perso. Cerca un percorso migliore!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Regole</translation>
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

Aiuta lo sciatore a scendere dalla montagna e a raccogliere la somma migliore possibile.
Ogni volta devi scegliere tra la freccia a destra e la freccia a sinistra.
Se non trovi la somma migliore, ricomincia.

Per giocare, fai clic su Inizia.</translation>
    </message>
    <message>
        <source>Les meilleurs</source>
        <translation>I migliori</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Montagne</source>
        <extracomment>The board, a mountain with the numbers on it, as a screen reader names it.</extracomment>
        <translation>Montagna</translation>
    </message>
    <message>
        <source>Descendre à gauche</source>
        <translation>Scendi a sinistra</translation>
    </message>
    <message>
        <source>Descendre à droite</source>
        <translation>Scendi a destra</translation>
    </message>
    <message>
        <source>Commencer</source>
        <extracomment>The button that deals a new puzzle, as a screen reader says it.</extracomment>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>Touche : %1</source>
        <extracomment>%1 is one key or several, such as &quot;Ctrl+N ou F2&quot;.</extracomment>
        <translation>Tasto: %1</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <extracomment>Joins two keys of one command: %1 or %2.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>flèche gauche</source>
        <translation>freccia sinistra</translation>
    </message>
    <message>
        <source>flèche droite</source>
        <translation>freccia destra</translation>
    </message>
    <message>
        <source>Pas encore de nombres</source>
        <translation>Ancora nessun numero</translation>
    </message>
    <message>
        <source>Le glaveur est au sommet</source>
        <extracomment>The skier is the character the child takes down the mountain.</extracomment>
        <translation>Lo sciatore è in cima</translation>
    </message>
    <message>
        <source>Le glaveur est sur le %1, rangée %2</source>
        <extracomment>%1 is the number the skier stands on, %2 its row (1 is the row below the summit).</extracomment>
        <translation>Lo sciatore è sul numero %1, fila %2</translation>
    </message>
    <message>
        <source>Rangée %1, place %2 sur %3</source>
        <extracomment>A number&apos;s place on the board: row %1, place %2 of the %3 numbers of that row.</extracomment>
        <translation>Fila %1, posto %2 di %3</translation>
    </message>
    <message>
        <source>sur la descente</source>
        <extracomment>Said of a number the skier&apos;s descent went through.</extracomment>
        <translation>sulla discesa</translation>
    </message>
    <message>
        <source>le glaveur est ici</source>
        <translation>lo sciatore è qui</translation>
    </message>
    <message>
        <source>Niveau %1. Meilleure somme %2.</source>
        <extracomment>Said when a puzzle is dealt: %1 is the level, %2 the best sum.</extracomment>
        <translation>Livello %1. Somma migliore %2.</translation>
    </message>
    <message>
        <source>Retour au sommet. Votre somme %1.</source>
        <extracomment>Said when the skier goes back to the summit of the same puzzle; %1 is the sum, 0.</extracomment>
        <translation>Di nuovo in cima. La tua somma %1.</translation>
    </message>
    <message>
        <source>%1, rangée %2.</source>
        <extracomment>Said after a step: %1 is the number reached, %2 its row.</extracomment>
        <translation>%1, fila %2.</translation>
    </message>
    <message>
        <source>Votre somme %1.</source>
        <translation>La tua somma %1.</translation>
    </message>
    <message>
        <source>En bas à gauche %1, à droite %2.</source>
        <extracomment>The two numbers the skier can go to next: %1 down to the left, %2 down to the right.</extracomment>
        <translation>Giù a sinistra %1, a destra %2.</translation>
    </message>
    <message>
        <source>Votre somme %1. Meilleure somme %2.</source>
        <extracomment>Said with the outcome: %1 is the child&apos;s sum, %2 the best sum.</extracomment>
        <translation>La tua somma %1. Somma migliore %2.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <extracomment>The command that turns reading the game aloud on and off, for children who cannot read yet.</extracomment>
        <translation>Leggi ad alta voce</translation>
    </message>
    <message>
        <source>Répéter</source>
        <extracomment>The command that says the last sentence again, and where the skier stands.</extracomment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Lecture à voix haute activée</source>
        <translation>Lettura ad alta voce attivata</translation>
    </message>
    <message>
        <source>Lecture à voix haute désactivée</source>
        <translation>Lettura ad alta voce disattivata</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <extracomment>The command that draws the whole game one step larger.</extracomment>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Réduire</source>
        <extracomment>The command that draws the whole game one step smaller.</extracomment>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <extracomment>The command that draws the game at its natural size again.</extracomment>
        <translation>Dimensione normale</translation>
    </message>
    <message>
        <source>on peut y aller</source>
        <extracomment>Said of the two numbers the skier can go to with one step.</extracomment>
        <translation>ci puoi andare</translation>
    </message>
    <message>
        <source>Aller ici</source>
        <extracomment>The action a screen reader offers on a number the skier can go to: one step there.</extracomment>
        <translation>Vai qui</translation>
    </message>
    <message>
        <source>%1 – montagne %2</source>
        <extracomment>The game window&apos;s title when every launch deals new puzzles: %1 is the game&apos;s name, %2 the code of the puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.</extracomment>
        <translation>%1 – montagna %2</translation>
    </message>
    <message>
        <source>Montagne %1.</source>
        <extracomment>Said again on request: %1 is the code of the puzzle on the board, one character at a time.</extracomment>
        <translation>Montagna %1.</translation>
    </message>
    <message>
        <source>Aide</source>
        <extracomment>The command that turns help on and off: hints while going down, and the best way after a loss.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Indice</source>
        <extracomment>The command that gives a hint for the next step down.</extracomment>
        <translation>Indizio</translation>
    </message>
    <message>
        <source>Aide activée</source>
        <translation>Aiuto attivato</translation>
    </message>
    <message>
        <source>Aide désactivée</source>
        <translation>Aiuto disattivato</translation>
    </message>
    <message>
        <source>Par le %1 à gauche : au mieux %2 de plus. Par le %3 à droite : au mieux %4 de plus.</source>
        <extracomment>The first hint: going down through the number %1 on the left, the child&apos;s sum can grow by %2 at most; through the number %3 on the right, by %4 at most.</extracomment>
        <translation>A sinistra, passando per il %1: fino a %2 in più. A destra, passando per il %3: fino a %4 in più.</translation>
    </message>
    <message>
        <source>Mieux vaut aller à gauche, sur le %1.</source>
        <extracomment>The second hint: going down to the left, onto the number %1, leads to the larger sum.</extracomment>
        <translation>Meglio andare a sinistra, sul numero %1.</translation>
    </message>
    <message>
        <source>Mieux vaut aller à droite, sur le %1.</source>
        <extracomment>The second hint: going down to the right, onto the number %1, leads to the larger sum.</extracomment>
        <translation>Meglio andare a destra, sul numero %1.</translation>
    </message>
    <message>
        <source>À gauche ou à droite, c&apos;est pareil : au mieux %1 de plus.</source>
        <extracomment>The second hint when both ways lead as far: %1 is how much the sum can grow, at most.</extracomment>
        <translation>A sinistra o a destra è lo stesso: fino a %1 in più.</translation>
    </message>
    <message>
        <source>Meilleur chemin : %1. Somme %2. Les deux chemins se séparent à la rangée %3.</source>
        <extracomment>Said after a lost descent: %1 lists the numbers of a descent that finds the best sum, from the top; %2 is its sum; %3 the first row where the child&apos;s descent went another way.</extracomment>
        <translation>Percorso migliore: %1. Somma %2. Il tuo percorso e quello migliore si separano alla fila %3.</translation>
    </message>
    <message>
        <source>INDICE</source>
        <extracomment>Painted in capitals on the button, shown only while help is on, that gives a hint for the next step down.</extracomment>
        <translation>INDIZIO</translation>
    </message>
    <message>
        <source>+%1</source>
        <extracomment>Written on the board under a disc, as short as can be: going down through that disc, the child&apos;s sum can grow by %1 at most.</extracomment>
        <translation>+%1</translation>
    </message>
    <message>
        <source>%1 : « %2 » : %3 (essayez « %1 --help »)</source>
        <extracomment>One line answering a mistake on the command line: %1 is the program&apos;s name (glaveur), %2 the option or word as it was typed (such as --zoom=110), %3 what is wrong with it (one of the texts below). Keep &quot;--help&quot; as it is.</extracomment>
        <translation>%1: «%2»: %3 (vedi «%1 --help»)</translation>
    </message>
    <message>
        <source>option inconnue</source>
        <extracomment>What is wrong with an option the game does not have, such as --bogus.</extracomment>
        <translation>opzione sconosciuta</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une option ; le jeu ne prend que des options</source>
        <extracomment>What is wrong with a word typed after the game&apos;s name that is no option, such as puzzle.txt.</extracomment>
        <translation>non è un&apos;opzione; il gioco accetta solo opzioni</translation>
    </message>
    <message>
        <source>cette option ne prend pas de valeur</source>
        <extracomment>What is wrong with an option that takes no value given one, such as --hints=yes.</extracomment>
        <translation>questa opzione non accetta valori</translation>
    </message>
    <message>
        <source>il manque sa valeur ; %1</source>
        <extracomment>What is wrong with an option typed without its value, such as --lang alone; %1 says what the option takes (one of the texts below).</extracomment>
        <translation>manca il valore; %1</translation>
    </message>
    <message>
        <source>il manque sa valeur</source>
        <extracomment>The same for an option of Qt&apos;s own, such as -platform alone.</extracomment>
        <translation>manca il valore</translation>
    </message>
    <message>
        <source>langue inconnue ; %1</source>
        <extracomment>What is wrong with --lang given a language the game does not speak; %1 says which it speaks.</extracomment>
        <translation>lingua sconosciuta; %1</translation>
    </message>
    <message>
        <source>les langues sont %1</source>
        <extracomment>What --lang takes: %1 lists the languages&apos; codes (fr, en, es, de, it).</extracomment>
        <translation>le lingue sono %1</translation>
    </message>
    <message>
        <source>zoom inconnu ; %1</source>
        <extracomment>What is wrong with --zoom given a size the game has not; %1 says which it has.</extracomment>
        <translation>zoom sconosciuto; %1</translation>
    </message>
    <message>
        <source>les zooms sont %1 et %2</source>
        <extracomment>What --zoom takes: %1 lists the sizes in percent (100, 125, …, 400), %2 is the word fit, which the command line takes as it is.</extracomment>
        <translation>gli zoom sono %1 e %2</translation>
    </message>
    <message>
        <source>%1 : pas d&apos;écran où ouvrir la fenêtre du jeu ; lancez-le depuis une session de bureau, ou dans un écran virtuel : xvfb-run -a %1</source>
        <extracomment>The game was started where there is no screen to open its window on. %1 is the program&apos;s name; keep &quot;xvfb-run -a %1&quot;, a command, as it is.</extracomment>
        <translation>%1: nessuno schermo su cui aprire la finestra del gioco; avvialo da una sessione del desktop, o in uno schermo virtuale: xvfb-run -a %1</translation>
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
        <translation>  --new-puzzles    Propone montagne nuove a ogni avvio, scelte per
                   imparare a cercare la somma migliore; il gioco
                   mostra il codice di ciascuna.
  --puzzle=CODE    Comincia dalla montagna di questo codice (per
                   esempio CA7PNW4RK; minuscole, spazi e trattini
                   vanno bene), poi continua con montagne nuove.
</translation>
    </message>
    <message>
        <source>Montagne %1</source>
        <extracomment>Written on the game, under the level, while new puzzles are dealt: %1 is the code of the puzzle on the board (such as CA7PNW4RK), which deals the same puzzle to others.</extracomment>
        <translation>Montagna %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un code de montagne ; %1</source>
        <extracomment>What is wrong with --puzzle given something that is no puzzle&apos;s code at all (see the line answering a mistake, above); %1 says what a code looks like.</extracomment>
        <translation>non è il codice di una montagna; %1</translation>
    </message>
    <message>
        <source>ce code a une erreur, aucune montagne n&apos;est donnée ; vérifiez-le caractère par caractère</source>
        <extracomment>What is wrong with --puzzle given a code copied with a mistake: a character mistyped or two swapped. The game deals no mountain rather than another one.</extracomment>
        <translation>il codice contiene un errore, quindi nessuna montagna viene aperta; controllalo carattere per carattere</translation>
    </message>
    <message>
        <source>un code commence par D, C ou E (son niveau), puis %1 chiffres et lettres parmi %2</source>
        <extracomment>What --puzzle takes. Keep D, C and E, the levels&apos; marks, as they are; %1 is how many characters follow them, %2 the characters a code is written with.</extracomment>
        <translation>un codice comincia con D, C o E (il suo livello), poi %1 cifre e lettere tra %2</translation>
    </message>
    <message>
        <source>Avec l&apos;aide :</source>
        <extracomment>The heading of what the help shows, below the rules when help is on.</extracomment>
        <translation>Con l&apos;aiuto:</translation>
    </message>
    <message>
        <source>%1 près d&apos;un nombre : en passant par ce nombre, tu peux encore ajouter au plus %2 jusqu&apos;en bas, ce nombre compris.</source>
        <extracomment>Explains the mark written beside a number on the board while a hint is shown: %1 is such a mark (+12), %2 its number (12). The number beside which it stands counts in the sum.</extracomment>
        <translation>%1 vicino a un numero: passando per quel numero, puoi ancora aggiungere al massimo %2 fino in fondo, contando anche quel numero.</translation>
    </message>
    <message>
        <source>Des ronds autour des nombres, après une descente ratée : le meilleur chemin.</source>
        <extracomment>Explains the rings drawn round numbers after a descent that missed the best sum.</extracomment>
        <translation>Cerchi intorno ai numeri, quando perdi: il percorso migliore.</translation>
    </message>
    <message>
        <source>Les touches :</source>
        <extracomment>The heading of the list of keys, below the rules when help is on.</extracomment>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>One line of the list of keys: %1 what they do, such as &quot;Commencer&quot;, %2 the keys, such as &quot;Ctrl+N ou F2&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tu as déjà les deux indices pour ici. À toi de choisir !</source>
        <extracomment>Said and shown when a hint is asked for where both hints were given already.</extracomment>
        <translation>Hai già tutti e due gli indizi per qui. Ora scegli tu!</translation>
    </message>
    <message>
        <source>Clique d&apos;abord sur Commencer.</source>
        <extracomment>Said and shown when a hint is asked for before any puzzle is dealt; &quot;Commencer&quot; is the button that deals one.</extracomment>
        <translation>Prima fai clic su Inizia.</translation>
    </message>
    <message>
        <source>Tab jusqu&apos;au niveau, puis %1</source>
        <extracomment>The keys of the level selector, after &quot;Touche : &quot;: Tab until the level is reached, then %1, the arrow keys up or down.</extracomment>
        <translation>Tab fino al livello, poi %1</translation>
    </message>
    <message>
        <source>flèche haut</source>
        <translation>freccia su</translation>
    </message>
    <message>
        <source>flèche bas</source>
        <translation>freccia giù</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <extracomment>Painted in capitals beside INDICE, shown only while help is on, on the button that shows, step by step, how the best sum is found. A short word a child of eight knows: &quot;how?&quot;.</extracomment>
        <translation>COME</translation>
    </message>
    <message>
        <source>Des totaux sur les nombres, de bas en haut : chaque nombre plus le plus grand des deux totaux juste en dessous. En haut, le plus grand total est la meilleure somme.</source>
        <extracomment>Explains the totals the method writes on the numbers, one row more at each press, from the bottom row up (the command &quot;Comment trouver la meilleure somme&quot;).</extracomment>
        <translation>Totali sui numeri, dal basso verso l&apos;alto: ogni numero più il maggiore dei due totali subito sotto. In cima, il totale maggiore è la somma migliore.</translation>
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
        <translation>Uso: %1 [OPZIONE]
Le glaveur, un gioco di calcolo per bambini.

Opzioni:
  -h, --help       Mostra questo aiuto ed esce.
  -v, --version    Mostra la versione ed esce.
  --lang=LINGUA    Gioca in questa lingua (%2) invece che
                   in quella del desktop.
  --zoom=ZOOM      Mostra il gioco a questo zoom, in percento
                   (%3), o con fit
                   grande quanto la finestra permette;
                   100 se non indicato. Mai più grande di
                   quanto la finestra possa mostrare per intero;
                   per ingrandire ancora, c&apos;è la lente del desktop.
  --read-aloud     Legge il gioco ad alta voce, per i bambini che
                   non sanno ancora leggere (F3 accende e spegne la
                   lettura, F4 ripete); la lettura resta spenta
                   mentre è attivo un lettore di schermo.
  --hints          Comincia con l&apos;aiuto: F5 dà un indizio durante
                   la discesa, F7 mostra passo per passo come trovare
                   la somma migliore, e dopo una sconfitta si vede il
                   percorso migliore (F6 accende e spegne l&apos;aiuto).

Il gioco accetta anche le opzioni di ogni programma Qt, come
-platform NOME; vedi la pagina di manuale glaveur(6).
</translation>
    </message>
    <message>
        <source>Comment trouver la meilleure somme</source>
        <extracomment>The command that shows, one press at a time, how the best sum is found: totals written beside the numbers from the bottom row up.</extracomment>
        <translation>Come trovare la somma migliore</translation>
    </message>
    <message>
        <source>De bas en haut : chaque total, c&apos;est le nombre plus le plus grand des deux totaux juste en dessous.</source>
        <extracomment>Shown and said at the first press of the method: how each total beside a number is made. Keep it short: it is shown in a small box on the game.</extracomment>
        <translation>Dal basso verso l&apos;alto: ogni totale è il numero più il maggiore dei due totali subito sotto.</translation>
    </message>
    <message>
        <source>Rangée %1 : totaux %2.</source>
        <extracomment>Said as the method shows the totals of one more row: %1 is the row (1 is the row below the summit), %2 the totals of that row from left to right.</extracomment>
        <translation>Fila %1: totali %2.</translation>
    </message>
    <message>
        <source>En haut, le plus grand total est %1 : c&apos;est la meilleure somme, comme dans Meilleure somme.</source>
        <extracomment>Said when the method reaches the top: %1 is the larger of the two top totals, which is the best sum, the same as in the &quot;Meilleure somme&quot; field.</extracomment>
        <translation>In cima, il totale maggiore è %1: è la somma migliore, come in Somma migliore.</translation>
    </message>
    <message>
        <source>En suivant les plus grands totaux vers le bas : %1.</source>
        <extracomment>Said when the method rings the best way: %1 lists its numbers from the top, found by going down to the larger total each time (the left one when both are equal).</extracomment>
        <translation>Seguendo i totali maggiori verso il basso: %1.</translation>
    </message>
    <message>
        <source>Totaux effacés.</source>
        <extracomment>Said once when the totals of the method are taken off the board.</extracomment>
        <translation>Totali cancellati.</translation>
    </message>
    <message>
        <source>total %1</source>
        <extracomment>Added to what a screen reader says of a number while the method shows its total: %1.</extracomment>
        <translation>totale %1</translation>
    </message>
    <message>
        <source>Garde appuyé trois secondes pour quitter.</source>
        <extracomment>Said and shown, once, as QUITTER or its keys are held down in a classroom: keep holding, and the game ends after three seconds.</extracomment>
        <translation>Tieni premuto tre secondi per uscire.</translation>
    </message>
    <message>
        <source>Pour quitter, un adulte garde %1 appuyé trois secondes.</source>
        <extracomment>Said and shown in a classroom when QUITTER is let go too soon, or the window is closed: only an adult ends the game, by holding the button %1 (Quitter) down for three seconds.</extracomment>
        <translation>Per uscire, un adulto tiene premuto %1 per tre secondi.</translation>
    </message>
    <message>
        <source>niveau inconnu ; %1</source>
        <extracomment>What is wrong with --level given a level the game has not (see the line answering a mistake, above); %1 says which it has.</extracomment>
        <translation>livello sconosciuto; %1</translation>
    </message>
    <message>
        <source>les niveaux sont %1, %2 et %3</source>
        <extracomment>What --level takes: %1, %2 and %3 are the three levels, each with its number, such as &quot;Débutant (1)&quot;.</extracomment>
        <translation>i livelli sono %1, %2 e %3</translation>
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
        <translation>  --level=LIVELLO  Comincia a questo livello: principiante, avanzato
                   o esperto, in una lingua del gioco, con o senza
                   accenti, o 1, 2, 3. Con --puzzle, la montagna del
                   codice viene prima, al suo livello, poi il gioco
                   torna a questo.
  --classroom      Modalità classe: schermo intero; ESCI, la chiusura
                   della finestra e Ctrl+Q non escono, a meno che un
                   adulto non li tenga premuti per tre secondi. Il
                   livello di --level è mantenuto: non si può
                   cambiare.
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
        <translation>  --remember       Salva i progressi di ogni bambino su questo computer
                   (in ~/.local/share/glaveur/progress.sqlite);
                   nulla ne esce. Senza --player, chiede chi gioca.
  --player=NOME    Chi gioca (da 1 a 30 caratteri), con --remember.
  --progress[=csv] Mostra, per ogni bambino e livello, le montagne giocate,
                   trovate al primo colpo (la prima discesa trova la somma
                   migliore, senza indizi, metodo né cammino migliore
                   mostrati), trovate con l&apos;aiuto (più tardi: dopo
                   indizi, il metodo, il cammino migliore o un altro
                   tentativo) e non trovate; in CSV con =csv.
  --forget=NOME    Cancella i progressi di questo bambino.
</translation>
    </message>
    <message>
        <source>cette option ne va qu&apos;avec --remember</source>
        <extracomment>What is wrong with --player given without --remember, which it goes with.</extracomment>
        <translation>questa opzione va solo con --remember</translation>
    </message>
    <message>
        <source>un prénom a de 1 à 30 caractères</source>
        <extracomment>What is wrong with --player or --forget given an empty or too long name.</extracomment>
        <translation>un nome ha da 1 a 30 caratteri</translation>
    </message>
    <message>
        <source>l&apos;option ne prend rien ou csv</source>
        <extracomment>What is wrong with --progress given something else than csv.</extracomment>
        <translation>l&apos;opzione non prende nulla o csv</translation>
    </message>
    <message>
        <source>%1 : impossible d&apos;écrire la progression dans %2</source>
        <extracomment>The progress file cannot be written: %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: impossibile scrivere i progressi in %2</translation>
    </message>
    <message>
        <source>Aucune progression n&apos;est encore gardée (%1).</source>
        <extracomment>--progress when no child&apos;s progress was kept yet; %1 is the file.</extracomment>
        <translation>Non è ancora salvato nessun progresso (%1).</translation>
    </message>
    <message>
        <source>Progression de %1 effacée. Descentes effacées : %2.</source>
        <extracomment>--forget: %1 is the child&apos;s name, %2 how many finished descents were removed.</extracomment>
        <translation>Progressi di %1 cancellati. Discese cancellate: %2.</translation>
    </message>
    <message>
        <source>%1 : aucune progression pour « %2 »</source>
        <extracomment>--forget given a name that has no progress: %1 is the program&apos;s name, %2 the name.</extracomment>
        <translation>%1: nessun progresso per «%2»</translation>
    </message>
    <message>
        <source>Enfant</source>
        <extracomment>Headings of the table --progress prints, one column each: the child, the level, the puzzles played, found at the first try, found after help, never found, and the last day played.</extracomment>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Jouées</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Du premier coup</source>
        <translation>Al primo colpo</translation>
    </message>
    <message>
        <source>Après aide</source>
        <translation>Con l&apos;aiuto</translation>
    </message>
    <message>
        <source>Pas trouvées</source>
        <translation>Non trovate</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>Ta progression n&apos;est pas gardée cette fois : impossible d&apos;écrire dans %1.</source>
        <extracomment>Shown and said once when the progress file cannot be written (read-only folder, full disk).</extracomment>
        <translation>I tuoi progressi non vengono salvati questa volta: impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>Cinq montagnes de suite trouvées du premier coup ! Essaie le niveau %1.</source>
        <extracomment>Shown and said once after five puzzles in a row at a level were each found at the first try: %1 is the next level. The game never changes the level by itself.</extracomment>
        <translation>Cinque montagne di fila trovate al primo colpo! Prova il livello %1.</translation>
    </message>
    <message>
        <source>%1 : %2 montagnes jouées, %3 trouvées du premier coup, %4 trouvées après de l&apos;aide.</source>
        <extracomment>One level&apos;s progress, said to a screen reader and aloud: %1 is the level, %2 how many puzzles were played, %3 how many found at the first try, %4 how many found after help.</extracomment>
        <translation>%1: %2 montagne giocate, %3 trovate al primo colpo, %4 trovate con l&apos;aiuto.</translation>
    </message>
    <message>
        <source>Personne n&apos;a été choisi : la progression n&apos;est pas gardée cette fois.</source>
        <extracomment>Shown and printed when the window asking who plays was closed without a name.</extracomment>
        <translation>Nessuno è stato scelto: i progressi non vengono salvati questa volta.</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <extracomment>The title and heading of the window, at start, where a child picks their name.</extracomment>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Nouveau prénom :</source>
        <extracomment>Labels the field where a child not yet listed types their name.</extracomment>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Jouer</source>
        <extracomment>The button that starts the game with the name typed.</extracomment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Ma progression</source>
        <extracomment>The command, key F8 and a picture button, that opens the child&apos;s progress.</extracomment>
        <translation>I miei progressi</translation>
    </message>
    <message>
        <source>Progression de %1</source>
        <extracomment>The title of the progress window: %1 is the child&apos;s name.</extracomment>
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>Les 14 derniers jours</source>
        <extracomment>The chart of the progress window: puzzles found on each of the last fourteen days.</extracomment>
        <translation>Gli ultimi 14 giorni</translation>
    </message>
    <message>
        <source>%1 : pas encore jouée.</source>
        <extracomment>One level&apos;s progress when no puzzle was played there yet: %1 is the level.</extracomment>
        <translation>%1: non ancora giocato.</translation>
    </message>
    <message>
        <source>%1 : la progression de %2 ne peut pas être lue (fichier endommagé, d&apos;un autre programme ou d&apos;une version plus récente du jeu) ; il n&apos;est pas modifié</source>
        <extracomment>The progress file cannot be read: %1 is the program&apos;s name, %2 the file, which is left as it is.</extracomment>
        <translation>%1: i progressi in %2 non si possono leggere (file danneggiato, di un altro programma o di una versione più recente del gioco); il file resta com&apos;è</translation>
    </message>
    <message>
        <source>Ta progression n&apos;est pas gardée cette fois : le fichier %1 ne peut pas être lu. Il n&apos;est pas modifié.</source>
        <extracomment>Shown and said once when the progress file cannot be read: %1 is the file, left as it is.</extracomment>
        <translation>I tuoi progressi non vengono salvati questa volta: il file %1 non si può leggere. Resta com&apos;è.</translation>
    </message>
    <message>
        <source>%1, gardé appuyé trois secondes par un adulte</source>
        <extracomment>In a classroom, the keys that quit only when held: %1 is the keys, such as &quot;Ctrl+Q&quot;.</extracomment>
        <translation>%1, tenuto premuto per tre secondi da un adulto</translation>
    </message>
</context>
</TS>
