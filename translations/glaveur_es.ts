<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr">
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
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>A level of the game: six rows of numbers with one decimal.</extracomment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Meilleure somme</source>
        <extracomment>Labels the field that shows the largest sum a descent can collect.</extracomment>
        <translation>Mejor suma</translation>
    </message>
    <message>
        <source>Votre somme</source>
        <extracomment>Labels the field that shows the sum the child has collected so far.</extracomment>
        <translation>Tu suma</translation>
    </message>
    <message>
        <source>Niveau</source>
        <extracomment>Labels the level selector.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Niveau : %1</source>
        <extracomment>The level selector&apos;s label as a screen reader says it; %1 is the level in play.</extracomment>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>COMMENCER</source>
        <extracomment>Painted in capitals on the button that deals a new puzzle; keep it short.</extracomment>
        <translation>EMPEZAR</translation>
    </message>
    <message>
        <source>RECOMMENCER</source>
        <extracomment>Painted in capitals on the button that sends the skier back to the summit of the same puzzle.</extracomment>
        <translation>OTRA VEZ</translation>
    </message>
    <message>
        <source>RÈGLES</source>
        <extracomment>Painted in capitals on the button that opens the rules.</extracomment>
        <translation>REGLAS</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <extracomment>Painted in capitals on the button that ends the game.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Message !</source>
        <extracomment>The title of the window that tells the outcome of a descent.</extracomment>
        <translation>¡Mensaje!</translation>
    </message>
    <message>
        <source>Bravo, vous avez gagné !</source>
        <extracomment>The child&apos;s sum is the best one.</extracomment>
        <translation>¡Bravo, has ganado!</translation>
    </message>
    <message>
        <source>Perdu. Cherchez mieux !</source>
        <extracomment>The child&apos;s sum is below the best one; the same puzzle comes back.</extracomment>
        <translation>Has perdido. ¡Busca un camino mejor!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Le glaveur

Aide le glaveur dans sa descente afin qu&apos;il totalise la meilleure somme 
possible.
Tu dois choisir à chaque fois entre la flèche de droite et la flèche de 
gauche.
Si tu ne réussis pas à trouver la meilleure somme, recommence.

Pour jouer, clique sur Commencer.</source>
        <extracomment>The rules, told to a child of 6 to 10 in the familiar form. The first line is the game&apos;s name. The third and fifth lines end with a space.</extracomment>
        <translation>Le glaveur

Ayuda al glaveur en su bajada para que junte la suma más grande 
que pueda.
Cada vez tienes que elegir la flecha de la derecha o la flecha de la 
izquierda.
Si no consigues encontrar la mejor suma, vuelve a empezar.

