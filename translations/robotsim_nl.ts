<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 Mediaan van de stappen: %2, tegen de grens van de uitdaging van %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>botste bij stap %1</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>een fout bij stap %1: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>afgebroken</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>een eindeloze lus met %1: %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>een eindeloze lus, dus het stopt nooit: %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>loopt nog bij de stappengrens van %1; het moet stoppen</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>gestopt met %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 bij de stappengrens van %2</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>gestopt op vak %1, niet op %2, waar het begon</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>gestopt op vak %1, niet op %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>gestopt met de blik naar het %1, niet naar het %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>gestopt met de weg vooruit vrij, niet bij een muur</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>nam %1; hoogstens %2 mogen</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>elk bord geslaagd, maar met een mediaan van %1 stappen, boven de grens van %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1: %2 heeft twee sprongdoelen nodig, geschreven als %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1: sprongdoel %2 is geen plaats; gebruik 00 tot 99, of -1 om te stoppen</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>deze regel heeft geen sluitende &apos;)&apos;, en het laatste teken wordt ervoor genomen: als de run bij deze regel komt, stopt hij met de fout &quot;%1&quot;</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>als de run bij deze regel komt, stopt hij met de fout &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 is geen opdracht, dus deze regel doet niets; bedoelde je %2?</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 is geen opdracht, dus deze regel doet niets</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 neemt geen sprongdoelen, dus %2 wordt genegeerd</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>deze regel heeft geen sluitende &apos;)&apos;, en het laatste teken wordt ervoor genomen, dus het tweede sprongdoel %1 leest als %2; schrijf %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>het sprongdoel %1 leest als %2, maar een spatie na een getal stopt de run; schrijf het zonder spaties</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>het sprongdoel %1 leest als het getal %2; schrijf het als plaatsnummer, zoals %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>plaats %1 wordt hier opnieuw gevuld, dus regel %2 wordt vervangen en loopt nooit</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>&quot;Start&quot; leest niet verder dan de lege regel %1, dus deze regel en alle regels erna worden nooit geladen</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>plaats %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>plaatsen %1 tot %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>plaatsen %1 en %2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>plaats %1 is leeg en geen plaats erna is gevuld, dus deze sprong beëindigt de run</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>plaats %1 is leeg, dus deze sprong gaat verder bij plaats %2 (regel %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>geen pad vanaf plaats 00 komt bij plaats %1, dus deze regel loopt nooit</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 leidt alleen terug naar zichzelf, geen test springt eruit en geen Go kan botsen: komt de run hier, dan gaat hij eeuwig door</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 leiden alleen naar elkaar, geen test springt eruit en geen Go kan botsen: komt de run hier, dan gaat hij eeuwig door</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>Plaatsnummer %1 in regel &apos;%2&apos; ligt niet tussen 00 en 99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>Gepauzeerd bij plaats %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>Het programma is gestopt</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Game over!</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>Gestopt door een fout in plaats %1</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>Gestopt door een fout</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Stap %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>Stap %1: geen opdracht in plaats %2, verder bij plaats %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>Stap %1, plaats %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>Stap %1, plaats %2: %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>Stap %1, plaats %2, %3: %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>Terug bij stap %1: %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1; plaats %2 is de volgende</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>Geen bord</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 bij %2 vakken; %3</translation>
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
        <translation>klaar</translation>
    </message>
    <message>
        <source>running</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>gepauzeerd</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>gebotst</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stappen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>Pauze per stap</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>Schone vakken</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Bereikbaar</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>Afgesloten</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>Vakken op het bord</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Laatste test</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can: de weg vooruit is vrij, dus daarna %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can: de weg vooruit is versperd, dus daarna %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo: de weg vooruit was vrij, dus hij deed een stap; daarna %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo: de weg vooruit is versperd, dus daarna %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been: dit vak is gemarkeerd, dus daarna %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been: dit vak is niet gemarkeerd, dus daarna %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done: elk vak is gemarkeerd, dus daarna %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done: niet elk vak is gemarkeerd, dus daarna %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd: koos %1</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1: ja, dus daarna %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1: nee, dus daarna %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>Er is geen plaats %1 om uit te voeren</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Kan het bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan het bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>De tekst is te lang voor het tekstvak</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>Een bord heeft minstens 2 kolommen en 2 rijen nodig</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muur</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>De robot draaien</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>De robot neerzetten</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>Dit bord kan zo niet bestaan: de muren of de grootte passen niet</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolom %1, rij %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>met de blik naar het %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>noorden</translation>
    </message>
    <message>
        <source>east</source>
        <translation>oosten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>zuiden</translation>
    </message>
    <message>
        <source>west</source>
        <translation>westen</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>de robot staat in %1, %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>de robot botste in %1, %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>geen robot op het bord</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1; geen muren</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1; een muur in het %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1; muren in het %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1; de robot, %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1; de robot botste hier, %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1; schoon</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1; niet schoon</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>de rand blijft in het %1 van %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>muur in het %1 van %2 toegevoegd</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>muur in het %1 van %2 weggehaald</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>robot in %1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>kan %1 niet verkleinen: op zichzelf als bordbestand slaagt het programma erop (zijn muntworpen vallen daar anders)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>niets te verkleinen: het programma faalt op geen enkel bord</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>kan de uitvoer niet schrijven: %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>een vreemd teken</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>dit bordbestand is van versie %1, en dit programma leest versie 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>geen bordbestand: de eerste regel moet %1 zijn</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>het bestand eindigt voor de grootte van het bord</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>de grootte schrijf je &apos;size KOLOMMEN RIJEN&apos;, zoals in &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>een bord heeft 2 tot 30 kolommen, niet %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>een bord heeft 2 tot 30 rijen, niet %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>het bestand eindigt voor de plaats van de robot</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>de robot schrijf je &apos;robot KOLOM RIJ RICHTING&apos;, zoals in &apos;robot 3 4 east&apos;, of &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>de kolom %1 van de robot ligt buiten het bord; gebruik 0 tot %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>de rij %1 van de robot ligt buiten het bord; gebruik 0 tot %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 is geen richting; gebruik north, east, south of west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>het bestand eindigt voor de tekening van het bord</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>de tekening eindigt te vroeg: een bord van %1 rijen wordt in %2 regels getekend, en er zijn er %3 gevonden</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>de regel eindigt te vroeg: een bord van %1 kolommen wordt %2 tekens breed getekend</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>vreemde tekens na de tekening</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>&apos;+&apos; verwacht op een hoek van het raster</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>de rand moet dicht zijn: &apos;---&apos; verwacht</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>een muur schrijf je &apos;---&apos; en geen muur &apos;   &apos;, niet %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>de rand moet dicht zijn: &apos;|&apos; verwacht</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>een muur schrijf je &apos;|&apos; en geen muur &apos; &apos;, niet %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>een vak schrijf je &apos;   &apos;, of &apos; * &apos; als het schoon is, niet %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>vreemde tekst na de tekening</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>het bestand gaat verder dan 64 KiB, meer dan een bord ooit nodig heeft</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>de uitdaging heeft geen titel; geef er een zoals &apos;title Maak een gang schoon&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>de uitdaging heeft geen doel; geef er een zoals &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>de uitdaging heeft geen borden; noem er een zoals &apos;board room.board&apos; of maak er zoals &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>de grens voor de mediaan van de stappen ligt boven de stappengrens van %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>het vak %1 %2 ligt buiten het bord van regel %3, dat %4 kolommen en %5 rijen heeft</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>dit uitdagingsbestand is van versie %1, en dit programma leest versie 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>geen uitdagingsbestand: de eerste regel moet %1 zijn</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 is een heel getal van %2 tot %3, niet %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 staat er twee keer; de eerste keer op regel %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>een taal noem je met haar code tussen vierkante haken, zoals in %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>geschreven als %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>een instelling begint aan het begin van haar regel</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>de titel is leeg</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>de stappengrens</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>de grens voor de mediaan van de stappen</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 is geen instelling; gebruik title, task, goal, step-limit, median-steps, board of generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>een doel schrijf je &apos;goal NAAM&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash of max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>het doel %1 staat er twee keer</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>de kolom</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>de rij</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>het grootste aantal stappen</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 is geen doel; gebruik clean, halts, ends-at, facing, wall-ahead, no-crash of max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>een uitdaging controleert hoogstens %1 borden, en deze regel brengt het op %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>een bordbestand noem je met zijn plaats naast de uitdaging, zoals in &apos;board room.board&apos; of &apos;board rooms/small.board&apos;; %1 is niet zo&apos;n naam</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>het bordbestand %1 kan niet gelezen worden: op zijn regel %2, kolom %3, %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>het bordbestand %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>het bord dat vanaf hier getekend is, heeft geen regel &apos;end&apos; na zijn tekening</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>het hier getekende bord</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 heeft geen robot (&apos;robot none&apos;), dus elk programma zou bij zijn eerste stap botsen; zet de robot op het bord</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>gemaakte borden schrijf je &apos;generate KOLOMMEN RIJEN MUREN seeds EERSTE to LAATSTE&apos;, zoals in &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>het aantal kolommen</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>het aantal rijen</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>het aantal muren</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>een seed</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>de laatste seed is kleiner dan de eerste</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>het bestand gaat verder dan 256 KiB</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>mediaan van de stappen %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>stappen tot schoon: gemiddeld %1, mediaan %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>gesimuleerde ms tot schoon: gemiddeld %1, mediaan %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>gebotst %1, fouten %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>onderbroken %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>de run is onderbroken, dus %1 is niet geschreven</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>het bordbestand %1 leidt buiten de map van de uitdaging</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>de cursus heeft geen titel; geef er een zoals &apos;title Eerste stappen&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>de cursus heeft geen lessen; noem er een zoals &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>dit cursusbestand is van versie %1, en dit programma leest versie 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>geen cursusbestand: de eerste regel moet %1 zijn</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>een startprogramma heeft hoogstens %1 regels</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 hoort bij de cursus en staat vóór de eerste les, op regel %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 hoort bij een les; noem eerst de les erboven, zoals in &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>de lessen gaan na elkaar open, geschreven &apos;lessons in-turn&apos;, of allemaal tegelijk, geschreven &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>een les schrijf je &apos;lesson NAAM&apos;, zoals in &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>een les noem je met het uitdagingsbestand naast de cursus, zoals in &apos;lesson walk.challenge&apos; of &apos;lesson lessons/walk.challenge&apos;; %1 is niet zo&apos;n naam</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>de les %1 staat er twee keer; de eerste op regel %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>een cursus heeft hoogstens %1 lessen</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>het uitdagingsbestand %1 is niet te lezen: op regel %2, kolom %3, %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>een tip schrijf je &apos;hint MISLUKT TEKST&apos;, de mislukte controles waarna hij opengaat en zijn tekst, zoals in &apos;hint 2 Draai voor je rijdt.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>het aantal mislukte controles vóór een tip</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>de tips gaan op volgorde open, en de tip vóór deze gaat open na %1 mislukte controles</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>een les heeft hoogstens %1 tips</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 geeft een tip in een andere taal, en staat onder de tip die hij vertaalt</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>de tip is leeg</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>het uitdagingsbestand %1 leidt buiten de map van de cursus</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>het uitdagingsbestand %1 kan niet geopend worden</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>het bordbestand %1 kan niet geopend worden</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>deze voortgang hoort bij de cursus %1, niet bij %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>het bestand noemt geen cursus; geef de titel zoals &apos;course Eerste stappen&apos;</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>het bestand geeft geen &apos;course-hash&apos; van de tekst van de cursus</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>de inzending heeft geen naam; geef die zoals &apos;name Ada&apos;</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>geen voortgangsbestand of inzending: de eerste regel moet %1 of %2 zijn</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 staat vóór de eerste les, op regel %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>de titel van de cursus is leeg</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>de hash van de cursus is zestien tekens van 0 tot 9 en a tot f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>de hash van de les is zestien tekens van 0 tot 9 en a tot f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>een voortgangsbestand heeft geen naam; alleen een inzending geeft er een</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>een les noem je met het uitdagingsbestand, zoals in &apos;lesson walk.challenge&apos;; %1 is niet zo&apos;n naam</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>het bestand bevat hoogstens %1 lessen</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>het aantal pogingen</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>het aantal mislukte pogingen</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>het aantal geopende tips</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>geschreven &apos;passed yes&apos; of &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>de les %1 heeft meer mislukte pogingen dan pogingen</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>de les %1 heet gehaald, maar geen van de pogingen is gelukt</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>het bestand gaat voorbij 2 MiB</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>de naam is leeg</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>een naam bestaat uit letters, cijfers, spaties en leestekens</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>een naam heeft hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>een voortgangsbestand, geen inzending: het noemt geen naam</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>een inzending voor de cursus %1, niet voor deze</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Map %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>op slot</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>gehaald</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>nog niet geprobeerd</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>De bewaarde voortgang van deze cursus kan niet worden gelezen (%1); hij blijft bewaard als %2, en de cursus begint opnieuw</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>Er is geen cursus geopend: open er eerst een met ‘Cursus openen…’</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>De cursus heeft die les niet</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>Deze les gaat open zodra de les ervoor gehaald is</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Er staat een tip klaar: druk op ‘Tip’ om hem te lezen.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>Er is nog geen tip open: controleer eerst je programma</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>Voortgang geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>Ingeleverd als %1: geef dit bestand aan je leraar.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Tip %1: %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>Les %1 van %2: %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>Gehaald! Hierna: %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>Gehaald!</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>ingeleverd voor een eerdere versie van de cursus: beoordeeld op de lessen van vandaag, die sindsdien veranderd kunnen zijn</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>ingeleverd voor een eerdere versie; de les %1 is sindsdien veranderd</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>ingeleverd voor een eerdere versie; de lessen %1 zijn sindsdien veranderd</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>niet beoordeeld, want de cursus heeft zo&apos;n les niet: %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1, dus wat ze over de les zegt, wordt niet overgenomen</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>een oudere inzending van deze leerling, %1, wordt niet beoordeeld</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>bord %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>seed %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>bord seed %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>Op %1: %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>Op %1: %2 (regel %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>Op %1, bij stap %2: %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>Op %1, bij stap %2: %3 (regel %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>regel %1 is leeg, dus de regels erna worden nooit geladen</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>de sprong gaat naar plaats %1, die leeg is, dus het programma stopt daar</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>de sprong gaat naar plaats %1, die leeg is, dus het programma gaat verder op de volgende gevulde plaats</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>de robot beweegt nooit: Can kijkt alleen vooruit, CanGo kijkt en stapt</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>de robot stapte voordat hij schoonmaakte, dus het vak waar hij begon blijft wit</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>Rnd koos om door te gaan, en de robot botste tegen een muur: Rnd gooit een munt, het kijkt niet vooruit</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>de robot deed een Go zonder eerst te kijken en botste tegen een muur</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>regel %1 herhaalt zich eindeloos en de robot komt niet verder</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>de regels %1 tot %2 herhalen zich eindeloos en de robot komt niet verder</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>de robot stopte bij de eerste muur die hij tegenkwam, met zijn werk niet af</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>de robot draaide het verkeerde aantal keren, dus hij kijkt de verkeerde kant op</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>de sprong komt één regel ernaast uit: met %1 in plaats van %2 haalt het programma dit bord</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>het programma haalt dit bord met andere muntworpen: Rnd gooit een munt en gaat niet altijd dezelfde kant op</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>Controle afgebroken na %1 van %n bord: %2 tot nu toe geslaagd.</numerusform>
            <numerusform>Controle afgebroken na %1 van %n borden: %2 tot nu toe geslaagd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>Geslaagd: het programma slaagde op het ene bord.</numerusform>
            <numerusform>Geslaagd: het programma slaagde op alle %n borden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>Niet geslaagd: %1 van %n bord geslaagd.</numerusform>
            <numerusform>Niet geslaagd: %1 van %n borden geslaagd.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>er is geen regel %1</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>een lege regel: &quot;Start&quot; leest niet verder dan hier</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>deze regel is anders geschreven dan een blok zijn opdracht schrijft, dus blijft hij zoals hij geschreven is</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>&quot;Start&quot; leest niet verder dan de lege regel %1, dus een regel die erna wordt ingevoegd, zou nooit worden geladen</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>plaats 99 zou voorbij de laatste plaats moeten schuiven, dus hier kan geen regel worden ingevoegd</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>één keer geprobeerd</numerusform>
            <numerusform>%n keer geprobeerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>Voortgang geïmporteerd uit %1: %2 van %n les gehaald.</numerusform>
            <numerusform>Voortgang geïmporteerd uit %1: %2 van %n lessen gehaald.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>De volgende tip gaat open na nog één mislukte controle.</numerusform>
            <numerusform>De volgende tip gaat open na nog %n mislukte controles.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>de tips die op aantal opengaan komen vóór die welke bij een fout opengaan</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>een tip bij een fout schrijf je als &apos;hint when CODE TEXT&apos;, de code van de fout en de tekst, zoals in &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 is geen code van een fout; gebruik een van %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>de les heeft al een tip bij %1</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>De controle vond een waarschijnlijke fout: er is een tip over open.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>Tip bij je fout: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n stap</numerusform>
            <numerusform>%n stappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>nog %n bereikbaar vak over</numerusform>
            <numerusform>nog %n bereikbare vakken over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1; %n vak schoon</numerusform>
            <numerusform>%1; %n vakken schoon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>Sinds stap %1 herhaalt deze run zich bij elke stap: hij eindigt nooit</numerusform>
            <numerusform>Sinds stap %1 herhaalt deze run zich elke %n stappen: hij eindigt nooit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>sinds stap %1 herhaalt het zich bij elke stap</numerusform>
            <numerusform>sinds stap %1 herhaalt het zich elke %n stappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>afgebroken na %n bord</numerusform>
            <numerusform>afgebroken na %n borden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n bord: %1% schoon (%2)</numerusform>
            <numerusform>%n borden: %1% schoon (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 met %n muur</numerusform>
            <numerusform>%1 x %2 met %n muren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>%1 verkleind van %2 tot %3 in %n run: %4 (%5)</numerusform>
            <numerusform>%1 verkleind van %2 tot %3 in %n runs: %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>om het te zien falen: %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 is geen instelling; gebruik title, lessons, lesson, starter, hint of predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>een les vraagt om een voorspelling met &apos;predict&apos; alleen op de regel</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>Een voorspelling noemt een vak van het bord</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>hij stopte in %1, %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>hij botste in %1, %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>zijn programma liep vast met de robot in %1, %2</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>hij stopt nooit, want de uitvoering herhaalt zich eindeloos</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>hij liep nog bij de stappengrens, in %1, %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>je zei dat de robot zou stoppen in %1, %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>Goed: %1; %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>Niet goed: %1; %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>dit bestand is van versie %1, en dit programma leest de versies 1 en 2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 is geen instelling; gebruik course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints of program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>het aantal goede voorspellingen</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>het aantal foute voorspellingen</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>geschreven als &apos;last-run EINDE KOLOM RIJ RICHTING&apos;, zoals in &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>geschreven als &apos;last-prediction KOLOM RIJ RICHTING&apos;, zoals in &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>het einde van een uitvoering schrijf je als halted, crashed, failed, endless-loop of step-limit</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>een richting schrijf je als north, east, south of west</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>geschreven als &apos;mistake-hints CODE …&apos;, hoogstens %1 codes</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 is geen code van een fout</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>de fout %1 staat er twee keer</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>de les %1 bewaart een laatste voorspelling die de tellingen weglaten</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>de les %1 geeft &apos;last-prediction&apos; en &apos;last-run&apos; samen, of geen van beide</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>Klik om een breekpunt te zetten of weg te halen (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>Uitdaging openen:</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Uit een bestand…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>het bord dat mislukte</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>het opgeslagen bord</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>Een ander tabblad heeft zijn werk over dat van dit tabblad opgeslagen. Dit tabblad houdt zijn eigen tekst en bord, en slaat ze weer op als ze veranderen.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>De controle vindt niets in de tekst.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>Deze browser bewaart geen werk voor deze pagina: sla het programma en het bord op als bestanden.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>De link naar dit programma en bord is gekopieerd (%1 tekens).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>De link naar dit programma en bord: %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>het bord van de link</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>Deze link is beschadigd: er staat geen programma en bord in dat gelezen kan worden. Er is niets veranderd</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>De toetsen van de pagina</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>De opslag van de browser voor deze pagina is vol, dus de laatste wijzigingen worden niet bewaard als de pagina sluit: sla het programma en het bord op als bestanden.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoering</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>Over Robotsimulatie</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>Een tik op een lijn tussen twee vakken zet een muur neer of haalt hem weg; een tik in een vak zet de robot daar neer, en een tik op de robot draait hem.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>Gecontroleerde borden</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>Of volg een cursus:</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>Een cursus uit een bestand…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>De opslag van de browser voor deze pagina is vol, dus de voortgang van de cursus wordt niet bewaard: exporteer hem als bestand.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>Inzendingen beoordeeld: het verslag is %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>Robotsimulatie
Houd je vinger op de pagina voor meer: het menu doet wat de toetsen op een toetsenbord doen.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Cursus</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>Controle afgebroken na %1 van %n bord.</numerusform>
            <numerusform>Controle afgebroken na %1 van %n borden.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>Voor de leraar:</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>Beoordeel de inzendingen van je klas: kies de cursus, dan de inzendingen; het verslag wordt gedownload.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n vondst: Shift+F7 toont hem.</numerusform>
            <numerusform>%n vondsten: Shift+F7 toont ze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>De controle vindt %n ding in de tekst:</numerusform>
            <numerusform>De controle vindt %n dingen in de tekst:</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>Inzendingen beoordelen…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokken</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>De blokken worden geladen…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>De blokken konden niet worden geladen. De eerste keer hebben ze het netwerk nodig.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>De kant waarnaar hij zal kijken</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>Kijkt naar het noorden</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>Kijkt naar het oosten</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>Kijkt naar het zuiden</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>Kijkt naar het westen</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>‘Voorspellen, dan uitvoeren’ staat aan.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>‘Voorspellen, dan uitvoeren’ staat uit.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>Gekozen: %1. Kies nu het vak waar de robot stopt of botst.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>Druk op ‘Start’ om te zien wat er gebeurt.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>Kies het vak waar de robot volgens jou stopt of botst, en de kant waarnaar hij dan kijkt.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>Met toetsen op het bord: de pijlen verplaatsen, spatie kiest het vak en draait, Shift en een pijl kiezen de kant.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>Zeg eerst wat de robot gaat doen.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>Opdrachten met een voorwaarde</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>Blokken blijven op hun plek: om een regel te verplaatsen, verwijder je hem en voeg je hem toe waar hij hoort.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 stopt het programma</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>Tik op het blok waarheen gesprongen wordt</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>Deze sprong ging naar plaats %1, die is verwijderd: kies opnieuw waarheen hij springt.</translation>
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
        <translation>Laadt de programmatekst en voert hem uit vanaf plaats 00</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>Stopt de run en maakt elk vak weer wit</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>Maakt de pauze na elke stap of draai 10 ms korter</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>Maakt de pauze na elke stap of draai 10 ms langer</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>Laadt het meegeleverde programma prog1.txt</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>Laadt het meegeleverde programma prog2.txt</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>Laadt het meegeleverde programma prog3.txt</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>Uit bestand laden</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>Laadt een programmabestand naar keuze</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>Kolommen van het volgende bord</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>Rijen van het volgende bord</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>Hoogstens muren</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>Muurstukken op het volgende bord</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>Nieuw bord</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>Maakt een nieuw bord van de gekozen grootte</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>Het programma, één opdracht per regel; hierna loopt regel %1, plaats %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>Het programma, één opdracht per regel</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Bord openen</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>Programmabestanden (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webpagina&apos;s (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>Uitdagingsbestanden (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>Uitdaging openen</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>het programma ermee controleren</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>Er is geen uitdaging open: open er eerst een met &quot;Uitdaging openen…&quot;, daarna kun je %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>Er loopt een controle: wacht op de uitslag of breek hem af</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>Er wordt een klas beoordeeld: wacht op het verslag of breek af</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>Een klas beoordelen</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>Een map beoordelen</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>De map %1 bevat geen programmabestanden (*.txt) om te beoordelen</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Het klasverslag opslaan</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>Beoordeling afgebroken: er is geen verslag geschreven.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Het verslag kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>Bord %1 (getekend in de uitdaging)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>%1 borden van %2 x %3 met %4 muren (seeds %5 tot %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>Borden van de uitdaging</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Programma controleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>Een klas beoordelen…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>Een map beoordelen…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>Niet geslaagde borden</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>Borden (kies er een om het te openen):</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>Niet geslaagde borden (kies er een om het te openen met het programma dat faalde):</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>Niets gevonden: elke regel doet wat hij zegt.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>Tekst controleren</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>Vondsten in de programmatekst</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>Bordbestanden (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-animaties (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Bord opslaan</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Programma opslaan</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Animatie opslaan</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>Overzicht van de opdrachten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Stap terug</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Breekpunt aan/uit</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>De toestand van de robot zeggen</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>Details van de run</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>Bord openen…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>Bord opslaan…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>Programma opslaan…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Animatie opslaan…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>Uitdaging openen…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>Afgesloten vakken tonen</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>Tijdlijn van de stappen van de run</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>Stap om te tonen</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>Tijdlijn:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>Uit bestand laden...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>Max. muren:</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>Cursusbestanden (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>Inzendingen (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>Voortgangsbestanden (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Cursus openen</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>De bewaarde voortgang van deze cursus kan niet worden gelezen (%1); hij blijft bewaard als %2, en de cursus begint opnieuw</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>De bewaarde voortgang van deze cursus kan niet worden gelezen (%1), en kan ook niet opzij worden gezet (%2): hij blijft zoals hij is in %3, de cursus begint opnieuw, en de voortgang wordt niet over dat bestand heen opgeslagen</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>De voortgang in %1 kan niet worden gelezen en niet opzij worden gezet (%2), dus er wordt niets overheen opgeslagen</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>er zijn al te veel bestanden opzij gezet</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>De map %1 voor de voortgang van de cursus kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Inleveren</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Voortgang exporteren</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Voortgang importeren</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>Lessen (kies er een om hem te openen):</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>Lessen van de cursus</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>Volgende les</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Inleveren…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>De voortgang met je naam wegschrijven, voor de leraar</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>Voortgang exporteren…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Voortgang importeren…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>Kies een les om te beginnen.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>Cursus openen…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>Inzendingen beoordelen</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>Cursusverslag opslaan</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>Inzendingen beoordelen…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>Robotsimulatie</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Er staat een tip klaar: druk op ‘Tip’ om hem te lezen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>De les verlaten: de tekst van eerder komt terug</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>Beoordelen met de opdracht</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>Beoordelen met de cursus</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Leraar</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>Beoordeel het werk van je klas: elke beoordeling vraagt eerst om de opdracht of de cursus, dan om het werk, dan waar het verslag komt.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>Programmabestanden beoordelen met een opdracht en het klasverslag openen</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>Elk programmabestand (*.txt) van een map beoordelen met een opdracht en het verslag openen</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>De inzendingen van de leerlingen van een cursus beoordelen en het cursusverslag openen</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>Leraar…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>Je eigen bord</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>op het bord</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n vondst. Kies hem om naar zijn plek in de tekst te gaan.</numerusform>
            <numerusform>%n vondsten. Kies er een om naar zijn plek in de tekst te gaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>Controleren: %1 van %n bord</numerusform>
            <numerusform>Controleren: %1 van %n borden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>De klas beoordelen: %1 van %n bord</numerusform>
            <numerusform>De klas beoordelen: %1 van %n borden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>Inzendingen beoordelen: %1 van %n bord</numerusform>
            <numerusform>Inzendingen beoordelen: %1 van %n borden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>%n programma beoordeeld, %1 geslaagd: het verslag is %2.</numerusform>
            <numerusform>%n programma&apos;s beoordeeld, %1 geslaagd: het verslag is %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>Inzendingen beoordeeld: %1 van %n haalde elke les; het verslag is %2.</numerusform>
            <numerusform>Inzendingen beoordeeld: %1 van %n haalden elke les; het verslag is %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>Je voorspelling: de robot eindigt in %1, %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>Voorspel eerst: klik op het vak waar de robot volgens jou stopt of botst, en klik er nog eens op om hem te draaien naar de kant waarnaar hij dan kijkt (op het bord met toetsen: spatie, of Shift en een pijl). Druk dan op ‘Start’.</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>De run is bezig: voorspel opnieuw zodra hij eindigt, of na ‘Wissen’.</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>Voorspellen, dan uitvoeren</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>Hiermee beoordelen</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>Een ander bestand kiezen…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>Beoordelen met de opdracht die in het venster openstaat, ‘%1’?</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>Beoordelen met de cursus die in het venster openstaat, ‘%1’?</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>‘Voorspellen, dan uitvoeren’ staat uit: klikken en toetsen op het bord bewerken het weer.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>Goed in deze les: %1 van %n voorspelling.</numerusform>
            <numerusform>Goed in deze les: %1 van %n voorspellingen.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>Deze les vraagt vóór elke uitvoering om je voorspelling.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1; je voorspelling, %2</translation>
    </message>
</context>
</TS>
