<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 Median der Schritte: %2, die Grenze der Aufgabe ist %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>bei Schritt %1 gegen eine Wand gefahren</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>ein Fehler bei Schritt %1: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>eine Endlosschleife, %1: %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>eine Endlosschleife, es hält also nie an: %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>läuft noch beim Schrittlimit von %1; es muss anhalten</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>angehalten, %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 beim Schrittlimit von %2</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>angehalten auf Feld %1, nicht auf %2, wo es begann</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>angehalten auf Feld %1, nicht auf %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>angehalten mit Blick nach %1, nicht nach %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>angehalten mit freiem Weg voraus, nicht vor einer Wand</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>brauchte %1; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>jedes Spielfeld bestanden, aber mit einem Median von %1 Schritten, über der Grenze von %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1: %2 braucht zwei Sprungziele, geschrieben als %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1: Sprungziel %2 ist kein Platz; nimm 00 bis 99 oder -1 zum Anhalten</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>Diese Zeile hat keine schließende &apos;)&apos;, und ihr letztes Zeichen wird dafür genommen: Wenn der Lauf zu dieser Zeile kommt, hält er mit dem Fehler &quot;%1&quot;</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>Wenn der Lauf zu dieser Zeile kommt, hält er mit dem Fehler &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 ist kein Befehl, also tut diese Zeile nichts; meintest du %2?</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 ist kein Befehl, also tut diese Zeile nichts</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 nimmt keine Sprungziele, also wird %2 nicht beachtet</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>Diese Zeile hat keine schließende &apos;)&apos;, und ihr letztes Zeichen wird dafür genommen, also wird das zweite Sprungziel %1 als %2 gelesen; schreibe %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>Das Sprungziel %1 wird als %2 gelesen, aber ein Leerzeichen nach einer Zahl hält den Lauf an; schreibe es ohne Leerzeichen</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>Das Sprungziel %1 wird als die Zahl %2 gelesen; schreibe es als Platznummer, zum Beispiel %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>Platz %1 wird hier noch einmal gefüllt, also wird Zeile %2 ersetzt und läuft nie</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>&quot;Start&quot; liest nur bis zur leeren Zeile %1, also werden diese Zeile und alle danach nie geladen</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>Plätze %1 bis %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>Plätze %1 und %2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>Platz %1 ist leer, und kein Platz danach ist gefüllt, also beendet dieser Sprung den Lauf</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>Platz %1 ist leer, also geht dieser Sprung bei Platz %2 weiter (Zeile %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>Kein Weg von Platz 00 kommt zu Platz %1, also läuft diese Zeile nie</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 führt nur zu sich selbst zurück, kein Test springt dort hinaus und kein Go kann gegen eine Wand fahren: Kommt der Lauf hierher, geht er für immer weiter</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 führen nur zueinander, kein Test springt dort hinaus und kein Go kann gegen eine Wand fahren: Kommt der Lauf hierher, geht er für immer weiter</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>Platznummer %1 in Zeile &apos;%2&apos; liegt nicht zwischen 00 und 99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>Pause bei Platz %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>Das Programm hat angehalten</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>Durch einen Fehler in Platz %1 gestoppt</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>Durch einen Fehler gestoppt</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>Schritt %1: kein Befehl in Platz %2, weiter bei Platz %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>Schritt %1, Platz %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>Schritt %1, Platz %2: %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>Schritt %1, Platz %2, %3: %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>Zurück bei Schritt %1: %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1; Platz %2 ist als Nächstes dran</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>Kein Spielfeld</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 mal %2 Felder; %3</translation>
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
        <translation>bereit</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>gegen die Wand</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>Schrittpause</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>Gereinigte Felder</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>Abgeschnitten</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>Felder auf dem Spielfeld</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can: Der Weg voraus ist frei, also als Nächstes %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can: Der Weg voraus ist versperrt, also als Nächstes %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo: Der Weg voraus war frei, also ging er einen Schritt; als Nächstes %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo: Der Weg voraus ist versperrt, also als Nächstes %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been: Dieses Feld ist markiert, also als Nächstes %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been: Dieses Feld ist nicht markiert, also als Nächstes %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done: Jedes Feld ist markiert, also als Nächstes %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done: Nicht jedes Feld ist markiert, also als Nächstes %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd: hat %1 gewählt</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1: ja, also als Nächstes %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1: nein, also als Nächstes %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>Es gibt keinen Platz %1 zum Ausführen</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text ist zu lang für das Textfeld</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>Ein Spielfeld braucht mindestens 2 Spalten und 2 Zeilen</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>Roboter drehen</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>Roboter hinstellen</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>Dieses Spielfeld kann so nicht stehen: Seine Wände oder seine Größe passen nicht</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>mit Blick nach %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>der Roboter ist in %1, %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>der Roboter ist gegen die Wand gefahren in %1, %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>kein Roboter auf dem Spielfeld</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1; keine Wände</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1; eine Wand im %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1; Wände im %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1; der Roboter, %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1; hier ist der Roboter gegen die Wand gefahren, %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1; gereinigt</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1; nicht gereinigt</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>der Rand bleibt im %1 von %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>Wand im %1 von %2 hinzugefügt</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>Wand im %1 von %2 entfernt</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>Roboter in %1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>%1 kann nicht verkleinert werden: Allein als Spielfelddatei ausgeführt, besteht das Programm es (seine Münzwürfe fallen dort anders)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>nichts zu verkleinern: Das Programm scheitert auf keinem Spielfeld</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>ein fremdes Zeichen</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>diese Spielfelddatei hat Version %1, und dieses Programm liest Version 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>keine Spielfelddatei: Die erste Zeile muss %1 sein</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>die Datei endet vor der Größe des Spielfelds</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>die Größe wird &apos;size SPALTEN ZEILEN&apos; geschrieben, wie in &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>ein Spielfeld hat 2 bis 30 Spalten, nicht %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>ein Spielfeld hat 2 bis 30 Zeilen, nicht %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>die Datei endet vor dem Platz des Roboters</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>der Roboter wird &apos;robot SPALTE ZEILE RICHTUNG&apos; geschrieben, wie in &apos;robot 3 4 east&apos;, oder &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>die Spalte %1 des Roboters liegt außerhalb des Spielfelds; nimm 0 bis %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>die Zeile %1 des Roboters liegt außerhalb des Spielfelds; nimm 0 bis %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 ist keine Richtung; nimm north, east, south oder west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>die Datei endet vor der Zeichnung des Spielfelds</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>die Zeichnung endet zu früh: Ein Spielfeld mit %1 Zeilen wird in %2 Zeilen gezeichnet, und %3 wurden gefunden</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>die Zeile endet zu früh: Ein Spielfeld mit %1 Spalten wird %2 Zeichen breit gezeichnet</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>fremde Zeichen nach der Zeichnung</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>&apos;+&apos; erwartet an einer Ecke des Gitters</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>der Rand muss geschlossen sein: &apos;---&apos; erwartet</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>eine Wand wird &apos;---&apos; geschrieben und keine Wand &apos;   &apos;, nicht %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>der Rand muss geschlossen sein: &apos;|&apos; erwartet</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>eine Wand wird &apos;|&apos; geschrieben und keine Wand &apos; &apos;, nicht %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>ein Feld wird &apos;   &apos; geschrieben, oder &apos; * &apos;, wenn es sauber ist, nicht %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>fremder Text nach der Zeichnung</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>die Datei geht über 64 KiB hinaus, mehr als jedes Spielfeld braucht</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>die Aufgabe hat keinen Titel; gib ihr einen wie &apos;title Putze einen Gang&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>die Aufgabe hat kein Ziel; gib ihr eines wie &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>die Aufgabe hat keine Spielfelder; nenne eines wie &apos;board room.board&apos; oder erzeuge welche wie &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>die Grenze für den Median der Schritte liegt über der Schrittgrenze von %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>das Feld %1 %2 liegt außerhalb des Spielfelds aus Zeile %3, das %4 Spalten und %5 Zeilen hat</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>diese Aufgabendatei hat Version %1, und dieses Programm liest Version 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>keine Aufgabendatei: Die erste Zeile muss %1 sein</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 ist eine ganze Zahl von %2 bis %3, nicht %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 steht zweimal da; das erste Mal in Zeile %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>eine Sprache wird mit ihrem Kürzel in Klammern genannt, wie in %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>geschrieben %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>eine Einstellung beginnt am Anfang ihrer Zeile</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>der Titel ist leer</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>die Schrittgrenze</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>die Grenze für den Median der Schritte</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 ist keine Einstellung; nimm title, task, goal, step-limit, median-steps, board oder generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>ein Ziel wird &apos;goal NAME&apos; geschrieben: clean, halts, ends-at, facing, wall-ahead, no-crash oder max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>das Ziel %1 steht zweimal da</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>die Spalte</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>die Zeile</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>die meisten Schritte</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 ist kein Ziel; nimm clean, halts, ends-at, facing, wall-ahead, no-crash oder max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>eine Aufgabe prüft höchstens %1 Spielfelder, und diese Zeile bringt sie auf %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>eine Spielfelddatei wird mit ihrem Ort neben der Aufgabe genannt, wie in &apos;board room.board&apos; oder &apos;board rooms/small.board&apos;; %1 ist kein solcher Name</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>die Spielfelddatei %1 lässt sich nicht lesen: in ihrer Zeile %2, Spalte %3, %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>die Spielfelddatei %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>das ab hier gezeichnete Spielfeld hat keine Zeile &apos;end&apos; nach seiner Zeichnung</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>das hier gezeichnete Spielfeld</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 hat keinen Roboter (&apos;robot none&apos;), also würde jedes Programm bei seinem ersten Schritt gegen eine Wand fahren; setze den Roboter auf das Spielfeld</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>erzeugte Spielfelder werden &apos;generate SPALTEN ZEILEN WÄNDE seeds ERSTER to LETZTER&apos; geschrieben, wie in &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>die Zahl der Spalten</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>die Zahl der Zeilen</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>die Zahl der Wände</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>ein Seed</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>der letzte Seed liegt unter dem ersten</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>die Datei geht über 256 KiB hinaus</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>Median der Schritte %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>Schritte bis sauber: Mittel %1, Median %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>simulierte ms bis sauber: Mittel %1, Median %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>gegen die Wand gefahren %1, Fehler %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>unterbrochen %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>der Lauf wurde unterbrochen, also wurde %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>die Spielfelddatei %1 führt aus dem Ordner der Aufgabe hinaus</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>der Kurs hat keinen Titel; gib ihm einen wie &apos;title Erste Schritte&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>der Kurs hat keine Lektionen; nenne eine wie &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>diese Kursdatei hat Version %1, und dieses Programm liest Version 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>keine Kursdatei: Die erste Zeile muss %1 sein</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>ein Startprogramm hat höchstens %1 Zeilen</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 gehört zum Kurs und steht vor seiner ersten Lektion in Zeile %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 gehört zu einer Lektion; nenne zuerst die Lektion darüber, wie in &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>die Lektionen öffnen sich nacheinander, geschrieben &apos;lessons in-turn&apos;, oder alle auf einmal, geschrieben &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>eine Lektion wird &apos;lesson NAME&apos; geschrieben, wie in &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>eine Lektion wird mit ihrer Aufgabendatei neben dem Kurs genannt, wie in &apos;lesson walk.challenge&apos; oder &apos;lesson lessons/walk.challenge&apos;; %1 ist kein solcher Name</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>die Lektion %1 steht zweimal da; das erste Mal in Zeile %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>ein Kurs hat höchstens %1 Lektionen</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>die Aufgabendatei %1 lässt sich nicht lesen: in ihrer Zeile %2, Spalte %3, %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>ein Hinweis wird &apos;hint FEHLVERSUCHE TEXT&apos; geschrieben, die fehlgeschlagenen Prüfungen, nach denen er sich öffnet, und sein Text, wie in &apos;hint 2 Dreh dich, bevor du fährst.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>die fehlgeschlagenen Prüfungen vor einem Hinweis</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>die Hinweise öffnen sich der Reihe nach, und der Hinweis vor diesem öffnet sich nach %1 fehlgeschlagenen Prüfungen</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>eine Lektion hat höchstens %1 Hinweise</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 gibt einen Hinweis in einer anderen Sprache und steht unter dem Hinweis, den er übersetzt</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>der Hinweis ist leer</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>die Aufgabendatei %1 führt aus dem Ordner des Kurses hinaus</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>die Aufgabendatei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>die Spielfelddatei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>dieser Fortschritt gehört zum Kurs %1, nicht zu %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>die Datei nennt keinen Kurs; gib seinen Titel wie &apos;course Erste Schritte&apos; an</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>die Datei gibt keinen &apos;course-hash&apos; des Kurstexts an</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>die Abgabe hat keinen Namen; gib ihn wie &apos;name Ada&apos; an</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>weder eine Fortschrittsdatei noch eine Abgabe: Die erste Zeile muss %1 oder %2 sein</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 steht vor der ersten Lektion in Zeile %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>der Titel des Kurses ist leer</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>der Hash des Kurses besteht aus sechzehn Zeichen von 0 bis 9 und a bis f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>der Hash der Lektion besteht aus sechzehn Zeichen von 0 bis 9 und a bis f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>eine Fortschrittsdatei hat keinen Namen; nur eine Abgabe nennt einen</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>eine Lektion wird mit ihrer Aufgabendatei genannt, wie in &apos;lesson walk.challenge&apos;; %1 ist kein solcher Name</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>die Datei enthält höchstens %1 Lektionen</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>die Zahl der Versuche</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>die Zahl der fehlgeschlagenen Versuche</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>die Zahl der geöffneten Hinweise</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>geschrieben &apos;passed yes&apos; oder &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>die Lektion %1 hat mehr fehlgeschlagene Versuche als Versuche</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>die Lektion %1 gilt als bestanden, doch keiner ihrer Versuche hat bestanden</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>die Datei geht über 2 MiB hinaus</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>ein Name besteht aus Buchstaben, Ziffern, Leerzeichen und Satzzeichen</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>ein Name hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>eine Fortschrittsdatei, keine Abgabe: Sie nennt keinen Namen</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>eine Abgabe für den Kurs %1, nicht für diesen</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Ordner %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>noch nicht versucht</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>Der gespeicherte Fortschritt dieses Kurses kann nicht gelesen werden (%1); er bleibt als %2 erhalten, und der Kurs beginnt von vorn</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>Kein Kurs ist geöffnet: Öffne zuerst einen mit „Kurs öffnen…“</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>Der Kurs hat keine solche Lektion</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>Diese Lektion öffnet sich, sobald die Lektion davor bestanden ist</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Ein Hinweis ist bereit: Drücke „Hinweis“, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>Noch ist kein Hinweis offen: Prüfe zuerst dein Programm</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>Fortschritt nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>Abgegeben als %1: Gib diese Datei deiner Lehrkraft.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Hinweis %1: %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>Lektion %1 von %2: %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>Bestanden! Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>Bestanden!</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>für eine frühere Fassung des Kurses abgegeben: nach den heutigen Lektionen bewertet, die sich seither geändert haben können</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>für eine frühere Fassung abgegeben; die Lektion %1 hat sich seither geändert</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>für eine frühere Fassung abgegeben; die Lektionen %1 haben sich seither geändert</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>nicht bewertet, da der Kurs keine solche Lektion hat: %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1, daher wird nicht übernommen, was sie über die Lektion sagt</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>eine ältere Abgabe dieser Person, %1, wird nicht bewertet</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>Spielfeld %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>Spielfeld Seed %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>Auf %1: %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>Auf %1: %2 (Zeile %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>Auf %1, bei Schritt %2: %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>Auf %1, bei Schritt %2: %3 (Zeile %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>Zeile %1 ist leer, darum werden die Zeilen danach nie geladen</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>der Sprung geht zu Platz %1, der leer ist, darum hält das Programm dort an</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>der Sprung geht zu Platz %1, der leer ist, darum geht es am nächsten belegten Platz weiter</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>der Roboter bewegt sich nie: Can schaut nur nach vorn, CanGo schaut und geht</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>der Roboter ist gegangen, bevor er geputzt hat, darum bleibt das Feld, auf dem er angefangen hat, weiß</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>Rnd hat Weitergehen gewählt, und der Roboter ist gegen eine Wand gefahren: Rnd wirft eine Münze, es schaut nicht nach vorn</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>der Roboter hat Go ausgeführt, ohne vorher zu schauen, und ist gegen eine Wand gefahren</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>Zeile %1 wiederholt sich endlos, und der Roboter kommt nicht weiter</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>die Zeilen %1 bis %2 wiederholen sich endlos, und der Roboter kommt nicht weiter</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>der Roboter hat an der ersten Wand angehalten, die er traf, und seine Arbeit ist nicht fertig</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>der Roboter hat sich zu oft oder zu selten gedreht, darum schaut er in die falsche Richtung</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>der Sprung landet eine Zeile daneben: mit %1 statt %2 besteht das Programm dieses Spielfeld</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>mit anderen Münzwürfen besteht das Programm dieses Spielfeld: Rnd wirft eine Münze und geht nicht immer denselben Weg</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>Prüfung abgebrochen nach %1 von %n Spielfeld: %2 bisher bestanden.</numerusform>
            <numerusform>Prüfung abgebrochen nach %1 von %n Spielfeldern: %2 bisher bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>Bestanden: Das Programm hat das eine Spielfeld bestanden.</numerusform>
            <numerusform>Bestanden: Das Programm hat alle %n Spielfelder bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>Nicht bestanden: %1 von %n Spielfeld bestanden.</numerusform>
            <numerusform>Nicht bestanden: %1 von %n Spielfeldern bestanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>es gibt keine Zeile %1</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>eine leere Zeile: &quot;Start&quot; liest nur bis hierher</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>diese Zeile ist anders geschrieben, als ein Block seinen Befehl schreibt, also bleibt sie, wie sie ist</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>&quot;Start&quot; liest nur bis zur leeren Zeile %1, also würde eine danach eingefügte Zeile nie geladen</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>Platz 99 müsste hinter den letzten Platz rücken, also kann hier keine Zeile eingefügt werden</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>einmal versucht</numerusform>
            <numerusform>%n-mal versucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>Fortschritt aus %1 importiert: %2 von %n Lektion bestanden.</numerusform>
            <numerusform>Fortschritt aus %1 importiert: %2 von %n Lektionen bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>Der nächste Hinweis öffnet sich nach einer weiteren fehlgeschlagenen Prüfung.</numerusform>
            <numerusform>Der nächste Hinweis öffnet sich nach %n weiteren fehlgeschlagenen Prüfungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>die Hinweise, die nach Anzahl öffnen, stehen vor denen, die bei einem Fehler öffnen</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>ein Hinweis zu einem Fehler wird &apos;hint when CODE TEXT&apos; geschrieben, mit dem Code des Fehlers und seinem Text, wie in &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 ist kein Code eines Fehlers; nimm einen von %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>die Lektion hat schon einen Hinweis zu %1</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>Die Prüfung hat einen wahrscheinlichen Fehler gefunden: Ein Hinweis dazu ist offen.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>Hinweis zu deinem Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>%n erreichbares Feld übrig</numerusform>
            <numerusform>%n erreichbare Felder übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1; %n Feld gereinigt</numerusform>
            <numerusform>%1; %n Felder gereinigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>Seit Schritt %1 wiederholt sich dieser Lauf bei jedem Schritt: Er wird nie fertig</numerusform>
            <numerusform>Seit Schritt %1 wiederholt sich dieser Lauf alle %n Schritte: Er wird nie fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>seit Schritt %1 wiederholt es sich bei jedem Schritt</numerusform>
            <numerusform>seit Schritt %1 wiederholt es sich alle %n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>abgebrochen nach %n Spielfeld</numerusform>
            <numerusform>abgebrochen nach %n Spielfeldern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n Spielfeld: %1% sauber (%2)</numerusform>
            <numerusform>%n Spielfelder: %1% sauber (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 mit %n Wand</numerusform>
            <numerusform>%1 x %2 mit %n Wänden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>%1 verkleinert von %2 auf %3 in %n Lauf: %4 (%5)</numerusform>
            <numerusform>%1 verkleinert von %2 auf %3 in %n Läufen: %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>so sieht man es scheitern: %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 ist keine Einstellung; nimm title, lessons, lesson, starter, hint oder predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>eine Lektion verlangt eine Vorhersage mit &apos;predict&apos; allein in seiner Zeile</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>Eine Vorhersage nennt ein Feld des Spielfelds</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>er hielt in %1, %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>er fuhr gegen die Wand in %1, %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>sein Programm brach ab, als der Roboter in %1, %2 stand</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>er hält nie an, denn der Lauf wiederholt sich endlos</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>er lief beim Schrittlimit noch, in %1, %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>du hast gesagt, der Roboter hält in %1, %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>Richtig: %1; %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>Nicht richtig: %1; %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>diese Datei hat Version %1, und dieses Programm liest die Versionen 1 und 2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 ist keine Einstellung; nimm course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints oder program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>die Zahl der richtigen Vorhersagen</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>die Zahl der falschen Vorhersagen</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>geschrieben &apos;last-run ENDE SPALTE ZEILE BLICK&apos;, wie in &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>geschrieben &apos;last-prediction SPALTE ZEILE BLICK&apos;, wie in &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>das Ende eines Laufs wird halted, crashed, failed, endless-loop oder step-limit geschrieben</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>eine Blickrichtung wird north, east, south oder west geschrieben</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>geschrieben &apos;mistake-hints CODE …&apos;, höchstens %1 Codes</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 ist kein Code eines Fehlers</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>der Fehler %1 steht zweimal da</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>die Lektion %1 hat eine letzte Vorhersage, die ihre Zählungen nicht enthalten</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>die Lektion %1 gibt &apos;last-prediction&apos; und &apos;last-run&apos; zusammen oder keines von beiden an</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>Klicken, um einen Haltepunkt zu setzen oder zu entfernen (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>Aufgabe öffnen:</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Aus einer Datei…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>das nicht bestandene Spielfeld</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>das gespeicherte Spielfeld</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>Ein anderer Tab hat seine Arbeit über die dieses Tabs gespeichert. Dieser Tab behält seinen eigenen Text und sein Spielfeld und speichert sie wieder, wenn sie sich ändern.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>Der Prüfer findet nichts im Text.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>Dieser Browser bewahrt für diese Seite keine Arbeit auf: Speichere das Programm und das Spielfeld als Dateien.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>Der Link zu diesem Programm und Spielfeld ist kopiert (%1 Zeichen).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>Der Link zu diesem Programm und Spielfeld: %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>das Spielfeld des Links</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>Dieser Link ist beschädigt: Er enthält kein Programm und kein Spielfeld, das sich lesen lässt. Nichts wurde geändert</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>Die Tasten der Seite</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>Der Speicher des Browsers für diese Seite ist voll, also werden die letzten Änderungen beim Schließen der Seite nicht aufbewahrt: Speichere das Programm und das Spielfeld als Dateien.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>Über Robotersimulation</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>Ein Tippen auf eine Linie zwischen zwei Feldern setzt eine Wand oder nimmt sie weg; ein Tippen in ein Feld stellt den Roboter dorthin, und auf den Roboter dreht ihn.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>Geprüfte Spielfelder</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>Oder folge einem Kurs:</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>Einen Kurs aus einer Datei…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>Der Speicher des Browsers für diese Seite ist voll, darum wird der Fortschritt des Kurses nicht behalten: Exportiere ihn als Datei.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>Abgaben bewertet: Der Bericht ist %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>Robotersimulation
Halte den Finger auf der Seite für mehr: Ihr Menü tut, was auf einer Tastatur die Tasten tun.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>Prüfung abgebrochen nach %1 von %n Spielfeld.</numerusform>
            <numerusform>Prüfung abgebrochen nach %1 von %n Spielfeldern.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>Für die Lehrkraft:</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>Bewerte die Abgaben deiner Klasse: Wähle den Kurs, dann die Abgaben; der Bericht wird heruntergeladen.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n Fund: Umschalt+F7 listet ihn auf.</numerusform>
            <numerusform>%n Funde: Umschalt+F7 listet sie auf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>Der Prüfer findet %n Sache im Text:</numerusform>
            <numerusform>Der Prüfer findet %n Sachen im Text:</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>Abgaben werden bewertet…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>Die Blöcke werden geladen…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>Die Blöcke konnten nicht geladen werden. Beim ersten Mal brauchen sie das Netz.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>Die Richtung, in die er blicken wird</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>Blick nach Norden</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>Blick nach Osten</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>Blick nach Süden</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>Blick nach Westen</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>„Vorhersagen, dann ausführen“ ist an.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>„Vorhersagen, dann ausführen“ ist aus.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>Gewählt: %1. Wähle jetzt das Feld, auf dem der Roboter anhält oder aufprallt.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>Drücke „Start“, um zu sehen, was passiert.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>Wähle das Feld, auf dem der Roboter deiner Meinung nach anhält oder aufprallt, und die Richtung, in die er dann blickt.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>Mit Tasten auf dem Spielfeld: Die Pfeile bewegen, die Leertaste wählt das Feld und dreht, Umschalt und ein Pfeil wählen die Richtung.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>Sag zuerst voraus, was der Roboter tun wird.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>Befehle mit Bedingung</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>Blöcke bleiben an ihrer Stelle: Um eine Zeile zu verschieben, lösche sie und füge sie dort ein, wo sie hingehört.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 hält das Programm an</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>Tippe auf den Block, zu dem gesprungen wird</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>Dieser Sprung führte zu Platz %1, der gelöscht wurde: Wähle sein Ziel neu.</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Loads the program text and runs it from slot 00</source>
        <translation>Lädt den Programmtext und führt ihn ab Platz 00 aus</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>Stoppt den Lauf und macht jedes Feld wieder weiß</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>Verkürzt die Pause nach jedem Schritt oder jeder Drehung um 10 ms</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>Verlängert die Pause nach jedem Schritt oder jeder Drehung um 10 ms</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>Lädt das mitgelieferte Programm prog1.txt</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>Lädt das mitgelieferte Programm prog2.txt</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>Lädt das mitgelieferte Programm prog3.txt</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>Lädt eine Programmdatei deiner Wahl</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>Spalten des nächsten Spielfelds</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>Zeilen des nächsten Spielfelds</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>Höchstens Wände</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>Wandstücke auf dem nächsten Spielfeld</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>Macht ein neues Spielfeld in der gewählten Größe</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>Das Programm, ein Befehl pro Zeile; als Nächstes läuft Zeile %1, Platz %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>Das Programm, ein Befehl pro Zeile</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Spielfeld öffnen</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>Programmdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>Aufgabendateien (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>Aufgabe öffnen</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>das Programm daran prüfen</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>Keine Aufgabe ist offen: Öffne zuerst eine mit &quot;Aufgabe öffnen…&quot;, dann kannst du %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>Eine Prüfung läuft: Warte auf ihr Ergebnis oder brich sie ab</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>Eine Klasse wird bewertet: Warte auf ihren Bericht oder brich ab</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>Eine Klasse bewerten</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>Einen Ordner bewerten</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>Der Ordner %1 enthält keine Programmdateien (*.txt) zum Bewerten</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Den Klassenbericht speichern</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>Bewertung abgebrochen: Es wurde kein Bericht geschrieben.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Der Bericht konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>Spielfeld %1 (in der Aufgabe gezeichnet)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>%1 Spielfelder mit %2 x %3 Feldern und %4 Wänden (Seeds %5 bis %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>Spielfelder der Aufgabe</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Programm prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>Eine Klasse bewerten…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>Einen Ordner bewerten…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>Nicht bestandene Spielfelder</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>Spielfelder (wähle eines, um es zu öffnen):</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>Nicht bestandene Spielfelder (wähle eines, um es mit dem Programm zu öffnen, das dort scheiterte):</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>Nichts gefunden: Jede Zeile tut, was sie sagt.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>Text prüfen</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>Funde im Programmtext</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>Spielfelddateien (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Spielfeld speichern</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Programm speichern</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Animation speichern</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>Befehlsübersicht</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Haltepunkt setzen/entfernen</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>Zustand des Roboters sagen</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>Laufdetails</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>Spielfeld öffnen…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>Spielfeld speichern…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>Programm speichern…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Animation speichern…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>Aufgabe öffnen…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>Abgeschnittene Felder zeigen</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>Zeitleiste der Schritte des Laufs</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>Schritt zum Zeigen</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>Zeitleiste:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>Sp.:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>Wände:</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>Kursdateien (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>Abgaben (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>Fortschrittsdateien (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Kurs öffnen</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>Der gespeicherte Fortschritt dieses Kurses kann nicht gelesen werden (%1); er bleibt als %2 erhalten, und der Kurs beginnt von vorn</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>Der gespeicherte Fortschritt dieses Kurses kann nicht gelesen werden (%1) und auch nicht beiseitegelegt werden (%2): er bleibt unverändert in %3, der Kurs beginnt von vorn, und sein Fortschritt wird nicht über diese Datei gespeichert</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>Der in %1 gespeicherte Fortschritt kann weder gelesen noch beiseitegelegt werden (%2), daher wird nichts darüber gespeichert</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>es sind schon zu viele Dateien beiseitegelegt</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>Der Ordner %1 für den Fortschritt des Kurses kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Fortschritt exportieren</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Fortschritt importieren</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>Lektionen (wähle eine, um sie zu öffnen):</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>Lektionen des Kurses</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>Nächste Lektion</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Abgeben…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>Den Fortschritt mit deinem Namen für die Lehrkraft schreiben</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>Fortschritt exportieren…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Fortschritt importieren…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>Wähle eine Lektion, um anzufangen.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>Kurs öffnen…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>Abgaben bewerten</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>Kursbericht speichern</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>Abgaben bewerten…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>Robotersimulation</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Ein Hinweis ist bereit: Drücke „Hinweis“, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>Die Lektion verlassen: Der Text von vorher kommt zurück</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>Mit der Aufgabe bewerten</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>Mit dem Kurs bewerten</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>Bewerte die Arbeit deiner Klasse: Jede Bewertung fragt zuerst nach der Aufgabe oder dem Kurs, dann nach der Arbeit, dann, wohin der Bericht kommt.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>Programmdateien mit einer Aufgabe bewerten und den Klassenbericht öffnen</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>Jede Programmdatei (*.txt) eines Ordners mit einer Aufgabe bewerten und den Bericht öffnen</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>Die Abgaben der Lernenden eines Kurses bewerten und den Kursbericht öffnen</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>Lehrkraft…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>Dein eigenes Spielfeld</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>auf dem Spielfeld</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n Fund. Wähle ihn, um zu seiner Stelle im Text zu gehen.</numerusform>
            <numerusform>%n Funde. Wähle einen, um zu seiner Stelle im Text zu gehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>Prüfe: %1 von %n Spielfeld</numerusform>
            <numerusform>Prüfe: %1 von %n Spielfeldern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>Bewerte die Klasse: %1 von %n Spielfeld</numerusform>
            <numerusform>Bewerte die Klasse: %1 von %n Spielfeldern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>Abgaben werden bewertet: %1 von %n Spielfeld</numerusform>
            <numerusform>Abgaben werden bewertet: %1 von %n Spielfeldern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>%n Programm bewertet, %1 bestanden: Der Bericht ist %2.</numerusform>
            <numerusform>%n Programme bewertet, %1 bestanden: Der Bericht ist %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>Abgaben bewertet: %1 von %n hat jede Lektion bestanden; der Bericht ist %2.</numerusform>
            <numerusform>Abgaben bewertet: %1 von %n haben jede Lektion bestanden; der Bericht ist %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>Deine Vorhersage: Der Roboter endet in %1, %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>Sag zuerst voraus: Klicke auf das Feld, auf dem der Roboter deiner Meinung nach anhält oder aufprallt, und klicke noch einmal darauf, um ihn in die Richtung zu drehen, in die er dann blickt (auf dem Spielfeld mit Tasten: Leertaste, oder Umschalt und ein Pfeil). Drücke dann „Start“.</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>Der Lauf ist im Gang: Sag erneut voraus, sobald er endet, oder nach „Leeren“.</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>Vorhersagen, dann ausführen</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>Damit bewerten</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>Andere Datei wählen…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>Mit der im Fenster geöffneten Aufgabe „%1“ bewerten?</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>Mit dem im Fenster geöffneten Kurs „%1“ bewerten?</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>„Vorhersagen, dann ausführen“ ist aus: Klicks und Tasten auf dem Spielfeld bearbeiten es wieder.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>Richtig in dieser Lektion: %1 von %n Vorhersage.</numerusform>
            <numerusform>Richtig in dieser Lektion: %1 von %n Vorhersagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>Diese Lektion fragt vor jedem Lauf nach deiner Vorhersage.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1; deine Vorhersage, %2</translation>
    </message>
</context>
</TS>