Para jugar, haz clic en Empezar.</translation>
    </message>
    <message>
        <source>Les meilleurs</source>
        <translation>Los mejores</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Montagne</source>
        <extracomment>The board, a mountain with the numbers on it, as a screen reader names it.</extracomment>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>Descendre à gauche</source>
        <translation>Bajar a la izquierda</translation>
    </message>
    <message>
        <source>Descendre à droite</source>
        <translation>Bajar a la derecha</translation>
    </message>
    <message>
        <source>Commencer</source>
        <extracomment>The button that deals a new puzzle, as a screen reader says it.</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Touche : %1</source>
        <extracomment>%1 is one key or several, such as &quot;Ctrl+N ou F2&quot;.</extracomment>
        <translation>Tecla: %1</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <extracomment>Joins two keys of one command: %1 or %2.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>flèche gauche</source>
        <translation>flecha izquierda</translation>
    </message>
    <message>
        <source>flèche droite</source>
        <translation>flecha derecha</translation>
    </message>
    <message>
        <source>Pas encore de nombres</source>
        <translation>Todavía no hay números</translation>
    </message>
    <message>
        <source>Le glaveur est au sommet</source>
        <extracomment>The skier is the character the child takes down the mountain.</extracomment>
        <translation>El glaveur está en la cima</translation>
    </message>
    <message>
        <source>Le glaveur est sur le %1, rangée %2</source>
        <extracomment>%1 is the number the skier stands on, %2 its row (1 is the row below the summit).</extracomment>
        <translation>El glaveur está en el %1, fila %2</translation>
    </message>
    <message>
        <source>Rangée %1, place %2 sur %3</source>
        <extracomment>A number&apos;s place on the board: row %1, place %2 of the %3 numbers of that row.</extracomment>
        <translation>Fila %1, número %2 de %3</translation>
    </message>
    <message>
        <source>sur la descente</source>
        <extracomment>Said of a number the skier&apos;s descent went through.</extracomment>
        <translation>en la bajada</translation>
    </message>
    <message>
        <source>le glaveur est ici</source>
        <translation>el glaveur está aquí</translation>
    </message>
    <message>
        <source>Niveau %1. Meilleure somme %2.</source>
        <extracomment>Said when a puzzle is dealt: %1 is the level, %2 the best sum.</extracomment>
        <translation>Nivel %1. Mejor suma %2.</translation>
    </message>
    <message>
        <source>Retour au sommet. Votre somme %1.</source>
        <extracomment>Said when the skier goes back to the summit of the same puzzle; %1 is the sum, 0.</extracomment>
        <translation>De vuelta en la cima. Tu suma %1.</translation>
    </message>
    <message>
        <source>%1, rangée %2.</source>
        <extracomment>Said after a step: %1 is the number reached, %2 its row.</extracomment>
        <translation>%1, fila %2.</translation>
    </message>
    <message>
        <source>Votre somme %1.</source>
        <translation>Tu suma %1.</translation>
    </message>
    <message>
        <source>En bas à gauche %1, à droite %2.</source>
        <extracomment>The two numbers the skier can go to next: %1 down to the left, %2 down to the right.</extracomment>
        <translation>Abajo a la izquierda %1, a la derecha %2.</translation>
    </message>
    <message>
        <source>Votre somme %1. Meilleure somme %2.</source>
        <extracomment>Said with the outcome: %1 is the child&apos;s sum, %2 the best sum.</extracomment>
        <translation>Tu suma %1. Mejor suma %2.</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <extracomment>The command that turns reading the game aloud on and off, for children who cannot read yet.</extracomment>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Répéter</source>
        <extracomment>The command that says the last sentence again, and where the skier stands.</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Lecture à voix haute activée</source>
        <translation>Lectura en voz alta activada</translation>
    </message>
    <message>
        <source>Lecture à voix haute désactivée</source>
        <translation>Lectura en voz alta desactivada</translation>
    </message>
    <message>
        <source>Agrandir</source>
        <extracomment>The command that draws the whole game one step larger.</extracomment>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Réduire</source>
        <extracomment>The command that draws the whole game one step smaller.</extracomment>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Taille normale</source>
        <extracomment>The command that draws the game at its natural size again.</extracomment>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>on peut y aller</source>
        <extracomment>Said of the two numbers the skier can go to with one step.</extracomment>
        <translation>puedes ir ahí</translation>
    </message>
    <message>
        <source>Aller ici</source>
        <extracomment>The action a screen reader offers on a number the skier can go to: one step there.</extracomment>
        <translation>Ir aquí</translation>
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

Le jeu prend aussi les options de tout programme Qt, comme
-platform NOM ; voir la page de manuel glaveur(6).
</source>
        <extracomment>&quot;fit&quot; is a word the command line takes after --zoom: keep it as it is.</extracomment>
        <translation>Uso: %1 [OPCIÓN]
Le glaveur, un juego de cálculo para niños.

Opciones:
  -h, --help       Muestra esta ayuda y termina.
  -v, --version    Muestra la versión y termina.
  --lang=IDIOMA    Juega en este idioma (%2) en lugar del
                   idioma del escritorio.
  --zoom=ZOOM      Muestra el juego con este zoom, en por ciento
                   (%3), o con fit
                   tan grande como lo permita la ventana;
                   100 por defecto. Nunca más grande de lo
                   que la ventana muestra entero; para más,
                   la lupa del escritorio.
  --read-aloud     Lee el juego en voz alta, para los niños que aún
                   no saben leer (F3 la activa y la apaga, F4 lo
                   repite); sigue apagada mientras funciona un
                   lector de pantalla.

El juego acepta también las opciones de todo programa Qt, como
-platform NOMBRE; consulta la página de manual glaveur(6).
</translation>
    </message>
</context>
</TS>
