<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 Mediana de pasos: %2, frente al límite del reto de %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>chocó en el paso %1</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>un error en el paso %1: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>un bucle sin fin, %1: %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>un bucle sin fin, así que nunca se detiene: %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>sigue en marcha en el límite de %1 pasos; tiene que detenerse</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>se detuvo, %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 en el límite de %2 pasos</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>se detuvo en la casilla %1, no en %2, donde empezó</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>se detuvo en la casilla %1, no en %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>se detuvo mirando al %1, no al %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>se detuvo con el camino libre delante, no ante una pared</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>tardó %1; se permiten como mucho %2</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>todos los tableros superados, pero con una mediana de %1 pasos, por encima del límite de %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posición %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1: %2 necesita dos destinos de salto, escritos como %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1: el destino de salto %2 no es una posición; usa 00 a 99, o -1 para detener</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>esta línea no tiene &apos;)&apos; de cierre, y su último carácter se toma por él: cuando la ejecución llega a esta línea se detiene con el error &quot;%1&quot;</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>cuando la ejecución llega a esta línea se detiene con el error &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 no es una instrucción, así que esta línea no hace nada; ¿querías decir %2?</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 no es una instrucción, así que esta línea no hace nada</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 no lleva destinos, así que %2 no se tiene en cuenta</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>esta línea no tiene &apos;)&apos; de cierre, y su último carácter se toma por él, así que el segundo destino %1 se lee como %2; escribe %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>el destino %1 se lee como %2, pero un espacio tras un número detiene la ejecución; escríbelo sin espacios</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>el destino %1 se lee como el número %2; escríbelo como número de posición, por ejemplo %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>la posición %1 se vuelve a llenar aquí, así que la línea %2 se sustituye y nunca se ejecuta</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>&quot;Iniciar&quot; no lee más allá de la línea vacía %1, así que esta línea y todas las siguientes nunca se cargan</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>la posición %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>las posiciones %1 a %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>las posiciones %1 y %2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>la posición %1 está vacía y ninguna posición después está llena, así que este salto termina la ejecución</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>la posición %1 está vacía, así que este salto sigue en la posición %2 (línea %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>ningún camino desde la posición 00 llega a la posición %1, así que esta línea nunca se ejecuta</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 solo lleva de vuelta a sí misma, ningún test sale de ahí y ningún Go puede chocar: cuando la ejecución llega aquí, sigue para siempre</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 solo llevan unas a otras, ningún test sale de ahí y ningún Go puede chocar: cuando la ejecución llega aquí, sigue para siempre</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>El número de posición %1 de la línea &apos;%2&apos; no está entre 00 y 99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>En pausa en la posición %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>El programa se detuvo</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin del juego!</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>Detenido por un error en la posición %1</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>Detenido por un error</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>Paso %1: no hay instrucción en la posición %2, sigue en la posición %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>Paso %1, posición %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>Paso %1, posición %2: %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>Paso %1, posición %2, %3: %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>De vuelta en el paso %1: %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1; la posición %2 se ejecuta después</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>Sin tablero</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 por %2 casillas; %3</translation>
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
        <translation>en espera</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>chocado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>con error</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>Pausa entre pasos</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>Casillas limpias</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Alcanzables</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>Aisladas</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>Casillas del tablero</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Último test</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can: el camino delante está libre, así que después %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can: el camino delante está bloqueado, así que después %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo: el camino delante estaba libre, así que avanzó; después %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo: el camino delante está bloqueado, así que después %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been: esta casilla está marcada, así que después %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been: esta casilla no está marcada, así que después %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done: todas las casillas están marcadas, así que después %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done: no todas las casillas están marcadas, así que después %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd: eligió %1</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1: sí, así que después %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1: no, así que después %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>No hay posición %1 que ejecutar</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>El texto es demasiado largo para el cuadro de texto</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>Un tablero necesita al menos 2 columnas y 2 filas</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>Girar el robot</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>Colocar el robot</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>Este tablero no puede existir: sus paredes o su tamaño no encajan</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>mirando al %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>el robot está en %1, %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>el robot chocó en %1, %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>no hay robot en el tablero</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1; sin paredes</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1; una pared al %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1; paredes al %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1; el robot, %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1; el robot chocó aquí, %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1; limpia</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1; sin limpiar</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>el borde se queda al %1 de %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>pared al %1 de %2 añadida</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>pared al %1 de %2 quitada</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>robot en %1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Español</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>no se puede reducir %1: ejecutado solo como archivo de tablero, el programa lo supera (sus sorteos caen de otro modo)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>nada que reducir: el programa no falla en ningún tablero</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>un carácter extraño</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>este archivo de tablero es de la versión %1, y este programa lee la versión 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>no es un archivo de tablero: la primera línea tiene que ser %1</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>el archivo termina antes del tamaño del tablero</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>el tamaño se escribe &apos;size COLUMNAS FILAS&apos;, como en &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>un tablero tiene de 2 a 30 columnas, no %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>un tablero tiene de 2 a 30 filas, no %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>el archivo termina antes del sitio del robot</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>el robot se escribe &apos;robot COLUMNA FILA DIRECCIÓN&apos;, como en &apos;robot 3 4 east&apos;, o &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>la columna %1 del robot está fuera del tablero; usa de 0 a %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>la fila %1 del robot está fuera del tablero; usa de 0 a %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 no es una dirección; usa north, east, south o west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>el archivo termina antes del dibujo del tablero</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>el dibujo termina demasiado pronto: un tablero de %1 filas se dibuja en %2 líneas, y se encontraron %3</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>la línea termina demasiado pronto: un tablero de %1 columnas se dibuja con %2 caracteres de ancho</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>caracteres de más después del dibujo</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>se esperaba &apos;+&apos; en una esquina de la cuadrícula</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>el borde tiene que estar cerrado: se esperaba &apos;---&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>una pared se escribe &apos;---&apos; y ninguna pared &apos;   &apos;, no %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>el borde tiene que estar cerrado: se esperaba &apos;|&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>una pared se escribe &apos;|&apos; y ninguna pared &apos; &apos;, no %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>una casilla se escribe &apos;   &apos;, o &apos; * &apos; cuando está limpia, no %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>texto de más después del dibujo</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>el archivo pasa de 64 KiB, más de lo que necesita un tablero</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>el reto no tiene título; dale uno como &apos;title Limpia un pasillo&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>el reto no tiene objetivo; dale uno como &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>el reto no tiene tableros; nombra uno como &apos;board room.board&apos; o crea algunos como &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>el límite para la mediana de pasos está por encima del límite de pasos de %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>la casilla %1 %2 está fuera del tablero de la línea %3, que tiene %4 columnas y %5 filas</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>este archivo de reto es de la versión %1, y este programa lee la versión 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>no es un archivo de reto: la primera línea tiene que ser %1</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 es un número entero de %2 a %3, no %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 aparece dos veces; la primera en la línea %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>un idioma se nombra con su código entre corchetes, como en %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>se escribe %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>un ajuste empieza al principio de su línea</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>el título está vacío</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>el límite de pasos</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>el límite para la mediana de pasos</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 no es un ajuste; usa title, task, goal, step-limit, median-steps, board o generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>un objetivo se escribe &apos;goal NOMBRE&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash o max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>el objetivo %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>la columna</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>la fila</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>el máximo de pasos</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 no es un objetivo; usa clean, halts, ends-at, facing, wall-ahead, no-crash o max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>un reto comprueba como mucho %1 tableros, y esta línea lo lleva a %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>un archivo de tablero se nombra por su sitio junto al reto, como en &apos;board room.board&apos; o &apos;board rooms/small.board&apos;; %1 no es un nombre así</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>el archivo de tablero %1 no se puede leer: en su línea %2, columna %3, %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>el archivo de tablero %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>el tablero dibujado desde aquí no tiene una línea &apos;end&apos; después de su dibujo</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>el tablero dibujado aquí</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 no tiene robot (&apos;robot none&apos;), así que cada programa chocaría en su primer paso; pon el robot en el tablero</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>los tableros creados se escriben &apos;generate COLUMNAS FILAS PAREDES seeds PRIMERA to ÚLTIMA&apos;, como en &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>el número de columnas</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>el número de filas</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>el número de paredes</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>una semilla</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>la última semilla es menor que la primera</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>el archivo pasa de 256 KiB</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>mediana de pasos %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>pasos hasta limpiar: media %1, mediana %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>ms simulados hasta limpiar: media %1, mediana %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>choques %1, errores %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>interrumpidos %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>la ejecución se interrumpió, así que %1 no se escribió</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>el archivo de tablero %1 lleva fuera de la carpeta del reto</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>el curso no tiene título; dale uno como &apos;title Primeros pasos&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>el curso no tiene lecciones; nombra una como &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>este archivo de curso es de la versión %1, y este programa lee la versión 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>no es un archivo de curso: la primera línea tiene que ser %1</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>un programa inicial tiene como mucho %1 líneas</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 pertenece al curso y va antes de su primera lección, en la línea %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 pertenece a una lección; nombra primero la lección encima, como en &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>las lecciones se abren una tras otra, escrito &apos;lessons in-turn&apos;, o todas a la vez, escrito &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>una lección se escribe &apos;lesson NOMBRE&apos;, como en &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>una lección se nombra por su archivo de reto junto al curso, como en &apos;lesson walk.challenge&apos; o &apos;lesson lessons/walk.challenge&apos;; %1 no es un nombre así</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>la lección %1 aparece dos veces; la primera está en la línea %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>un curso tiene como mucho %1 lecciones</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>el archivo de reto %1 no se puede leer: en su línea %2, columna %3, %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>una pista se escribe &apos;hint FALLOS TEXTO&apos;, las comprobaciones fallidas tras las que se abre y su texto, como en &apos;hint 2 Gira antes de avanzar.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>las comprobaciones fallidas antes de una pista</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>las pistas se abren en su orden, y la pista anterior a esta se abre tras %1 comprobaciones fallidas</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>una lección tiene como mucho %1 pistas</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 da una pista en otro idioma, y va debajo de la pista que traduce</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>la pista está vacía</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>el archivo de reto %1 lleva fuera de la carpeta del curso</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>el archivo de reto %1 no se puede abrir</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>el archivo de tablero %1 no se puede abrir</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>este progreso es del curso %1, no de %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>el archivo no nombra ningún curso; da su título como &apos;course Primeros pasos&apos;</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>el archivo no da ningún &apos;course-hash&apos; del texto del curso</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>la entrega no tiene nombre de alumno; dalo como &apos;name Ada&apos;</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>no es un archivo de progreso ni una entrega: la primera línea tiene que ser %1 o %2</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 va antes de la primera lección, en la línea %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>el título del curso está vacío</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>el hash del curso son dieciséis dígitos de 0 a 9 y de a a f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>el hash de la lección son dieciséis dígitos de 0 a 9 y de a a f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>un archivo de progreso no tiene nombre de alumno; solo una entrega lo da</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>una lección se nombra por su archivo de reto, como en &apos;lesson walk.challenge&apos;; %1 no es un nombre así</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>el archivo contiene como mucho %1 lecciones</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>el número de intentos</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>el número de intentos fallidos</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>el número de pistas abiertas</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>se escribe &apos;passed yes&apos; o &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>la lección %1 tiene más intentos fallidos que intentos</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>la lección %1 figura como superada, pero ninguno de sus intentos la superó</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>el archivo pasa de 2 MiB</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>un nombre son letras, cifras, espacios y signos de puntuación</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>un nombre tiene como mucho %1 caracteres</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>un archivo de progreso, no una entrega: no nombra a ningún alumno</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>una entrega para el curso %1, no para este</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>No se puede abrir la carpeta %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>superada</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>sin intentar</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>El progreso guardado de este curso no se puede leer (%1); se conserva como %2, y el curso empieza de nuevo</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>No hay ningún curso abierto: abre primero uno con «Abrir un curso…»</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>El curso no tiene esa lección</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>Esta lección se abre cuando se supera la lección anterior</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Hay una pista lista: pulsa «Pista» para leerla.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>Todavía no hay ninguna pista abierta: comprueba primero tu programa</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>Progreso exportado a %1.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>Entregado como %1: dale este archivo a tu profesor.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Pista %1: %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>Lección %1 de %2: %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>¡Superada! Siguiente: %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>¡Superada!</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>entregado para una versión anterior del curso: calificado con las lecciones de hoy, que pueden haber cambiado desde entonces</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>entregado para una versión anterior; la lección %1 ha cambiado desde entonces</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>entregado para una versión anterior; las lecciones %1 han cambiado desde entonces</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>sin calificar, porque el curso no tiene esa lección: %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1, así que no se toma lo que dice de la lección</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>una entrega más antigua de este alumno, %1, no se califica</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>tablero %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>semilla %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>tablero semilla %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>En %1, %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>En %1, %2 (línea %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>En %1, en el paso %2, %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>En %1, en el paso %2, %3 (línea %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>la línea %1 está vacía, así que las líneas que la siguen nunca se cargan</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>el salto va a la posición %1, que está vacía, así que el programa se detiene ahí</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>el salto va a la posición %1, que está vacía, así que el programa sigue en la siguiente posición ocupada</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>el robot nunca se mueve: Can solo mira adelante, CanGo mira y avanza</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>el robot avanzó antes de limpiar, así que la casilla donde empezó queda blanca</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>Rnd eligió avanzar y el robot chocó contra una pared: Rnd lanza una moneda, no mira adelante</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>el robot hizo un Go sin mirar antes y chocó contra una pared</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>la línea %1 se repite sin fin y el robot no avanza más</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>las líneas %1 a %2 se repiten sin fin y el robot no avanza más</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>el robot se detuvo en la primera pared que encontró, sin terminar su trabajo</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>el robot giró un número equivocado de veces, así que mira hacia el lado equivocado</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>el salto cae una línea fuera: con %1 en lugar de %2, el tablero se supera</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>el programa supera este tablero con otras tiradas: Rnd lanza una moneda, no va siempre por el mismo lado</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>Comprobación cancelada tras %1 de %n tablero: %2 superados hasta ahora.</numerusform>
            <numerusform>Comprobación cancelada tras %1 de %n tableros: %2 superados hasta ahora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>Superado: el programa superó el único tablero.</numerusform>
            <numerusform>Superado: el programa superó los %n tableros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>No superado: %1 de %n tablero superado.</numerusform>
            <numerusform>No superado: %1 de %n tableros superados.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>no hay ninguna línea %1</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>una línea vacía: &quot;Iniciar&quot; no lee más allá de aquí</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>esta línea no está escrita como un bloque escribe su instrucción, así que se queda tal como está escrita</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>&quot;Iniciar&quot; no lee más allá de la línea vacía %1, así que una línea insertada después nunca se cargaría</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>la posición 99 tendría que pasar más allá de la última posición, así que aquí no se puede insertar ninguna línea</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>intentada una vez</numerusform>
            <numerusform>intentada %n veces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>Progreso importado de %1: %2 de %n lección superada.</numerusform>
            <numerusform>Progreso importado de %1: %2 de %n lecciones superadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>La próxima pista se abre tras una comprobación fallida más.</numerusform>
            <numerusform>La próxima pista se abre tras %n comprobaciones fallidas más.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>las pistas que se abren por número van antes que las que se abren con un error</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>una pista sobre un error se escribe &apos;hint when CODE TEXT&apos;, el código del error y su texto, como en &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 no es el código de ningún error; usa uno de %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>la lección ya tiene una pista sobre %1</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>La comprobación encontró un error probable: hay una pista abierta sobre él.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>Pista sobre tu error: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>queda %n casilla alcanzable</numerusform>
            <numerusform>quedan %n casillas alcanzables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1; %n casilla limpia</numerusform>
            <numerusform>%1; %n casillas limpias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>Desde el paso %1 esta ejecución se repite en cada paso: nunca terminará</numerusform>
            <numerusform>Desde el paso %1 esta ejecución se repite cada %n pasos: nunca terminará</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>desde el paso %1 se repite en cada paso</numerusform>
            <numerusform>desde el paso %1 se repite cada %n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>cancelado tras %n tablero</numerusform>
            <numerusform>cancelado tras %n tableros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n tablero: %1% limpio (%2)</numerusform>
            <numerusform>%n tableros: %1% limpios (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 con %n pared</numerusform>
            <numerusform>%1 x %2 con %n paredes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>%1 se redujo de %2 a %3 en %n ejecución: %4 (%5)</numerusform>
            <numerusform>%1 se redujo de %2 a %3 en %n ejecuciones: %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>para verlo fallar: %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 no es un ajuste; usa title, lessons, lesson, starter, hint o predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>una lección pide una predicción con &apos;predict&apos; solo en su línea</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>Una predicción nombra una casilla del tablero</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>se detuvo en %1, %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>chocó en %1, %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>su programa falló con el robot en %1, %2</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>nunca se detiene, porque la ejecución se repite sin fin</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>seguía en marcha en el límite de pasos, en %1, %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>dijiste que el robot se detendría en %1, %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>Correcto: %1; %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>No es correcto: %1; %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>este archivo es de la versión %1, y este programa lee las versiones 1 y 2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 no es un ajuste; usa course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints o program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>el número de predicciones correctas</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>el número de predicciones equivocadas</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>se escribe &apos;last-run FIN COLUMNA FILA DIRECCIÓN&apos;, como en &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>se escribe &apos;last-prediction COLUMNA FILA DIRECCIÓN&apos;, como en &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>el final de una ejecución se escribe halted, crashed, failed, endless-loop o step-limit</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>una dirección se escribe north, east, south o west</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>se escribe &apos;mistake-hints CÓDIGO …&apos;, como mucho %1 códigos</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 no es el código de ningún error</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>el error %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>la lección %1 guarda una última predicción que sus cuentas no incluyen</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>la lección %1 da &apos;last-prediction&apos; y &apos;last-run&apos; juntos, o ninguno de los dos</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>Haz clic para poner o quitar un punto de parada (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>Abrir reto:</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>Desde un archivo…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>el tablero fallado</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>el tablero guardado</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>Otra pestaña ha guardado su trabajo encima del de esta. Esta pestaña conserva su propio texto y su tablero, y los vuelve a guardar cuando cambian.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>El comprobador no encuentra nada en el texto.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>Este navegador no guarda ningún trabajo para esta página: guarda el programa y el tablero como archivos.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>El enlace a este programa y tablero está copiado (%1 caracteres).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>El enlace a este programa y tablero: %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>el tablero del enlace</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>Este enlace está dañado: no contiene ningún programa ni tablero que se pueda leer. No se ha cambiado nada</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>Las teclas de la página</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>El almacenamiento del navegador para esta página está lleno, así que los últimos cambios no se guardan al cerrar la página: guarda el programa y el tablero como archivos.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>Acerca de Simulación de robot</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>Tocar una línea entre dos casillas pone o quita una pared; tocar una casilla coloca allí el robot, y tocar el robot lo gira.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>Tableros comprobados</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>O sigue un curso:</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>Un curso desde un archivo…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>El almacenamiento del navegador para esta página está lleno, así que el progreso del curso no se guarda: expórtalo como archivo.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>Entregas calificadas: el informe es %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>Simulación de robot
Mantén el dedo pulsado sobre la página para ver más: su menú hace lo que hacen las teclas de un teclado.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>Comprobación cancelada después de %1 de %n tablero.</numerusform>
            <numerusform>Comprobación cancelada después de %1 de %n tableros.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>Para el docente:</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>Califica las entregas de tu clase: elige el curso y luego las entregas; el informe se descarga.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n aviso: Mayús+F7 lo muestra.</numerusform>
            <numerusform>%n avisos: Mayús+F7 los muestra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>El comprobador encuentra %n cosa en el texto:</numerusform>
            <numerusform>El comprobador encuentra %n cosas en el texto:</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>Calificando las entregas…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>Cargando los bloques…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>No se pudieron cargar los bloques. La primera vez necesitan la red.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>Hacia dónde mirará</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>Mirando al norte</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>Mirando al este</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>Mirando al sur</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>Mirando al oeste</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>«Predecir y luego ejecutar» está activado.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>«Predecir y luego ejecutar» está desactivado.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>Elegido: %1. Ahora elige la casilla donde el robot se detendrá o chocará.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>Pulsa «Iniciar» para ver qué pasa.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>Elige la casilla donde crees que el robot se detendrá o chocará, y hacia dónde mirará.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>Con el teclado en el tablero: las flechas mueven, Espacio elige la casilla y la gira, Mayús y una flecha eligen la dirección.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>Primero di qué hará el robot.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>Instrucciones con condición</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>Los bloques se quedan en su sitio: para mover una línea, bórrala y añádela donde va.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 detiene el programa</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>Toca el bloque al que se salta</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>Este salto llevaba a la posición %1, que se ha borrado: elige de nuevo su destino.</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Loads the program text and runs it from slot 00</source>
        <translation>Carga el texto del programa y lo ejecuta desde la posición 00</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>Detiene la ejecución y vuelve a poner blancas todas las casillas</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>Acorta en 10 ms la pausa tras cada paso o giro</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>Alarga en 10 ms la pausa tras cada paso o giro</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>Carga el programa incluido prog1.txt</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>Carga el programa incluido prog2.txt</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>Carga el programa incluido prog3.txt</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>Carga el archivo de programa que elijas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>Columnas del próximo tablero</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>Filas del próximo tablero</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>Paredes como mucho</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>Trozos de pared en el próximo tablero</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>Nuevo tablero</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>Crea un tablero nuevo del tamaño elegido</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>El programa, una instrucción por línea; después se ejecuta la línea %1, posición %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>El programa, una instrucción por línea</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Abrir tablero</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>Archivos de programa (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>Archivos de reto (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>Abrir reto</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>comprobar el programa con él</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>No hay ningún reto abierto: abre uno con &quot;Abrir reto…&quot; primero, y después podrás %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>Hay una comprobación en marcha: espera su resultado o cancélala</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>Se está evaluando una clase: espera su informe o cancela</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>Evaluar una clase</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>Evaluar una carpeta</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>La carpeta %1 no tiene archivos de programa (*.txt) que evaluar</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Guardar el informe de la clase</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>Evaluación cancelada: no se escribió ningún informe.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>No se pudo escribir el informe.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>Tablero %1 (dibujado en el reto)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>%1 tableros de %2 x %3 con %4 paredes (semillas %5 a %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>Tableros del reto</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Comprobar programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>Evaluar una clase…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>Evaluar una carpeta…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>Tableros no superados</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>Tableros (elige uno para abrirlo):</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>Tableros no superados (elige uno para abrirlo con el programa que falló):</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>Nada encontrado: cada línea hace lo que dice.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>Comprobar texto</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>Hallazgos en el texto del programa</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>Archivos de tablero (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animaciones GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Guardar tablero</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Guardar animación</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>Guía de instrucciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Poner o quitar punto de parada</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>Decir el estado del robot</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>Detalles de la ejecución</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>Abrir tablero…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>Guardar tablero…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>Guardar programa…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Guardar animación…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>Abrir reto…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>Mostrar casillas aisladas</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>Línea de tiempo de los pasos</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>Paso que mostrar</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>Línea de tiempo:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>Cargar archivo...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>Paredes máx.:</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>Archivos de curso (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>Entregas (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>Archivos de progreso (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Abrir un curso</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>El progreso guardado de este curso no se puede leer (%1); se conserva como %2, y el curso empieza de nuevo</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>El progreso guardado de este curso no se puede leer (%1), y no se puede apartar (%2): se queda como está en %3, el curso empieza de nuevo, y su progreso no se guarda encima de ese archivo</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>El progreso guardado en %1 no se puede leer ni apartar (%2), así que no se guarda nada encima</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>ya hay demasiados archivos apartados</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>No se puede crear la carpeta %1 para el progreso del curso</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exportar el progreso</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importar un progreso</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>Lecciones (elige una para abrirla):</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>Lecciones del curso</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>Lección siguiente</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Entregar…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>Escribir el progreso con tu nombre, para el profesor</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>Exportar el progreso…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importar un progreso…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>Elige una lección para empezar.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>Abrir un curso…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>Calificar entregas</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>Guardar el informe del curso</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>Calificar entregas…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>Simulación de robot</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Hay una pista lista: pulsa «Pista» para leerla.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>Salir de la lección: vuelve el texto de antes</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>Evaluar con el reto</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>Evaluar con el curso</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>Evalúa el trabajo de tu clase: cada evaluación pide primero el reto o el curso, luego el trabajo y luego dónde va el informe.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>Evaluar archivos de programa con un reto y abrir el informe de la clase</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>Evaluar cada archivo de programa (*.txt) de una carpeta con un reto y abrir el informe</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>Evaluar las entregas de los alumnos de un curso y abrir el informe del curso</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>Docente…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>Tu propio tablero</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>en el tablero</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n hallazgo. Elígelo para ir a su lugar en el texto.</numerusform>
            <numerusform>%n hallazgos. Elige uno para ir a su lugar en el texto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>Comprobando: %1 de %n tablero</numerusform>
            <numerusform>Comprobando: %1 de %n tableros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>Evaluando la clase: %1 de %n tablero</numerusform>
            <numerusform>Evaluando la clase: %1 de %n tableros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>Calificando las entregas: %1 de %n tablero</numerusform>
            <numerusform>Calificando las entregas: %1 de %n tableros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>%n programa evaluado, %1 superado: el informe es %2.</numerusform>
            <numerusform>%n programas evaluados, %1 superados: el informe es %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>Entregas calificadas: %1 de %n superó todas las lecciones; el informe es %2.</numerusform>
            <numerusform>Entregas calificadas: %1 de %n superaron todas las lecciones; el informe es %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>Tu predicción: el robot termina en %1, %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>Predice primero: haz clic en la casilla donde crees que el robot se detendrá o chocará, y vuelve a hacer clic en ella para girarlo hacia donde mirará (en el tablero con el teclado: Espacio, o Mayús y una flecha). Después pulsa «Iniciar».</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>La ejecución está en marcha: predice de nuevo cuando termine, o después de «Borrar».</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>Predecir y luego ejecutar</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>Evaluar con este</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>Elegir otro…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>¿Evaluar con el reto abierto en la ventana, «%1»?</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>¿Evaluar con el curso abierto en la ventana, «%1»?</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>«Predecir y luego ejecutar» está desactivado: los clics y las teclas en el tablero vuelven a editarlo.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>Acertadas en esta lección: %1 de %n predicción.</numerusform>
            <numerusform>Acertadas en esta lección: %1 de %n predicciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>Esta lección pide tu predicción antes de cada ejecución.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1; tu predicción, %2</translation>
    </message>
</context>
</TS>
