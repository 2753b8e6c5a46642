<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 Médiane des pas : %2, pour une limite du défi de %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>s&apos;est écrasé au pas %1</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>une erreur au pas %1 : %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>une boucle sans fin avec %1 : %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>une boucle sans fin, donc il ne s&apos;arrête jamais : %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>tourne encore à la limite de %1 pas ; il doit s&apos;arrêter</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>arrêté avec %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 à la limite de %2 pas</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>arrêté sur la case %1, pas sur %2, où il a commencé</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>arrêté sur la case %1, pas sur %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>arrêté orienté %1, pas %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>arrêté avec la voie libre devant, pas contre un mur</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>a pris %1 ; au plus %2 sont permis</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>chaque plateau est réussi, mais avec une médiane de %1 pas, au-dessus de la limite de %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1 : %2 a besoin de deux cibles de saut, écrites comme %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1 : la cible de saut %2 n&apos;est pas un emplacement ; utilise 00 à 99, ou -1 pour arrêter</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>cette ligne n&apos;a pas de &apos;)&apos; fermante, et son dernier caractère est pris pour elle : quand le programme arrive à cette ligne, il s&apos;arrête avec l&apos;erreur « %1 »</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>quand le programme arrive à cette ligne, il s&apos;arrête avec l&apos;erreur « %1 »</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 n&apos;est pas une instruction, donc cette ligne ne fait rien ; voulais-tu dire %2 ?</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 n&apos;est pas une instruction, donc cette ligne ne fait rien</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 ne prend pas de cibles, donc %2 est ignoré</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>cette ligne n&apos;a pas de &apos;)&apos; fermante, et son dernier caractère est pris pour elle, donc la deuxième cible %1 se lit %2 ; écris %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>la cible %1 se lit %2, mais un espace après un nombre arrête le programme ; écris-la sans espaces</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>la cible %1 se lit comme le nombre %2 ; écris-la comme un numéro d&apos;emplacement, par exemple %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>l&apos;emplacement %1 est rempli encore une fois ici, donc la ligne %2 est remplacée et ne s&apos;exécute jamais</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>« Démarrer » ne lit pas plus loin que la ligne vide %1, donc cette ligne et toutes les suivantes ne sont jamais chargées</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>les emplacements %1 à %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>les emplacements %1 et %2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>l&apos;emplacement %1 est vide et aucun emplacement après lui n&apos;est rempli, donc ce saut termine le programme</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>l&apos;emplacement %1 est vide, donc ce saut continue à l&apos;emplacement %2 (ligne %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>aucun chemin depuis l&apos;emplacement 00 n&apos;arrive à l&apos;emplacement %1, donc cette ligne ne s&apos;exécute jamais</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 ne mène qu&apos;à elle-même, aucun test n&apos;en sort et aucun Go ne peut s&apos;écraser : une fois ici, le programme tourne pour toujours</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 ne mènent que les unes aux autres, aucun test n&apos;en sort et aucun Go ne peut s&apos;écraser : une fois ici, le programme tourne pour toujours</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>Le numéro d&apos;emplacement %1 de la ligne &apos;%2&apos; n&apos;est pas entre 00 et 99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marche</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>En pause à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>Le programme s&apos;est arrêté</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>Arrêté par une erreur à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>Arrêté par une erreur</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Pas %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>Pas %1 : pas d&apos;instruction à l&apos;emplacement %2, on passe à l&apos;emplacement %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>Pas %1, emplacement %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>Pas %1, emplacement %2 : %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>Pas %1, emplacement %2, %3 : %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>Retour au pas %1 : %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1 ; l&apos;emplacement %2 s&apos;exécute ensuite</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>Pas de plateau</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 sur %2 cases ; %3</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>prêt</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marche</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>écrasé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>Pause entre les pas</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>Cases nettoyées</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Atteignables</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>Coupées</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>Cases du plateau</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can : la voie devant est libre, donc ensuite %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can : la voie devant est bloquée, donc ensuite %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo : la voie devant était libre, donc il a avancé ; ensuite %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo : la voie devant est bloquée, donc ensuite %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been : cette case est marquée, donc ensuite %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been : cette case n&apos;est pas marquée, donc ensuite %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done : chaque case est marquée, donc ensuite %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done : pas toutes les cases sont marquées, donc ensuite %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd : a choisi %1</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1 : oui, donc ensuite %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1 : non, donc ensuite %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>Il n&apos;y a pas d&apos;emplacement %1 à exécuter</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Le texte est trop long pour la zone de texte</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>Un plateau a besoin d&apos;au moins 2 colonnes et 2 lignes</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>Tourner le robot</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>Placer le robot</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>Ce plateau ne peut pas exister : ses murs ou sa taille ne vont pas</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>orienté %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>le robot est en %1, %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>le robot s&apos;est écrasé en %1, %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>pas de robot sur le plateau</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1 ; pas de murs</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1 ; un mur au %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1 ; des murs au %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1 ; le robot, %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1 ; le robot s&apos;est écrasé ici, %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1 ; nettoyée</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1 ; pas nettoyée</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>le bord reste au %1 de %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>mur au %1 de %2 ajouté</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>mur au %1 de %2 enlevé</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>robot en %1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>impossible de réduire %1 : exécuté seul comme fichier de plateau, le programme le réussit (ses tirages au sort tombent autrement)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>rien à réduire : le programme n&apos;échoue sur aucun plateau</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>un caractère étranger</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>ce fichier de plateau est de la version %1, et ce programme lit la version 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>ce n&apos;est pas un fichier de plateau : la première ligne doit être %1</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>le fichier se termine avant la taille du plateau</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>la taille s&apos;écrit &apos;size COLONNES LIGNES&apos;, comme dans &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>un plateau a de 2 à 30 colonnes, pas %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>un plateau a de 2 à 30 lignes, pas %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>le fichier se termine avant la place du robot</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>le robot s&apos;écrit &apos;robot COLONNE LIGNE DIRECTION&apos;, comme dans &apos;robot 3 4 east&apos;, ou &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>la colonne %1 du robot est hors du plateau ; prends de 0 à %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>la ligne %1 du robot est hors du plateau ; prends de 0 à %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 n&apos;est pas une direction ; prends north, east, south ou west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>le fichier se termine avant le dessin du plateau</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>le dessin se termine trop tôt : un plateau de %1 lignes se dessine en %2 lignes, et %3 ont été trouvées</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>la ligne se termine trop tôt : un plateau de %1 colonnes se dessine sur %2 caractères de large</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>des caractères en trop après le dessin</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>&apos;+&apos; attendu à un coin de la grille</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>le bord doit être fermé : &apos;---&apos; attendu</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>un mur s&apos;écrit &apos;---&apos; et pas de mur &apos;   &apos;, pas %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>le bord doit être fermé : &apos;|&apos; attendu</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>un mur s&apos;écrit &apos;|&apos; et pas de mur &apos; &apos;, pas %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>une case s&apos;écrit &apos;   &apos;, ou &apos; * &apos; quand elle est nettoyée, pas %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>du texte en trop après le dessin</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>le fichier dépasse 64 Kio, plus que ce qu&apos;il faut à un plateau</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>le défi n&apos;a pas de titre ; donne-lui en un comme &apos;title Nettoie un couloir&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>le défi n&apos;a pas de but ; donne-lui en un comme &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>le défi n&apos;a pas de plateaux ; nomme-en un comme &apos;board room.board&apos; ou fais-en comme &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>la barre pour la médiane des pas est au-dessus de la limite de pas de %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>la case %1 %2 est hors du plateau de la ligne %3, qui a %4 colonnes et %5 lignes</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>ce fichier de défi est de la version %1, et ce programme lit la version 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>ce n&apos;est pas un fichier de défi : la première ligne doit être %1</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 est un nombre entier de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 est donné deux fois ; la première fois à la ligne %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>une langue se nomme par son code entre crochets, comme dans %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>s&apos;écrit %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>un réglage commence au début de sa ligne</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>le titre est vide</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>la limite de pas</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>la barre pour la médiane des pas</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 n&apos;est pas un réglage ; prends title, task, goal, step-limit, median-steps, board ou generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>un but s&apos;écrit &apos;goal NOM&apos; : clean, halts, ends-at, facing, wall-ahead, no-crash ou max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>le but %1 est donné deux fois</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>la colonne</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>la ligne</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>le plus de pas</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 n&apos;est pas un but ; prends clean, halts, ends-at, facing, wall-ahead, no-crash ou max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>un défi vérifie au plus %1 plateaux, et cette ligne le porte à %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>un fichier de plateau se nomme par sa place à côté du défi, comme dans &apos;board room.board&apos; ou &apos;board rooms/small.board&apos; ; %1 n&apos;est pas un tel nom</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>le fichier de plateau %1 ne peut pas être lu : à sa ligne %2, colonne %3, %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>le fichier de plateau %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>le plateau dessiné à partir d&apos;ici n&apos;a pas de ligne &apos;end&apos; après son dessin</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>le plateau dessiné ici</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 n&apos;a pas de robot (&apos;robot none&apos;), donc chaque programme s&apos;écraserait à son premier pas ; place le robot sur le plateau</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>les plateaux fabriqués s&apos;écrivent &apos;generate COLONNES LIGNES MURS seeds PREMIER to DERNIER&apos;, comme dans &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>le nombre de colonnes</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>le nombre de lignes</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>le nombre de murs</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>une graine</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>la dernière graine est plus petite que la première</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>le fichier dépasse 256 Kio</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>médiane des pas %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>pas jusqu&apos;au nettoyage : moyenne %1, médiane %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>ms simulées jusqu&apos;au nettoyage : moyenne %1, médiane %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>écrasés %1, erreurs %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>interrompus %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>le programme a été interrompu, donc %1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>le fichier de plateau %1 mène hors du dossier du défi</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>le cours n&apos;a pas de titre ; donne-lui-en un comme &apos;title Premiers pas&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>le cours n&apos;a pas de leçons ; nomme-en une comme &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>ce fichier de cours est de la version %1, et ce programme lit la version 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>ce n&apos;est pas un fichier de cours : la première ligne doit être %1</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>un programme de départ a au plus %1 lignes</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 appartient au cours et vient avant sa première leçon, à la ligne %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 appartient à une leçon ; nomme d&apos;abord la leçon au-dessus, comme dans &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>les leçons s&apos;ouvrent l&apos;une après l&apos;autre, écrit &apos;lessons in-turn&apos;, ou toutes à la fois, écrit &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>une leçon s&apos;écrit &apos;lesson NOM&apos;, comme dans &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>une leçon se nomme par son fichier de défi à côté du cours, comme dans &apos;lesson walk.challenge&apos; ou &apos;lesson lessons/walk.challenge&apos; ; %1 n&apos;est pas un tel nom</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>la leçon %1 est donnée deux fois ; la première est à la ligne %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>un cours a au plus %1 leçons</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>le fichier de défi %1 ne peut pas être lu : à sa ligne %2, colonne %3, %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>un indice s&apos;écrit &apos;hint ÉCHECS TEXTE&apos;, les vérifications échouées après lesquelles il s&apos;ouvre et son texte, comme dans &apos;hint 2 Tourne avant d&apos;avancer.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>les vérifications échouées avant un indice</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>les indices s&apos;ouvrent dans leur ordre, et l&apos;indice avant celui-ci s&apos;ouvre après %1 vérifications échouées</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>une leçon a au plus %1 indices</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 donne un indice dans une autre langue, et se place sous l&apos;indice qu&apos;il traduit</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>l&apos;indice est vide</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>le fichier de défi %1 mène hors du dossier du cours</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>le fichier de défi %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>le fichier de plateau %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>cette progression est celle du cours %1, pas de %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>le fichier ne nomme aucun cours ; donne son titre comme &apos;course Premiers pas&apos;</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>le fichier ne donne pas de &apos;course-hash&apos; du texte du cours</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>le rendu n&apos;a pas de nom d&apos;élève ; donne-le comme &apos;name Ada&apos;</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>ni un fichier de progression ni un rendu : la première ligne doit être %1 ou %2</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 vient avant la première leçon, à la ligne %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>le titre du cours est vide</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>l&apos;empreinte du cours est faite de seize chiffres de 0 à 9 et de a à f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>l&apos;empreinte de la leçon est faite de seize chiffres de 0 à 9 et de a à f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>un fichier de progression n&apos;a pas de nom d&apos;élève ; seul un rendu en donne un</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>une leçon se nomme par son fichier de défi, comme dans &apos;lesson walk.challenge&apos; ; %1 n&apos;est pas un tel nom</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>le fichier contient au plus %1 leçons</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>le nombre d&apos;essais</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>le nombre d&apos;essais échoués</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>le nombre d&apos;indices ouverts</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>s&apos;écrit &apos;passed yes&apos; ou &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>la leçon %1 a plus d&apos;essais échoués que d&apos;essais</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>la leçon %1 est réussie, pourtant aucun de ses essais n&apos;a réussi</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>le fichier dépasse 2 Mio</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>un nom est fait de lettres, de chiffres, d&apos;espaces et de ponctuation</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>un nom a au plus %1 caractères</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>un fichier de progression, pas un rendu : il ne nomme aucun élève</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>un rendu pour le cours %1, pas pour celui-ci</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Impossible d&apos;ouvrir le dossier %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillée</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>réussie</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>pas encore essayée</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>La progression gardée pour ce cours ne peut pas être lue (%1) ; elle est conservée sous %2, et le cours recommence à zéro</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>Aucun cours n&apos;est ouvert : ouvre d&apos;abord un cours avec « Ouvrir un cours… »</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>Le cours n’a pas cette leçon</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>Cette leçon s&apos;ouvre une fois la leçon précédente réussie</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Un indice est prêt : appuie sur « Indice » pour le lire.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>Aucun indice n&apos;est encore ouvert : vérifie d&apos;abord ton programme</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>Progression exportée dans %1.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>Rendu sous %1 : donne ce fichier à ton enseignant.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Indice %1 : %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>Leçon %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>Réussi ! Ensuite : %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>Réussi !</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>rendu pour une version antérieure du cours : évalué sur les leçons d&apos;aujourd&apos;hui, qui ont pu changer depuis</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>rendu pour une version antérieure ; la leçon %1 a changé depuis</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>rendu pour une version antérieure ; les leçons %1 ont changé depuis</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>non évalué, car le cours n&apos;a pas cette leçon : %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1, donc ce qu&apos;il dit de la leçon n&apos;est pas retenu</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>un rendu plus ancien de cet élève, %1, n&apos;est pas évalué</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>plateau %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>graine %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>plateau graine %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>Sur %1, %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>Sur %1, %2 (ligne %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>Sur %1, au pas %2, %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>Sur %1, au pas %2, %3 (ligne %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>la ligne %1 est vide, donc les lignes qui la suivent ne sont jamais chargées</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>le saut va à l&apos;emplacement %1, qui est vide, donc le programme s&apos;arrête là</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>le saut va à l&apos;emplacement %1, qui est vide, donc le programme continue à l&apos;emplacement rempli suivant</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>le robot ne bouge jamais : Can regarde seulement devant, CanGo regarde et avance</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>le robot a avancé avant de nettoyer, donc sa case de départ reste blanche</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>Rnd a choisi d&apos;avancer, et le robot s&apos;est écrasé contre un mur : Rnd tire à pile ou face, il ne regarde pas devant</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>le robot a fait un Go sans regarder d&apos;abord et s&apos;est écrasé contre un mur</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>la ligne %1 se répète sans fin et le robot n&apos;avance plus</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>les lignes %1 à %2 se répètent sans fin et le robot n&apos;avance plus</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>le robot s&apos;est arrêté au premier mur rencontré, sans avoir fini son travail</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>le robot a tourné le mauvais nombre de fois, donc il regarde du mauvais côté</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>le saut tombe une ligne à côté : avec %1 au lieu de %2, le plateau est réussi</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>le programme réussit ce plateau avec d&apos;autres tirages : Rnd tire à pile ou face, il ne va pas toujours du même côté</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>Vérification annulée après %1 sur %n plateau : %2 réussi jusqu&apos;ici.</numerusform>
            <numerusform>Vérification annulée après %1 sur %n plateaux : %2 réussis jusqu&apos;ici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>Réussi : le programme a réussi %n plateau.</numerusform>
            <numerusform>Réussi : le programme a réussi les %n plateaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>Pas réussi : %1 sur %n plateau réussi.</numerusform>
            <numerusform>Pas réussi : %1 sur %n plateaux réussis.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>il n&apos;y a pas de ligne %1</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>une ligne vide : « Démarrer » ne lit pas plus loin qu&apos;ici</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>cette ligne n&apos;est pas écrite comme un bloc écrit son instruction, donc elle reste telle qu&apos;elle est écrite</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>« Démarrer » ne lit pas plus loin que la ligne vide %1, donc une ligne insérée après elle ne serait jamais chargée</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>l&apos;emplacement 99 devrait passer après le dernier emplacement, donc aucune ligne ne peut être insérée ici</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>essayée %n fois</numerusform>
            <numerusform>essayée %n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>Progression importée depuis %1 : %2 leçon réussie sur %n.</numerusform>
            <numerusform>Progression importée depuis %1 : %2 leçons réussies sur %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>L&apos;indice suivant s&apos;ouvre après %n vérification ratée de plus.</numerusform>
            <numerusform>L&apos;indice suivant s&apos;ouvre après %n vérifications ratées de plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>les indices qui s&apos;ouvrent au nombre d&apos;échecs viennent avant ceux qui s&apos;ouvrent sur une erreur</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>un indice sur une erreur s&apos;écrit &apos;hint when CODE TEXT&apos;, le code de l&apos;erreur et son texte, comme dans &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 n&apos;est le code d&apos;aucune erreur ; utilise l&apos;un de %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>la leçon a déjà un indice sur %1</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>La vérification a trouvé une erreur probable : un indice à son sujet est ouvert.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>Indice sur ton erreur : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n pas</numerusform>
            <numerusform>%n pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>%n case atteignable restante</numerusform>
            <numerusform>%n cases atteignables restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1 ; %n case nettoyée</numerusform>
            <numerusform>%1 ; %n cases nettoyées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>Depuis le pas %1, ce programme se répète en une boucle de %n pas : il ne finira jamais</numerusform>
            <numerusform>Depuis le pas %1, ce programme se répète tous les %n pas : il ne finira jamais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>depuis le pas %1, il se répète en une boucle de %n pas</numerusform>
            <numerusform>depuis le pas %1, il se répète tous les %n pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>annulé après %n plateau</numerusform>
            <numerusform>annulé après %n plateaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n plateau : %1% nettoyé (%2)</numerusform>
            <numerusform>%n plateaux : %1% nettoyés (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 avec %n mur</numerusform>
            <numerusform>%1 x %2 avec %n murs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>réduction de %1 de %2 à %3 en %n exécution : %4 (%5)</numerusform>
            <numerusform>réduction de %1 de %2 à %3 en %n exécutions : %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>pour le voir échouer : %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 n&apos;est pas un réglage ; prends title, lessons, lesson, starter, hint ou predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>une leçon demande une prédiction par &apos;predict&apos; seul sur sa ligne</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>Une prédiction désigne une case du plateau</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>il s&apos;est arrêté en %1, %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>il s&apos;est écrasé en %1, %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>son programme a échoué avec le robot en %1, %2</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>il ne s&apos;arrête jamais, car l&apos;exécution se répète sans fin</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>il roulait encore à la limite de pas, en %1, %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>tu as dit que le robot s&apos;arrêterait en %1, %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>Juste : %1 ; %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>Pas juste : %1 ; %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>ce fichier est de la version %1, et ce programme lit les versions 1 et 2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 n&apos;est pas un réglage ; prends course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints ou program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>le nombre de prédictions justes</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>le nombre de prédictions fausses</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>s&apos;écrit &apos;last-run FIN COLONNE LIGNE DIRECTION&apos;, comme dans &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>s&apos;écrit &apos;last-prediction COLONNE LIGNE DIRECTION&apos;, comme dans &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>la fin d&apos;une exécution s&apos;écrit halted, crashed, failed, endless-loop ou step-limit</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>une direction s&apos;écrit north, east, south ou west</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>s&apos;écrit &apos;mistake-hints CODE …&apos;, au plus %1 codes</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 n&apos;est le code d&apos;aucune erreur</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>l&apos;erreur %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>la leçon %1 garde une dernière prédiction que ses comptes omettent</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>la leçon %1 donne &apos;last-prediction&apos; et &apos;last-run&apos; ensemble, ou aucun des deux</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>Cliquer pour mettre ou enlever un point d&apos;arrêt (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>Ouvrir un défi :</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Depuis un fichier…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>le plateau raté</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>le plateau enregistré</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>Un autre onglet a enregistré son travail par-dessus celui de cet onglet. Cet onglet garde son propre texte et son plateau, et les enregistre à nouveau quand ils changent.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>Le vérificateur ne trouve rien dans le texte.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>Ce navigateur ne garde aucun travail pour cette page : enregistre le programme et le plateau dans des fichiers.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>Le lien vers ce programme et ce plateau est copié (%1 caractères).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>Le lien vers ce programme et ce plateau : %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>le plateau du lien</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>Ce lien est abîmé : il ne contient aucun programme ni plateau qui puisse être lu. Rien n&apos;a été changé</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>Les touches de la page</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>L&apos;espace de stockage du navigateur pour cette page est plein, donc les dernières modifications ne sont pas gardées à la fermeture de la page : enregistre le programme et le plateau dans des fichiers.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>À propos de Simulation de robot</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>Toucher une ligne entre deux cases ajoute ou enlève un mur ; toucher une case y place le robot, et toucher le robot le tourne.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>Plateaux vérifiés</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>Ou suis un cours :</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>Un cours depuis un fichier…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>Le stockage du navigateur pour cette page est plein, la progression du cours n&apos;est donc pas gardée : exporte-la dans un fichier.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>Rendus notés : le rapport est %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>Simulation de robot
Garde le doigt appuyé sur la page pour plus : son menu fait ce que font les touches d&apos;un clavier.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>Vérification annulée après %1 sur %n plateau.</numerusform>
            <numerusform>Vérification annulée après %1 sur %n plateaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>Pour l&apos;enseignant :</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>Évalue les rendus de ta classe : choisis le cours, puis les rendus ; le rapport est téléchargé.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n remarque : Maj+F7 la montre.</numerusform>
            <numerusform>%n remarques : Maj+F7 les montre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>Le vérificateur trouve %n chose dans le texte :</numerusform>
            <numerusform>Le vérificateur trouve %n choses dans le texte :</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>Notation des rendus…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>Chargement des blocs…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>Les blocs n&apos;ont pas pu être chargés. La première fois, ils ont besoin du réseau.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>La direction où il regardera</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>Tourné vers le nord</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>Tourné vers l&apos;est</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>Tourné vers le sud</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>Tourné vers l&apos;ouest</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>« Prédire, puis lancer » est activé.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>« Prédire, puis lancer » est désactivé.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>Choisi : %1. Choisis maintenant la case où le robot s&apos;arrêtera ou s&apos;écrasera.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>Appuie sur « Démarrer » pour voir ce qui se passe.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>Choisis la case où tu penses que le robot s&apos;arrêtera ou s&apos;écrasera, et la direction où il regardera.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>Au clavier sur le plateau : les flèches déplacent, Espace choisit la case et la tourne, Maj et une flèche choisissent la direction.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>Dis d&apos;abord ce que le robot va faire.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>Instructions à condition</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>Les blocs restent à leur place : pour déplacer une ligne, supprime-la et ajoute-la là où elle va.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 arrête le programme</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>Touche le bloc vers lequel sauter</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>Ce saut menait à l&apos;emplacement %1, qui a été supprimé : choisis de nouveau sa cible.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL when your language is written right to left, and LTR otherwise; Qt lays out the windows by it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Loads the program text and runs it from slot 00</source>
        <translation>Charge le texte du programme et l&apos;exécute depuis l&apos;emplacement 00</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>Arrête le programme et rend chaque case blanche à nouveau</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>Raccourcit de 10 ms la pause après chaque pas ou virage</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>Allonge de 10 ms la pause après chaque pas ou virage</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>Charge le programme fourni prog1.txt</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>Charge le programme fourni prog2.txt</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>Charge le programme fourni prog3.txt</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>Charge un fichier de programme de ton choix</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>Colonnes du prochain plateau</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>Lignes du prochain plateau</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>Murs au plus</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>Morceaux de mur sur le prochain plateau</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>Nouveau plateau</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>Crée un nouveau plateau de la taille choisie</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>Le programme, une instruction par ligne ; ensuite s&apos;exécute la ligne %1, emplacement %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>Le programme, une instruction par ligne</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Ouvrir un plateau</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>Fichiers de programme (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>Fichiers de défi (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>Ouvrir un défi</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>vérifier le programme avec lui</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>Aucun défi n&apos;est ouvert : ouvre d&apos;abord un défi avec « Ouvrir un défi… », puis tu pourras %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>Une vérification est en cours : attends son résultat, ou annule-la</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>Une classe est en cours d&apos;évaluation : attends son rapport, ou annule</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>Évaluer une classe</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>Évaluer un dossier</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>Le dossier %1 ne contient aucun fichier de programme (*.txt) à évaluer</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Enregistrer le rapport de la classe</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>Évaluation annulée : aucun rapport n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Le rapport n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>Plateau %1 (dessiné dans le défi)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>%1 plateaux de %2 x %3 avec %4 murs (graines %5 à %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>Plateaux du défi</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Vérifier le programme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>Évaluer une classe…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>Évaluer un dossier…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>Plateaux échoués</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>Plateaux (choisis-en un pour l&apos;ouvrir) :</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>Plateaux échoués (choisis-en un pour l&apos;ouvrir avec le programme qui a échoué) :</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>Rien trouvé : chaque ligne fait ce qu&apos;elle dit.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>Vérifier le texte</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>Remarques sur le texte du programme</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>Fichiers de plateau (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animations GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Enregistrer le plateau</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Enregistrer le programme</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Enregistrer l&apos;animation</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>Aide des instructions</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Un pas</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Un pas en arrière</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Point d&apos;arrêt oui/non</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>Dire l&apos;état du robot</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>Détails du programme en marche</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>Ouvrir un plateau…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>Enregistrer le plateau…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>Enregistrer le programme…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Enregistrer l&apos;animation…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>Ouvrir un défi…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>Montrer les cases coupées</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>Ligne du temps des pas du programme</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>Pas à montrer</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>Ligne du temps :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>Charger un fichier...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>Murs max :</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>Fichiers de cours (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>Rendus (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>Fichiers de progression (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Ouvrir un cours</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>La progression gardée pour ce cours ne peut pas être lue (%1) ; elle est conservée sous %2, et le cours recommence à zéro</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>La progression gardée pour ce cours ne peut pas être lue (%1), et elle ne peut pas être mise de côté (%2) : elle reste telle quelle dans %3, le cours recommence à zéro, et sa progression n’est pas enregistrée par-dessus ce fichier</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>La progression gardée dans %1 ne peut être ni lue ni mise de côté (%2), donc rien n’est enregistré par-dessus</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>trop de fichiers sont déjà mis de côté</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>Impossible de créer le dossier %1 pour la progression du cours</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Rendre</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ton nom :</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exporter la progression</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importer une progression</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>Leçons (choisis-en une pour l&apos;ouvrir) :</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>Leçons du cours</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>Leçon suivante</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Rendre…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>Écrire la progression avec ton nom, pour l&apos;enseignant</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>Exporter la progression…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importer une progression…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>Choisis une leçon pour commencer.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>Ouvrir un cours…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>Noter des rendus</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>Enregistrer le rapport du cours</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>Noter des rendus…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>Simulation de robot</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Un indice est prêt : appuie sur « Indice » pour le lire.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>Quitter la leçon : le texte d’avant revient</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>Évaluer sur le défi</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>Évaluer sur le cours</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Enseignant</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>Évaluez le travail de votre classe : chaque évaluation demande d’abord le défi ou le cours, puis le travail, puis où va le rapport.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>Évaluer des fichiers de programme sur un défi et ouvrir le rapport de la classe</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>Évaluer chaque fichier de programme (*.txt) d’un dossier sur un défi et ouvrir le rapport</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>Évaluer les rendus des élèves d’un cours et ouvrir le rapport du cours</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>Enseignant…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>Ton propre plateau</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>sur le plateau</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n remarque. Choisis-la pour aller à sa place dans le texte.</numerusform>
            <numerusform>%n remarques. Choisis-en une pour aller à sa place dans le texte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>Vérification : %1 plateau sur %n</numerusform>
            <numerusform>Vérification : %1 plateaux sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>Évaluation de la classe : %1 plateau sur %n</numerusform>
            <numerusform>Évaluation de la classe : %1 plateaux sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>Notation des rendus : %1 plateau sur %n</numerusform>
            <numerusform>Notation des rendus : %1 plateaux sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>%n programme évalué, %1 réussi : le rapport est %2.</numerusform>
            <numerusform>%n programmes évalués, %1 réussis : le rapport est %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>Rendus notés : %1 sur %n a réussi toutes les leçons ; le rapport est %2.</numerusform>
            <numerusform>Rendus notés : %1 sur %n ont réussi toutes les leçons ; le rapport est %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>Ta prédiction : le robot finit en %1, %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>Prédis d&apos;abord : clique sur la case où tu penses que le robot s&apos;arrêtera ou s&apos;écrasera, puis clique à nouveau dessus pour le tourner dans la direction où il regardera (sur le plateau au clavier : Espace, ou Maj et une flèche). Appuie ensuite sur « Démarrer ».</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>Le programme est en marche : prédis à nouveau quand il s&apos;arrête, ou après « Effacer ».</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>Prédire, puis lancer</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>Évaluer sur celui-ci</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>En choisir un autre…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>Évaluer sur le défi ouvert dans la fenêtre, « %1 » ?</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>Évaluer sur le cours ouvert dans la fenêtre, « %1 » ?</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>« Prédire, puis lancer » est désactivé : les clics et les touches sur le plateau le modifient de nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>Justes dans cette leçon : %1 sur %n prédiction.</numerusform>
            <numerusform>Justes dans cette leçon : %1 sur %n prédictions.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>Cette leçon demande ta prédiction avant chaque lancement.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1 ; ta prédiction, %2</translation>
    </message>
</context>
</TS>
