<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 Mediana kroków: %2, przy granicy zadania %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>rozbił się w kroku %1</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>błąd w kroku %1: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>przerwane</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>nieskończona pętla, %1: %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>nieskończona pętla, więc nigdy się nie zatrzymuje: %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>nadal działa przy limicie kroków (%1); musi się zatrzymać</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>zatrzymał się, %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 przy limicie kroków (%2)</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>zatrzymał się na polu %1, a nie na %2, gdzie zaczął</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>zatrzymał się na polu %1, a nie na %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>zatrzymał się zwrócony na %1, a nie na %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>zatrzymał się z wolną drogą przed sobą, a nie przy ścianie</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>zajęło to %1; dozwolone najwyżej %2</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>każda plansza zaliczona, ale mediana kroków to %1, powyżej granicy %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1: %2 potrzebuje dwóch celów skoku, zapisanych jako %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1: cel skoku %2 nie jest miejscem; użyj od 00 do 99 albo -1, aby zatrzymać</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>w tym wierszu brak zamykającego &apos;)&apos;, a jego ostatni znak jest brany za niego: gdy przebieg dojdzie do tego wiersza, zatrzyma się z błędem &quot;%1&quot;</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>gdy przebieg dojdzie do tego wiersza, zatrzyma się z błędem &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 nie jest instrukcją, więc ten wiersz nic nie robi; czy chodziło o %2?</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 nie jest instrukcją, więc ten wiersz nic nie robi</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 nie przyjmuje celów, więc %2 jest pomijane</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>w tym wierszu brak zamykającego &apos;)&apos;, a jego ostatni znak jest brany za niego, więc drugi cel %1 czyta się jako %2; napisz %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>cel %1 czyta się jako %2, ale spacja po liczbie zatrzymuje przebieg; napisz go bez spacji</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>cel %1 czyta się jako liczbę %2; napisz go jako numer miejsca, na przykład %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>miejsce %1 jest tu wypełniane ponownie, więc wiersz %2 zostaje zastąpiony i nigdy się nie wykona</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>&quot;Uruchom&quot; czyta tylko do pustego wiersza %1, więc ten wiersz i wszystkie po nim nigdy nie są wczytywane</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>miejsce %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>miejsca od %1 do %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>miejsca %1 i %2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>miejsce %1 jest puste i żadne miejsce po nim nie jest wypełnione, więc ten skok kończy przebieg</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>miejsce %1 jest puste, więc ten skok idzie dalej do miejsca %2 (wiersz %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>żadna droga od miejsca 00 nie prowadzi do miejsca %1, więc ten wiersz nigdy się nie wykona</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 prowadzi tylko z powrotem do siebie, żaden test stamtąd nie wyskakuje i żadne Go nie może się rozbić: gdy przebieg tu dojdzie, trwa bez końca</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 prowadzą tylko do siebie nawzajem, żaden test stamtąd nie wyskakuje i żadne Go nie może się rozbić: gdy przebieg tu dojdzie, trwa bez końca</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>Numer miejsca %1 w wierszu &apos;%2&apos; nie mieści się między 00 a 99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>Pauza w miejscu %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>Program się zatrzymał</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>Zatrzymany przez błąd w miejscu %1</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>Zatrzymany przez błąd</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>Krok %1: brak instrukcji w miejscu %2, dalej do miejsca %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>Krok %1, miejsce %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>Krok %1, miejsce %2: %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>Krok %1, miejsce %2, %3: %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>Z powrotem w kroku %1: %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1; następne wykona się miejsce %2</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>Brak planszy</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 na %2 pól; %3</translation>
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
        <translation>gotowy</translation>
    </message>
    <message>
        <source>running</source>
        <translation>działa</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pauza</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>zatrzymany</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>rozbity</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>Przerwa między krokami</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>Wyczyszczone pola</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Osiągalne</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>Odcięte</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>Pola na planszy</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Ostatni test</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can: droga przed nim jest wolna, więc dalej %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can: droga przed nim jest zablokowana, więc dalej %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo: droga przed nim była wolna, więc zrobił krok; dalej %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo: droga przed nim jest zablokowana, więc dalej %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been: to pole jest oznaczone, więc dalej %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been: to pole nie jest oznaczone, więc dalej %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done: każde pole jest oznaczone, więc dalej %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done: nie każde pole jest oznaczone, więc dalej %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd: wybrał %1</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1: tak, więc dalej %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1: nie, więc dalej %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>Nie ma miejsca %1 do wykonania</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; nie jest poprawną liczbą całkowitą</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Tekst jest za długi dla pola tekstowego</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>Plansza potrzebuje co najmniej 2 kolumn i 2 rzędów</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Ściana</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>Obróć robota</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>Postaw robota</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>Ta plansza nie może istnieć: jej ściany albo rozmiar nie pasują</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>kolumna %1, rząd %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>zwrócony na %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>północ</translation>
    </message>
    <message>
        <source>east</source>
        <translation>wschód</translation>
    </message>
    <message>
        <source>south</source>
        <translation>południe</translation>
    </message>
    <message>
        <source>west</source>
        <translation>zachód</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>robot jest w: %1, %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>robot rozbił się w: %1, %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>brak robota na planszy</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1; bez ścian</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1; ściana: %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1; ściany: %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1; robot, %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1; tu rozbił się robot, %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1; wyczyszczone</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1; niewyczyszczone</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>brzeg zostaje: %1 od %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>ściana dodana: %1 od %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>ściana usunięta: %1 od %2</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>robot w: %1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Polski</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>nie można zmniejszyć %1: uruchomiony sam jako plik planszy program go zalicza (jego losowania wypadają tam inaczej)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>nie ma czego zmniejszać: program nie zawodzi na żadnej planszy</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>nie można zapisać wyjścia: %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>obcy znak</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>ten plik planszy ma wersję %1, a ten program czyta wersję 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>to nie jest plik planszy: pierwszy wiersz musi być %1</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>plik kończy się przed rozmiarem planszy</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>rozmiar zapisuje się &apos;size KOLUMNY WIERSZE&apos;, jak w &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>plansza ma od 2 do 30 kolumn, nie %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>plansza ma od 2 do 30 wierszy, nie %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>plik kończy się przed miejscem robota</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>robota zapisuje się &apos;robot KOLUMNA WIERSZ KIERUNEK&apos;, jak w &apos;robot 3 4 east&apos;, albo &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>kolumna robota %1 leży poza planszą; użyj od 0 do %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>wiersz robota %1 leży poza planszą; użyj od 0 do %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 nie jest kierunkiem; użyj north, east, south albo west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>plik kończy się przed rysunkiem planszy</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>rysunek kończy się za wcześnie: planszę o wierszach w liczbie %1 rysuje się w tylu wierszach: %2, a znaleziono: %3</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>wiersz kończy się za wcześnie: planszę o kolumnach w liczbie %1 rysuje się na szerokość znaków: %2</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>obce znaki po rysunku</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>oczekiwano &apos;+&apos; w rogu siatki</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>brzeg musi być zamknięty: oczekiwano &apos;---&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>ścianę zapisuje się &apos;---&apos;, a brak ściany &apos;   &apos;, nie %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>brzeg musi być zamknięty: oczekiwano &apos;|&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>ścianę zapisuje się &apos;|&apos;, a brak ściany &apos; &apos;, nie %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>pole zapisuje się &apos;   &apos;, albo &apos; * &apos;, gdy jest posprzątane, nie %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>obcy tekst po rysunku</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>plik jest dłuższy niż 64 KiB, więcej niż potrzebuje jakakolwiek plansza</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>zadanie nie ma tytułu; nadaj mu go, np. &apos;title Posprzątaj korytarz&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>zadanie nie ma celu; nadaj mu go, np. &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>zadanie nie ma plansz; nazwij jedną, np. &apos;board room.board&apos;, albo utwórz kilka, np. &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>próg mediany kroków jest wyższy niż limit kroków %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>pole %1 %2 leży poza planszą z wiersza %3, która ma kolumny: %4 i wiersze: %5</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>ten plik zadania ma wersję %1, a ten program czyta wersję 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>to nie jest plik zadania: pierwszy wiersz musi być %1</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 to liczba całkowita od %2 do %3, nie %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 występuje dwa razy; pierwszy raz w wierszu %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>język nazywa się jego kodem w nawiasach kwadratowych, jak w %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>zapisuje się %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>ustawienie zaczyna się na początku swojego wiersza</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>tytuł jest pusty</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>limit kroków</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>próg mediany kroków</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 nie jest ustawieniem; użyj title, task, goal, step-limit, median-steps, board albo generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>cel zapisuje się &apos;goal NAZWA&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash albo max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>cel %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>kolumna</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>wiersz</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>największa liczba kroków</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 nie jest celem; użyj clean, halts, ends-at, facing, wall-ahead, no-crash albo max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>zadanie sprawdza najwyżej tyle plansz: %1, a ten wiersz zwiększa ich liczbę do %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>plik planszy nazywa się jego miejscem obok zadania, jak w &apos;board room.board&apos; albo &apos;board rooms/small.board&apos;; %1 nie jest taką nazwą</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>nie da się odczytać pliku planszy %1: w jego wierszu %2, kolumnie %3, %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>plik planszy %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>plansza rysowana od tego miejsca nie ma wiersza &apos;end&apos; po rysunku</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>plansza narysowana tutaj</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 nie ma robota (&apos;robot none&apos;), więc każdy program rozbiłby się w pierwszym kroku; postaw robota na planszy</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>utworzone plansze zapisuje się &apos;generate KOLUMNY WIERSZE ŚCIANY seeds PIERWSZE to OSTATNIE&apos;, jak w &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>liczba kolumn</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>liczba wierszy</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>liczba ścian</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>ziarno</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>ostatnie ziarno jest mniejsze niż pierwsze</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>plik jest dłuższy niż 256 KiB</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>mediana kroków %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>kroki do posprzątania: średnia %1, mediana %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>symulowane ms do posprzątania: średnia %1, mediana %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>rozbite: %1, błędy: %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>przerwane: %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>przebieg został przerwany, więc %1 nie został zapisany</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>plik planszy %1 prowadzi poza folder zadania</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>kurs nie ma tytułu; nadaj go jak &apos;title Pierwsze kroki&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>kurs nie ma lekcji; podaj jedną jak &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>ten plik kursu ma wersję %1, a ten program czyta wersję 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>to nie jest plik kursu: pierwszy wiersz musi być %1</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>program startowy ma najwyżej tyle wierszy: %1</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 należy do kursu i stoi przed jego pierwszą lekcją, w wierszu %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 należy do lekcji; najpierw podaj lekcję nad tym wierszem, jak w &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>lekcje otwierają się jedna po drugiej, zapis &apos;lessons in-turn&apos;, albo wszystkie naraz, zapis &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>lekcję zapisuje się &apos;lesson NAZWA&apos;, jak w &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>lekcję podaje się przez jej plik zadania obok kursu, jak w &apos;lesson walk.challenge&apos; albo &apos;lesson lessons/walk.challenge&apos;; %1 nie jest taką nazwą</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>lekcja %1 występuje dwa razy; pierwszy raz w wierszu %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>kurs ma najwyżej tyle lekcji: %1</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>nie można odczytać pliku zadania %1: w jego wierszu %2, kolumnie %3, %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>podpowiedź zapisuje się &apos;hint PORAŻKI TEKST&apos;: nieudane sprawdzenia, po których się otwiera, i jej tekst, jak w &apos;hint 2 Obróć się, zanim ruszysz.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>liczba nieudanych sprawdzeń przed podpowiedzią</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>podpowiedzi otwierają się po kolei, a podpowiedź przed tą otwiera się po tylu nieudanych sprawdzeniach: %1</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>lekcja ma najwyżej tyle podpowiedzi: %1</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 podaje podpowiedź w innym języku i stoi pod podpowiedzią, którą tłumaczy</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>podpowiedź jest pusta</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>plik zadania %1 prowadzi poza folder kursu</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>nie da się otworzyć pliku zadania %1</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>nie da się otworzyć pliku planszy %1</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>ten postęp dotyczy kursu %1, nie %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>plik nie podaje kursu; podaj jego tytuł jak &apos;course Pierwsze kroki&apos;</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>plik nie podaje &apos;course-hash&apos; tekstu kursu</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>oddana praca nie ma imienia ucznia; podaj je jak &apos;name Ada&apos;</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>to nie jest plik postępu ani oddana praca: pierwszy wiersz musi być %1 albo %2</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 stoi przed pierwszą lekcją, w wierszu %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>tytuł kursu jest pusty</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>skrót kursu to szesnaście znaków od 0 do 9 i od a do f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>skrót lekcji to szesnaście znaków od 0 do 9 i od a do f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>plik postępu nie ma imienia ucznia; podaje je tylko oddana praca</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>lekcję podaje się przez jej plik zadania, jak w &apos;lesson walk.challenge&apos;; %1 nie jest taką nazwą</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>plik zawiera najwyżej tyle lekcji: %1</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>liczba prób</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>liczba nieudanych prób</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>liczba otwartych podpowiedzi</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>zapisuje się &apos;passed yes&apos; albo &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>lekcja %1 ma więcej nieudanych prób niż prób</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>lekcja %1 jest zaliczona, a żadna z jej prób nie przeszła</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>plik jest dłuższy niż 2 MiB</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>imię jest puste</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>imię to litery, cyfry, odstępy i znaki interpunkcyjne</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>imię ma najwyżej tyle znaków: %1</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>plik postępu, nie oddana praca: nie podaje ucznia</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>praca oddana do kursu %1, nie do tego</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Nie można otworzyć folderu %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowana</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>zaliczona</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>jeszcze nie próbowana</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>Nie można odczytać zapisanych postępów tego kursu (%1); zostają zachowane jako %2, a kurs zaczyna się od nowa</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>Żaden kurs nie jest otwarty: najpierw otwórz kurs przez „Otwórz kurs…”</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>Kurs nie ma takiej lekcji</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>Ta lekcja otworzy się, gdy zaliczysz poprzednią</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Podpowiedź jest gotowa: naciśnij „Podpowiedź”, aby ją przeczytać.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>Żadna podpowiedź nie jest jeszcze otwarta: najpierw sprawdź swój program</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>Wyeksportowano postępy do %1.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>Oddano jako %1: daj ten plik nauczycielowi.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Podpowiedź %1: %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>Lekcja %1 z %2: %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>Zaliczone! Dalej: %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>Zaliczone!</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>oddane do wcześniejszej wersji kursu: ocenione według dzisiejszych lekcji, które mogły się od tego czasu zmienić</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>oddane do wcześniejszej wersji; lekcja %1 zmieniła się od tego czasu</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>oddane do wcześniejszej wersji; lekcje %1 zmieniły się od tego czasu</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>nieocenione, bo kurs nie ma takiej lekcji: %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1, więc to, co mówi o lekcji, nie jest brane pod uwagę</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>starsza praca oddana przez tę osobę, %1, nie jest oceniana</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>plansza %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>ziarno %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>plansza ziarno %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>%1: %2 (wiersz %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>%1, krok %2: %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>%1, krok %2: %3 (wiersz %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>wiersz %1 jest pusty, więc wiersze po nim nigdy nie są wczytywane</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>skok prowadzi do miejsca %1, które jest puste, więc program się tam zatrzymuje</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>skok prowadzi do miejsca %1, które jest puste, więc program idzie dalej od następnego zajętego miejsca</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>robot nigdy się nie rusza: Can tylko patrzy przed siebie, CanGo patrzy i idzie</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>robot zrobił krok przed sprzątaniem, więc pole, na którym zaczął, zostaje białe</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>Rnd wybrał dalszą drogę i robot uderzył w ścianę: Rnd rzuca monetą, nie patrzy przed siebie</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>robot wykonał Go, nie patrząc najpierw, i uderzył w ścianę</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>wiersz %1 powtarza się bez końca i robot nie idzie dalej</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>wiersze od %1 do %2 powtarzają się bez końca i robot nie idzie dalej</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>robot zatrzymał się przy pierwszej napotkanej ścianie, nie kończąc pracy</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>robot obrócił się złą liczbę razy, więc patrzy w złą stronę</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>skok trafia o jeden wiersz obok: z %1 zamiast %2 plansza jest zaliczona</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>program zalicza tę planszę przy innych rzutach monetą: Rnd rzuca monetą i nie idzie zawsze w tę samą stronę</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>Sprawdzanie przerwane po %1 z %n planszy: dotąd zaliczono %2.</numerusform>
            <numerusform>Sprawdzanie przerwane po %1 z %n plansz: dotąd zaliczono %2.</numerusform>
            <numerusform>Sprawdzanie przerwane po %1 z %n plansz: dotąd zaliczono %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>Zaliczone: program zaliczył jedyną planszę.</numerusform>
            <numerusform>Zaliczone: program zaliczył wszystkie %n plansze.</numerusform>
            <numerusform>Zaliczone: program zaliczył wszystkie %n plansz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>Niezaliczone: zaliczono %1 z %n planszy.</numerusform>
            <numerusform>Niezaliczone: zaliczono %1 z %n plansz.</numerusform>
            <numerusform>Niezaliczone: zaliczono %1 z %n plansz.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>nie ma wiersza %1</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>pusty wiersz: &quot;Uruchom&quot; czyta tylko do tego miejsca</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>ten wiersz nie jest zapisany tak, jak blok zapisuje swoje polecenie, więc zostaje taki, jak go zapisano</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>&quot;Uruchom&quot; czyta tylko do pustego wiersza %1, więc wiersz wstawiony po nim nigdy nie zostałby wczytany</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>miejsce 99 musiałoby się przesunąć za ostatnie miejsce, więc nie można tu wstawić wiersza</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>próbowana raz</numerusform>
            <numerusform>próbowana %n razy</numerusform>
            <numerusform>próbowana %n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>Zaimportowano postępy z %1: zaliczono %2 z %n lekcji.</numerusform>
            <numerusform>Zaimportowano postępy z %1: zaliczono %2 z %n lekcji.</numerusform>
            <numerusform>Zaimportowano postępy z %1: zaliczono %2 z %n lekcji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>Następna podpowiedź otworzy się po jeszcze jednym nieudanym sprawdzeniu.</numerusform>
            <numerusform>Następna podpowiedź otworzy się po jeszcze %n nieudanych sprawdzeniach.</numerusform>
            <numerusform>Następna podpowiedź otworzy się po jeszcze %n nieudanych sprawdzeniach.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>podpowiedzi otwierane po liczbie prób są przed tymi, które otwiera błąd</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>podpowiedź do błędu pisze się &apos;hint when CODE TEXT&apos;, kod błędu i tekst, jak w &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 nie jest kodem żadnego błędu; użyj jednego z %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>lekcja ma już podpowiedź do %1</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>Sprawdzenie znalazło prawdopodobny błąd: podpowiedź do niego jest otwarta.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>Podpowiedź do twojego błędu: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n krok</numerusform>
            <numerusform>%n kroki</numerusform>
            <numerusform>%n kroków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>pozostało %n osiągalne pole</numerusform>
            <numerusform>pozostały %n osiągalne pola</numerusform>
            <numerusform>pozostało %n osiągalnych pól</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1; %n pole wyczyszczone</numerusform>
            <numerusform>%1; %n pola wyczyszczone</numerusform>
            <numerusform>%1; %n pól wyczyszczonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>Od kroku %1 ten przebieg powtarza się w każdym kroku: nigdy się nie skończy</numerusform>
            <numerusform>Od kroku %1 ten przebieg powtarza się co %n kroki: nigdy się nie skończy</numerusform>
            <numerusform>Od kroku %1 ten przebieg powtarza się co %n kroków: nigdy się nie skończy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>od kroku %1 powtarza się w każdym kroku</numerusform>
            <numerusform>od kroku %1 powtarza się co %n kroki</numerusform>
            <numerusform>od kroku %1 powtarza się co %n kroków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>przerwane po %n planszy</numerusform>
            <numerusform>przerwane po %n planszach</numerusform>
            <numerusform>przerwane po %n planszach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n plansza: posprzątane %1% (%2)</numerusform>
            <numerusform>%n plansze: posprzątane %1% (%2)</numerusform>
            <numerusform>%n plansz: posprzątane %1% (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 z %n ścianą</numerusform>
            <numerusform>%1 x %2 z %n ścianami</numerusform>
            <numerusform>%1 x %2 z %n ścianami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>zmniejszono %1 z %2 do %3 w %n uruchomieniu: %4 (%5)</numerusform>
            <numerusform>zmniejszono %1 z %2 do %3 w %n uruchomieniach: %4 (%5)</numerusform>
            <numerusform>zmniejszono %1 z %2 do %3 w %n uruchomieniach: %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>aby zobaczyć, jak zawodzi: %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 nie jest ustawieniem; użyj title, lessons, lesson, starter, hint albo predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>lekcja prosi o przewidywanie przez samo &apos;predict&apos; w osobnym wierszu</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>Przewidywanie wskazuje pole planszy</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>zatrzymał się w: %1, %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>rozbił się w: %1, %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>jego program się przerwał, gdy robot był w: %1, %2</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>nigdy się nie zatrzymuje, bo przebieg powtarza się bez końca</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>nadal jechał przy limicie kroków, w: %1, %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>według ciebie robot zatrzyma się w: %1, %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>Dobrze: %1; %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>Niedobrze: %1; %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>ten plik ma wersję %1, a ten program czyta wersje 1 i 2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 nie jest ustawieniem; użyj course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints albo program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>liczba trafnych przewidywań</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>liczba chybionych przewidywań</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>zapisuje się &apos;last-run KONIEC KOLUMNA RZĄD KIERUNEK&apos;, jak w &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>zapisuje się &apos;last-prediction KOLUMNA RZĄD KIERUNEK&apos;, jak w &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>koniec przebiegu zapisuje się jako halted, crashed, failed, endless-loop albo step-limit</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>kierunek zapisuje się jako north, east, south albo west</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>zapisuje się &apos;mistake-hints KOD …&apos;, najwyżej %1 kodów</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 nie jest kodem żadnego błędu</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>błąd %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>lekcja %1 zachowuje ostatnie przewidywanie, którego jej liczby nie obejmują</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>lekcja %1 podaje &apos;last-prediction&apos; i &apos;last-run&apos; razem albo żadnego z nich</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>Kliknij, aby ustawić lub usunąć punkt zatrzymania (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>Otwórz zadanie:</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Z pliku…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>plansza, na której się nie udało</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>zapisana plansza</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>Inna karta zapisała swoją pracę w miejsce pracy tej karty. Ta karta zachowuje swój tekst i planszę i zapisuje je znowu, gdy się zmienią.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>Sprawdzanie nie znajduje w tekście niczego.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>Ta przeglądarka nie przechowuje pracy dla tej strony: zapisz program i planszę jako pliki.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>Link do tego programu i planszy jest skopiowany (znaki: %1).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>Link do tego programu i planszy: %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>plansza z linku</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>Ten link jest uszkodzony: nie zawiera programu ani planszy, które da się odczytać. Nic nie zostało zmienione</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>Klawisze strony</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>Pamięć przeglądarki dla tej strony jest pełna, więc ostatnie zmiany nie zostaną zachowane po zamknięciu strony: zapisz program i planszę jako pliki.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>O programie Symulacja robota</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>Dotknięcie linii między dwoma polami stawia albo zabiera ścianę; dotknięcie pola stawia tam robota, a dotknięcie robota go obraca.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>Sprawdzone plansze</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>Albo przejdź kurs:</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>Kurs z pliku…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>Pamięć przeglądarki dla tej strony jest pełna, więc postępy kursu nie są zachowywane: wyeksportuj je do pliku.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>Oddane prace ocenione: raport to %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Ziarno:</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>Symulacja robota
Przytrzymaj palec na stronie, aby zobaczyć więcej: jej menu robi to, co klawisze na klawiaturze.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>Sprawdzanie przerwane po %1 z %n planszy.</numerusform>
            <numerusform>Sprawdzanie przerwane po %1 z %n plansz.</numerusform>
            <numerusform>Sprawdzanie przerwane po %1 z %n plansz.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>Dla nauczyciela:</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>Oceń oddane prace klasy: wybierz kurs, potem oddane prace; raport zostanie pobrany.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n uwaga: Shift+F7 ją pokazuje.</numerusform>
            <numerusform>%n uwagi: Shift+F7 je pokazuje.</numerusform>
            <numerusform>%n uwag: Shift+F7 je pokazuje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>Sprawdzanie znajduje w tekście %n rzecz:</numerusform>
            <numerusform>Sprawdzanie znajduje w tekście %n rzeczy:</numerusform>
            <numerusform>Sprawdzanie znajduje w tekście %n rzeczy:</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>Ocenianie oddanych prac…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloki</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>Wczytywanie bloków…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>Nie udało się wczytać bloków. Za pierwszym razem potrzebują sieci.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>Kierunek, w którym będzie zwrócony</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>Zwrócony na północ</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>Zwrócony na wschód</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>Zwrócony na południe</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>Zwrócony na zachód</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>„Przewidź, potem uruchom” jest włączone.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>„Przewidź, potem uruchom” jest wyłączone.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>Wybrano: %1. Teraz wybierz pole, na którym robot się zatrzyma lub rozbije.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>Naciśnij „Uruchom”, aby zobaczyć, co się stanie.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>Wybierz pole, na którym twoim zdaniem robot się zatrzyma lub rozbije, i kierunek, w którym będzie zwrócony.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>Klawiszami na planszy: strzałki przesuwają, spacja wybiera pole i obraca, Shift i strzałka wybierają kierunek.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>Najpierw powiedz, co zrobi robot.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>Instrukcje z warunkiem</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>Bloki zostają na swoim miejscu: aby przenieść wiersz, usuń go i dodaj tam, gdzie ma być.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 zatrzymuje program</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>Dotknij bloku, do którego ma być skok</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>Ten skok prowadził do miejsca %1, które zostało usunięte: wybierz ponownie jego cel.</translation>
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
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Loads the program text and runs it from slot 00</source>
        <translation>Wczytuje tekst programu i wykonuje go od miejsca 00</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>Zatrzymuje przebieg i znów robi każde pole białym</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>Skraca o 10 ms przerwę po każdym kroku lub obrocie</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>Wydłuża o 10 ms przerwę po każdym kroku lub obrocie</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>Wczytuje dołączony program prog1.txt</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>Wczytuje dołączony program prog2.txt</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>Wczytuje dołączony program prog3.txt</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>Wczytaj z pliku</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>Wczytuje wybrany plik z programem</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>Kolumny następnej planszy</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rzędy</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>Rzędy następnej planszy</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>Najwyżej ścian</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>Kawałki ścian na następnej planszy</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>Nowa plansza</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>Tworzy nową planszę wybranego rozmiaru</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>Program, jedna instrukcja w wierszu; następny wykona się wiersz %1, miejsce %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>Program, jedna instrukcja w wierszu</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Otwórz planszę</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>Pliki programów (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Strony internetowe (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>Pliki zadań (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>Otwórz zadanie</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>sprawdzić nim program</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>Żadne zadanie nie jest otwarte: najpierw otwórz je przez &quot;Otwórz zadanie…&quot;, potem możesz %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>Trwa sprawdzanie: poczekaj na wynik albo je przerwij</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>Trwa ocenianie klasy: poczekaj na raport albo przerwij</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>Oceń klasę</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>Oceń folder</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>Folder %1 nie zawiera plików programów (*.txt) do oceny</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Zapisz raport klasy</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>Ocenianie przerwane: nie zapisano raportu.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Nie udało się zapisać raportu.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>Plansza %1 (narysowana w zadaniu)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>Plansze %2 x %3 ze ścianami (%4), liczba: %1 (ziarna od %5 do %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>Plansze zadania</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Sprawdź program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>Oceń klasę…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>Oceń folder…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>Niezaliczone plansze</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>Plansze (wybierz jedną, aby ją otworzyć):</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>Niezaliczone plansze (wybierz jedną, aby ją otworzyć z programem, który zawiódł):</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>Nic nie znaleziono: każdy wiersz robi to, co mówi.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>Sprawdź tekst</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>Uwagi do tekstu programu</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>Pliki plansz (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animacje GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Zapisz planszę</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Zapisz program</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Zapisz animację</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>Przewodnik po instrukcjach</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Przełącz punkt zatrzymania</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>Powiedz stan robota</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>Szczegóły przebiegu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>Otwórz planszę…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>Zapisz planszę…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>Zapisz program…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Zapisz animację…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>Otwórz zadanie…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>Pokaż odcięte pola</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>Oś czasu kroków przebiegu</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>Krok do pokazania</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>Oś czasu:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>Wczytaj z pliku...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rzędy:</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>Maks. ścian:</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>Pliki kursu (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>Oddane prace (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>Pliki postępów (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Otwórz kurs</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>Nie można odczytać zapisanych postępów tego kursu (%1); zostają zachowane jako %2, a kurs zaczyna się od nowa</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>Nie można odczytać zapisanych postępów tego kursu (%1) ani odłożyć ich na bok (%2): zostają bez zmian w %3, kurs zaczyna się od nowa, a jego postępy nie są zapisywane w miejsce tego pliku</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>Postępów zapisanych w %1 nie można odczytać ani odłożyć na bok (%2), więc nic nie jest w ich miejsce zapisywane</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>odłożono już zbyt wiele plików</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>Nie można utworzyć folderu %1 na postępy kursu</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Oddaj</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Eksportuj postępy</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importuj postępy</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>Lekcje (wybierz jedną, aby ją otworzyć):</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>Lekcje kursu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>Następna lekcja</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Oddaj…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>Zapisz postępy ze swoim imieniem dla nauczyciela</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>Eksportuj postępy…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importuj postępy…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>Wybierz lekcję, aby zacząć.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>Otwórz kurs…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>Oceń oddane prace</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>Zapisz raport kursu</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>Oceń oddane prace…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>Symulacja robota</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Podpowiedź jest gotowa: naciśnij „Podpowiedź”, aby ją przeczytać.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>Opuść lekcję: wróci wcześniejszy tekst</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>Oceń według zadania</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>Oceń według kursu</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Nauczyciel</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>Oceń pracę klasy: każda ocena pyta najpierw o zadanie lub kurs, potem o prace, a potem, gdzie zapisać raport.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>Oceń pliki programów według zadania i otwórz raport klasy</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>Oceń każdy plik programu (*.txt) z folderu według zadania i otwórz raport</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>Oceń oddane prace uczniów z kursu i otwórz raport kursu</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>Nauczyciel…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>Twoja własna plansza</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>na planszy</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n uwaga. Wybierz ją, aby przejść do jej miejsca w tekście.</numerusform>
            <numerusform>%n uwagi. Wybierz jedną, aby przejść do jej miejsca w tekście.</numerusform>
            <numerusform>%n uwag. Wybierz jedną, aby przejść do jej miejsca w tekście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>Sprawdzanie: %1 z %n planszy</numerusform>
            <numerusform>Sprawdzanie: %1 z %n plansz</numerusform>
            <numerusform>Sprawdzanie: %1 z %n plansz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>Ocenianie klasy: %1 z %n planszy</numerusform>
            <numerusform>Ocenianie klasy: %1 z %n plansz</numerusform>
            <numerusform>Ocenianie klasy: %1 z %n plansz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>Ocenianie oddanych prac: %1 z %n planszy</numerusform>
            <numerusform>Ocenianie oddanych prac: %1 z %n plansz</numerusform>
            <numerusform>Ocenianie oddanych prac: %1 z %n plansz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>Oceniono %n program, zaliczone: %1; raport to %2.</numerusform>
            <numerusform>Oceniono %n programy, zaliczone: %1; raport to %2.</numerusform>
            <numerusform>Oceniono %n programów, zaliczone: %1; raport to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>Ocenione oddane prace: %1 z %n zaliczyło każdą lekcję; raport to %2.</numerusform>
            <numerusform>Ocenione oddane prace: %1 z %n zaliczyło każdą lekcję; raport to %2.</numerusform>
            <numerusform>Ocenione oddane prace: %1 z %n zaliczyło każdą lekcję; raport to %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>Twoje przewidywanie: robot kończy w: %1, %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>Najpierw przewidź: kliknij pole, na którym według ciebie robot się zatrzyma albo rozbije, i kliknij je jeszcze raz, by obrócić go w stronę, w którą będzie zwrócony (na planszy klawiszami: spacja albo Shift i strzałka). Potem naciśnij „Uruchom”.</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>Przebieg trwa: przewiduj ponownie, gdy się skończy, albo po „Wyczyść”.</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>Przewidź, potem uruchom</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>Oceń według niego</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>Wybierz inny plik…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>Ocenić według zadania otwartego w oknie, „%1”?</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>Ocenić według kursu otwartego w oknie, „%1”?</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>„Przewidź, potem uruchom” jest wyłączone: kliknięcia i klawisze na planszy znów ją edytują.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>Trafne w tej lekcji: %1 z %n przewidywania.</numerusform>
            <numerusform>Trafne w tej lekcji: %1 z %n przewidywań.</numerusform>
            <numerusform>Trafne w tej lekcji: %1 z %n przewidywań.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>Ta lekcja prosi o twoje przewidywanie przed każdym uruchomieniem.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1; twoje przewidywanie, %2</translation>
    </message>
</context>
</TS>
