<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 Mediana de passos: %2, contra o limite do desafio de %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>bateu no passo %1</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>um erro no passo %1: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>um ciclo sem fim, %1: %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>um ciclo sem fim, por isso nunca para: %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>ainda a correr no limite de %1 passos; tem de parar</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>parou, %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 no limite de %2 passos</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>parou na casa %1, não em %2, onde começou</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>parou na casa %1, não em %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>parou virado para %1, não para %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>parou com o caminho livre à frente, não junto a uma parede</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>levou %1; no máximo %2 são permitidos</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>todos os tabuleiros aprovados, mas com uma mediana de %1 passos, acima do limite de %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Posição %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1: %2 precisa de dois destinos de salto, escritos como %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1: o destino de salto %2 não é uma posição; usa 00 a 99, ou -1 para parar</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>esta linha não tem &apos;)&apos; de fecho, e o seu último carácter é tomado por ele: quando a execução chega a esta linha, para com o erro &quot;%1&quot;</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>quando a execução chega a esta linha, para com o erro &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 não é uma instrução, por isso esta linha não faz nada; querias dizer %2?</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 não é uma instrução, por isso esta linha não faz nada</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 não leva destinos, por isso %2 é ignorado</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>esta linha não tem &apos;)&apos; de fecho, e o seu último carácter é tomado por ele, por isso o segundo destino %1 lê-se como %2; escreve %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>o destino %1 lê-se como %2, mas um espaço depois de um número para a execução; escreve-o sem espaços</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>o destino %1 lê-se como o número %2; escreve-o como número de posição, por exemplo %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>a posição %1 é preenchida outra vez aqui, por isso a linha %2 é substituída e nunca corre</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>&quot;Iniciar&quot; não lê além da linha vazia %1, por isso esta linha e todas as seguintes nunca são carregadas</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>a posição %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>as posições %1 a %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>as posições %1 e %2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>a posição %1 está vazia e nenhuma posição depois dela está preenchida, por isso este salto termina a execução</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>a posição %1 está vazia, por isso este salto continua na posição %2 (linha %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>nenhum caminho desde a posição 00 chega à posição %1, por isso esta linha nunca corre</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 só leva de volta a si mesma, nenhum teste sai dali e nenhum Go pode bater: quando a execução chega aqui, continua para sempre</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 só levam umas às outras, nenhum teste sai dali e nenhum Go pode bater: quando a execução chega aqui, continua para sempre</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>O número de posição %1 na linha &apos;%2&apos; não está entre 00 e 99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>A correr</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>Em pausa na posição %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>O programa parou</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim do jogo!</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>Parado por um erro na posição %1</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>Parado por um erro</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>Passo %1: nenhuma instrução na posição %2, segue para a posição %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>Passo %1, posição %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>Passo %1, posição %2: %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>Passo %1, posição %2, %3: %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>De volta ao passo %1: %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1; a posição %2 corre a seguir</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>Sem tabuleiro</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 por %2 casas; %3</translation>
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
        <translation>parado à espera</translation>
    </message>
    <message>
        <source>running</source>
        <translation>a correr</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>em pausa</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>parou</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>bateu</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>com erro</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>Pausa entre passos</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>Casas limpas</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Alcançáveis</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>Isoladas</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>Casas do tabuleiro</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Último teste</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can: o caminho à frente está livre, por isso a seguir %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can: o caminho à frente está bloqueado, por isso a seguir %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo: o caminho à frente estava livre, por isso avançou; a seguir %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo: o caminho à frente está bloqueado, por isso a seguir %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been: esta casa está marcada, por isso a seguir %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been: esta casa não está marcada, por isso a seguir %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done: todas as casas estão marcadas, por isso a seguir %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done: nem todas as casas estão marcadas, por isso a seguir %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd: escolheu %1</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1: sim, por isso a seguir %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1: não, por isso a seguir %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>Não há posição %1 para correr</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Não é possível escrever o ficheiro %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o ficheiro %1</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>O texto é demasiado longo para a caixa de texto</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>Um tabuleiro precisa de pelo menos 2 colunas e 2 linhas</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>Virar o robô</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>Colocar o robô</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>Este tabuleiro não pode existir: as paredes ou o tamanho não encaixam</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>virado para %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
        <translation>sul</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>o robô está em %1, %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>o robô bateu em %1, %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>nenhum robô no tabuleiro</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1; sem paredes</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1; uma parede a %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1; paredes a %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1; o robô, %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1; o robô bateu aqui, %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1; limpa</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1; por limpar</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>a borda fica a %1 de %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>parede a %1 de %2 acrescentada</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>parede a %1 de %2 retirada</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>robô em %1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Português</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>não é possível reduzir %1: corrido sozinho como ficheiro de tabuleiro, o programa passa (os seus sorteios caem de outro modo)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>nada a reduzir: o programa não falha em nenhum tabuleiro</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>não é possível escrever a saída: %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>um carácter estranho</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>este ficheiro de tabuleiro é da versão %1, e este programa lê a versão 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>não é um ficheiro de tabuleiro: a primeira linha tem de ser %1</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>o ficheiro acaba antes do tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>o tamanho escreve-se &apos;size COLUNAS LINHAS&apos;, como em &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>um tabuleiro tem de 2 a 30 colunas, não %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>um tabuleiro tem de 2 a 30 linhas, não %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>o ficheiro acaba antes do lugar do robô</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>o robô escreve-se &apos;robot COLUNA LINHA DIREÇÃO&apos;, como em &apos;robot 3 4 east&apos;, ou &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>a coluna %1 do robô está fora do tabuleiro; usa de 0 a %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>a linha %1 do robô está fora do tabuleiro; usa de 0 a %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 não é uma direção; usa north, east, south ou west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>o ficheiro acaba antes do desenho do tabuleiro</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>o desenho acaba cedo demais: um tabuleiro de %1 linhas desenha-se em %2 linhas, e foram encontradas %3</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>a linha acaba cedo demais: um tabuleiro de %1 colunas desenha-se com %2 caracteres de largura</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>caracteres a mais depois do desenho</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>esperava-se &apos;+&apos; num canto da grelha</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>a borda tem de estar fechada: esperava-se &apos;---&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>uma parede escreve-se &apos;---&apos; e nenhuma parede &apos;   &apos;, não %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>a borda tem de estar fechada: esperava-se &apos;|&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>uma parede escreve-se &apos;|&apos; e nenhuma parede &apos; &apos;, não %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>uma casa escreve-se &apos;   &apos;, ou &apos; * &apos; quando está limpa, não %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>texto a mais depois do desenho</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>o ficheiro passa de 64 KiB, mais do que qualquer tabuleiro precisa</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>o desafio não tem título; dá-lhe um como &apos;title Limpa um corredor&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>o desafio não tem objetivo; dá-lhe um como &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>o desafio não tem tabuleiros; nomeia um como &apos;board room.board&apos; ou cria alguns como &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>a marca para a mediana dos passos está acima do limite de passos de %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>a casa %1 %2 está fora do tabuleiro da linha %3, que tem %4 colunas e %5 linhas</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>este ficheiro de desafio é da versão %1, e este programa lê a versão 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>não é um ficheiro de desafio: a primeira linha tem de ser %1</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 é um número inteiro de %2 a %3, não %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 aparece duas vezes; a primeira é na linha %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>uma língua nomeia-se pelo seu código entre parênteses retos, como em %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>escreve-se %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>uma definição começa no início da sua linha</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>o título está vazio</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>o limite de passos</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>a marca para a mediana dos passos</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 não é uma definição; usa title, task, goal, step-limit, median-steps, board ou generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>um objetivo escreve-se &apos;goal NOME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash ou max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>o objetivo %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>a coluna</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>a linha</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>o máximo de passos</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 não é um objetivo; usa clean, halts, ends-at, facing, wall-ahead, no-crash ou max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>um desafio verifica no máximo %1 tabuleiros, e esta linha leva-o a %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>um ficheiro de tabuleiro nomeia-se pelo seu lugar ao lado do desafio, como em &apos;board room.board&apos; ou &apos;board rooms/small.board&apos;; %1 não é um nome assim</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>o ficheiro de tabuleiro %1 não pode ser lido: na sua linha %2, coluna %3, %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>o ficheiro de tabuleiro %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>o tabuleiro desenhado a partir daqui não tem uma linha &apos;end&apos; depois do desenho</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>o tabuleiro desenhado aqui</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 não tem robô (&apos;robot none&apos;), por isso cada programa bateria no seu primeiro passo; põe o robô no tabuleiro</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>os tabuleiros criados escrevem-se &apos;generate COLUNAS LINHAS PAREDES seeds PRIMEIRA to ÚLTIMA&apos;, como em &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>o número de colunas</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>o número de linhas</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>o número de paredes</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>uma semente</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>a última semente é menor do que a primeira</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>o ficheiro passa de 256 KiB</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>mediana dos passos %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>passos até limpar: média %1, mediana %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>ms simulados até limpar: média %1, mediana %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>bateram %1, erros %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>interrompidos %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>a execução foi interrompida, por isso %1 não foi escrito</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>o ficheiro de tabuleiro %1 leva para fora da pasta do desafio</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>o curso não tem título; dá-lhe um como &apos;title Primeiros passos&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>o curso não tem lições; indica uma como &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>este ficheiro de curso é da versão %1, e este programa lê a versão 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>não é um ficheiro de curso: a primeira linha tem de ser %1</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>um programa inicial tem no máximo %1 linhas</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 pertence ao curso e vem antes da sua primeira lição, na linha %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 pertence a uma lição; indica primeiro a lição acima, como em &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>as lições abrem-se uma após outra, escrito &apos;lessons in-turn&apos;, ou todas de uma vez, escrito &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>uma lição escreve-se &apos;lesson NOME&apos;, como em &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>uma lição indica-se pelo seu ficheiro de desafio junto ao curso, como em &apos;lesson walk.challenge&apos; ou &apos;lesson lessons/walk.challenge&apos;; %1 não é um nome assim</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>a lição %1 aparece duas vezes; a primeira está na linha %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>um curso tem no máximo %1 lições</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>o ficheiro de desafio %1 não pode ser lido: na sua linha %2, coluna %3, %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>uma dica escreve-se &apos;hint FALHAS TEXTO&apos;, as verificações falhadas após as quais se abre e o seu texto, como em &apos;hint 2 Roda antes de avançar.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>as verificações falhadas antes de uma dica</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>as dicas abrem-se pela sua ordem, e a dica antes desta abre-se após %1 verificações falhadas</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>uma lição tem no máximo %1 dicas</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 dá uma dica noutra língua, e fica por baixo da dica que traduz</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>a dica está vazia</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>o ficheiro de desafio %1 leva para fora da pasta do curso</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>o ficheiro de desafio %1 não pode ser aberto</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>o ficheiro de tabuleiro %1 não pode ser aberto</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>este progresso é do curso %1, não de %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>o ficheiro não indica nenhum curso; dá o seu título como &apos;course Primeiros passos&apos;</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>o ficheiro não dá nenhum &apos;course-hash&apos; do texto do curso</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>a entrega não tem nome do aluno; dá-o como &apos;name Ada&apos;</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>não é um ficheiro de progresso nem uma entrega: a primeira linha tem de ser %1 ou %2</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 vem antes da primeira lição, na linha %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>o título do curso está vazio</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>o hash do curso são dezasseis dígitos de 0 a 9 e de a a f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>o hash da lição são dezasseis dígitos de 0 a 9 e de a a f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>um ficheiro de progresso não tem nome do aluno; só uma entrega o dá</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>uma lição indica-se pelo seu ficheiro de desafio, como em &apos;lesson walk.challenge&apos;; %1 não é um nome assim</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>o ficheiro contém no máximo %1 lições</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>o número de tentativas</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>o número de tentativas falhadas</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>o número de dicas abertas</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>escreve-se &apos;passed yes&apos; ou &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>a lição %1 tem mais tentativas falhadas do que tentativas</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>a lição %1 consta como passada, mas nenhuma das suas tentativas passou</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>o ficheiro passa dos 2 MiB</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>um nome são letras, algarismos, espaços e pontuação</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>um nome tem no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>um ficheiro de progresso, não uma entrega: não indica nenhum aluno</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>uma entrega para o curso %1, não para este</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Não é possível abrir a pasta %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>passada</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>por tentar</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>O progresso guardado deste curso não pode ser lido (%1); fica guardado como %2, e o curso recomeça do início</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>Nenhum curso está aberto: abre primeiro um com «Abrir um curso…»</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>O curso não tem essa lição</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>Esta lição abre quando passares a lição anterior</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Há uma dica pronta: carrega em «Dica» para a leres.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>Ainda não há nenhuma dica aberta: verifica primeiro o teu programa</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>Progresso exportado para %1.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>Entregue como %1: dá este ficheiro ao teu professor.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Dica %1: %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>Lição %1 de %2: %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>Passaste! A seguir: %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>Passaste!</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>entregue para uma versão anterior do curso: avaliado com as lições de hoje, que podem ter mudado desde então</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>entregue para uma versão anterior; a lição %1 mudou desde então</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>entregue para uma versão anterior; as lições %1 mudaram desde então</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>não avaliado, pois o curso não tem essa lição: %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1, por isso o que diz da lição não é aceite</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>uma entrega mais antiga deste aluno, %1, não é avaliada</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>tabuleiro %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>semente %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>tabuleiro semente %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>No %1, %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>No %1, %2 (linha %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>No %1, no passo %2, %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>No %1, no passo %2, %3 (linha %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>a linha %1 está vazia, por isso as linhas seguintes nunca são carregadas</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>o salto vai para a posição %1, que está vazia, por isso o programa para aí</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>o salto vai para a posição %1, que está vazia, por isso o programa continua na posição preenchida seguinte</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>o robô nunca se move: Can só olha em frente, CanGo olha e avança</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>o robô avançou antes de limpar, por isso a casa onde começou fica branca</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>Rnd escolheu avançar e o robô bateu numa parede: Rnd lança uma moeda, não olha em frente</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>o robô fez um Go sem olhar antes e bateu numa parede</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>a linha %1 repete-se sem fim e o robô não avança mais</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>as linhas %1 a %2 repetem-se sem fim e o robô não avança mais</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>o robô parou na primeira parede que encontrou, sem acabar o trabalho</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>o robô virou um número errado de vezes, por isso está virado para o lado errado</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>o salto cai uma linha ao lado: com %1 em vez de %2, o tabuleiro passa</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>o programa passa este tabuleiro com outros lançamentos: Rnd lança uma moeda, não vai sempre pelo mesmo lado</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>Verificação cancelada após %1 de %n tabuleiro: %2 aprovados até agora.</numerusform>
            <numerusform>Verificação cancelada após %1 de %n tabuleiros: %2 aprovados até agora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>Aprovado: o programa passou no único tabuleiro.</numerusform>
            <numerusform>Aprovado: o programa passou nos %n tabuleiros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>Não aprovado: %1 de %n tabuleiro aprovado.</numerusform>
            <numerusform>Não aprovado: %1 de %n tabuleiros aprovados.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>não existe a linha %1</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>uma linha vazia: &quot;Iniciar&quot; não lê além daqui</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>esta linha não está escrita como um bloco escreve a sua instrução, por isso fica tal como está escrita</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>&quot;Iniciar&quot; não lê além da linha vazia %1, por isso uma linha inserida depois dela nunca seria carregada</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>a posição 99 teria de passar para além da última posição, por isso não se pode inserir nenhuma linha aqui</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>tentada uma vez</numerusform>
            <numerusform>tentada %n vezes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>Progresso importado de %1: %2 de %n lição passada.</numerusform>
            <numerusform>Progresso importado de %1: %2 de %n lições passadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>A próxima dica abre depois de mais uma verificação falhada.</numerusform>
            <numerusform>A próxima dica abre depois de mais %n verificações falhadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>as dicas que abrem por contagem vêm antes das que abrem com um erro</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>uma dica sobre um erro escreve-se &apos;hint when CODE TEXT&apos;, o código do erro e o seu texto, como em &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 não é o código de nenhum erro; usa um de %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>a lição já tem uma dica sobre %1</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>A verificação encontrou um erro provável: está aberta uma dica sobre ele.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>Dica sobre o teu erro: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>falta %n casa alcançável</numerusform>
            <numerusform>faltam %n casas alcançáveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1; %n casa limpa</numerusform>
            <numerusform>%1; %n casas limpas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>Desde o passo %1 esta execução repete-se a cada passo: nunca vai terminar</numerusform>
            <numerusform>Desde o passo %1 esta execução repete-se a cada %n passos: nunca vai terminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>desde o passo %1 repete-se a cada passo</numerusform>
            <numerusform>desde o passo %1 repete-se a cada %n passos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>cancelado após %n tabuleiro</numerusform>
            <numerusform>cancelado após %n tabuleiros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n tabuleiro: %1% limpo (%2)</numerusform>
            <numerusform>%n tabuleiros: %1% limpos (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 com %n parede</numerusform>
            <numerusform>%1 x %2 com %n paredes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>redução de %1 de %2 para %3 em %n execução: %4 (%5)</numerusform>
            <numerusform>redução de %1 de %2 para %3 em %n execuções: %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>para o ver falhar: %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 não é uma definição; usa title, lessons, lesson, starter, hint ou predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>uma lição pede uma previsão com &apos;predict&apos; sozinho na sua linha</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>Uma previsão indica uma casa do tabuleiro</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>parou em %1, %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>bateu em %1, %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>o seu programa falhou com o robô em %1, %2</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>nunca para, porque a execução se repete sem fim</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>ainda estava a andar no limite de passos, em %1, %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>disseste que o robô pararia em %1, %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>Certo: %1; %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>Não está certo: %1; %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>este ficheiro é da versão %1, e este programa lê as versões 1 e 2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 não é uma definição; usa course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints ou program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>o número de previsões certas</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>o número de previsões erradas</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>escreve-se &apos;last-run FIM COLUNA LINHA DIREÇÃO&apos;, como em &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>escreve-se &apos;last-prediction COLUNA LINHA DIREÇÃO&apos;, como em &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>o fim de uma execução escreve-se halted, crashed, failed, endless-loop ou step-limit</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>uma direção escreve-se north, east, south ou west</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>escreve-se &apos;mistake-hints CÓDIGO …&apos;, no máximo %1 códigos</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 não é o código de nenhum erro</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>o erro %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>a lição %1 guarda uma última previsão que as suas contagens deixam de fora</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>a lição %1 dá &apos;last-prediction&apos; e &apos;last-run&apos; juntos, ou nenhum dos dois</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>Clica para pôr ou tirar um ponto de paragem (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>Abrir desafio:</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>De um ficheiro…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar ligação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>o tabuleiro falhado</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>o tabuleiro guardado</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>Outro separador guardou o seu trabalho por cima do deste. Este separador fica com o seu próprio texto e tabuleiro, e guarda-os de novo quando mudarem.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>O verificador não encontra nada no texto.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>Este navegador não guarda nenhum trabalho para esta página: guarda o programa e o tabuleiro em ficheiros.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>A ligação para este programa e tabuleiro foi copiada (%1 caracteres).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>A ligação para este programa e tabuleiro: %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>o tabuleiro da ligação</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>Esta ligação está danificada: não tem nenhum programa nem tabuleiro que se possa ler. Nada foi mudado</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>As teclas da página</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>O armazenamento do navegador para esta página está cheio, por isso as últimas alterações não são guardadas quando a página fecha: guarda o programa e o tabuleiro em ficheiros.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Execução</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>Sobre Simulação de robô</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>Tocar numa linha entre duas casas põe ou tira uma parede; tocar numa casa coloca lá o robô, e tocar no robô vira-o.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>Tabuleiros verificados</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>Ou segue um curso:</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>Um curso a partir de um ficheiro…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>O armazenamento do navegador para esta página está cheio, por isso o progresso do curso não é guardado: exporta-o como ficheiro.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>Entregas avaliadas: o relatório é %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semente:</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>Simulação de robô
Mantém o dedo premido na página para mais: o seu menu faz o que as teclas fazem num teclado.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Curso</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>Verificação cancelada depois de %1 de %n tabuleiro.</numerusform>
            <numerusform>Verificação cancelada depois de %1 de %n tabuleiros.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>Para o professor:</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>Avalia as entregas da tua turma: escolhe o curso e depois as entregas; o relatório é descarregado.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n aviso: Shift+F7 mostra-o.</numerusform>
            <numerusform>%n avisos: Shift+F7 mostra-os.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>O verificador encontra %n coisa no texto:</numerusform>
            <numerusform>O verificador encontra %n coisas no texto:</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>A avaliar as entregas…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>A carregar os blocos…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>Não foi possível carregar os blocos. Da primeira vez precisam da rede.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>Para onde estará virado</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>Virado para norte</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>Virado para este</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>Virado para sul</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>Virado para oeste</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>«Prever e depois executar» está ligado.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>«Prever e depois executar» está desligado.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>Escolhido: %1. Agora escolhe a casa onde o robô vai parar ou bater.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>Carrega em «Iniciar» para ver o que acontece.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>Escolhe a casa onde achas que o robô vai parar ou bater, e para onde estará virado.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>Com o teclado no tabuleiro: as setas movem, Espaço escolhe a casa e roda-a, Shift e uma seta escolhem a direção.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>Primeiro diz o que o robô vai fazer.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>Instruções com condição</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>Os blocos ficam no seu lugar: para mover uma linha, apaga-a e adiciona-a onde deve ficar.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 para o programa</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>Toca no bloco para onde saltar</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>Este salto levava à posição %1, que foi apagada: escolhe de novo o seu destino.</translation>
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
        <translation>Carrega o texto do programa e corre-o desde a posição 00</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>Para a execução e volta a pôr todas as casas brancas</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>Encurta em 10 ms a pausa depois de cada passo ou viragem</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>Alonga em 10 ms a pausa depois de cada passo ou viragem</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>Carrega o programa incluído prog1.txt</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>Carrega o programa incluído prog2.txt</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>Carrega o programa incluído prog3.txt</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>Carregar ficheiro</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>Carrega um ficheiro de programa à tua escolha</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>Colunas do próximo tabuleiro</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>Linhas do próximo tabuleiro</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>Paredes no máximo</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>Pedaços de parede no próximo tabuleiro</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>Novo tabuleiro</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>Cria um tabuleiro novo do tamanho escolhido</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>O programa, uma instrução por linha; a seguir corre a linha %1, posição %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>O programa, uma instrução por linha</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Abrir tabuleiro</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>Ficheiros de programa (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>Ficheiros de desafio (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>Abrir desafio</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>verificar o programa com ele</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>Nenhum desafio está aberto: abre primeiro um com &quot;Abrir desafio…&quot;, e depois podes %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>Há uma verificação em curso: espera pelo resultado ou cancela-a</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>Uma turma está a ser avaliada: espera pelo relatório ou cancela</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>Avaliar uma turma</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>Avaliar uma pasta</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>A pasta %1 não tem ficheiros de programa (*.txt) para avaliar</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Guardar o relatório da turma</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>Avaliação cancelada: nenhum relatório foi escrito.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Não foi possível escrever o relatório.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>Tabuleiro %1 (desenhado no desafio)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>%1 tabuleiros de %2 x %3 com %4 paredes (sementes %5 a %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>Tabuleiros do desafio</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Verificar programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>Avaliar uma turma…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>Avaliar uma pasta…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>Tabuleiros reprovados</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>Tabuleiros (escolhe um para o abrir):</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>Tabuleiros reprovados (escolhe um para o abrir com o programa que falhou):</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>Nada encontrado: cada linha faz o que diz.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>Verificar texto</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>Achados no texto do programa</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>Ficheiros de tabuleiro (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animações GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Guardar tabuleiro</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Guardar animação</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>Guia das instruções</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Passo atrás</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Pôr ou tirar ponto de paragem</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>Dizer o estado do robô</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>Detalhes da execução</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>Abrir tabuleiro…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>Guardar tabuleiro…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>Guardar programa…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagem…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Guardar animação…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>Abrir desafio…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>Mostrar casas isoladas</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>Linha do tempo dos passos</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>Passo a mostrar</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>Linha do tempo:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>Carregar ficheiro...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>Paredes máx.:</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>Ficheiros de curso (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>Entregas (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>Ficheiros de progresso (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Abrir um curso</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>O progresso guardado deste curso não pode ser lido (%1); fica guardado como %2, e o curso recomeça do início</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>O progresso guardado deste curso não pode ser lido (%1), e não pode ser posto de parte (%2): fica como está em %3, o curso recomeça do início, e o seu progresso não é guardado por cima desse ficheiro</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>O progresso guardado em %1 não pode ser lido nem posto de parte (%2), por isso nada é guardado por cima</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>já há demasiados ficheiros postos de parte</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>Não é possível criar a pasta %1 para o progresso do curso</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>O teu nome:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exportar o progresso</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importar um progresso</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>Lições (escolhe uma para a abrir):</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>Lições do curso</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>Lição seguinte</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Entregar…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>Escrever o progresso com o teu nome, para o professor</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>Exportar o progresso…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Importar um progresso…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>Escolhe uma lição para começar.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>Abrir um curso…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>Avaliar entregas</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>Guardar o relatório do curso</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>Avaliar entregas…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>Simulação de robô</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Há uma dica pronta: carrega em «Dica» para a leres.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>Sair da lição: o texto de antes volta</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>Avaliar com o desafio</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>Avaliar com o curso</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Professor</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>Avalie o trabalho da sua turma: cada avaliação pede primeiro o desafio ou o curso, depois o trabalho, depois onde fica o relatório.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>Avaliar ficheiros de programa com um desafio e abrir o relatório da turma</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>Avaliar cada ficheiro de programa (*.txt) de uma pasta com um desafio e abrir o relatório</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>Avaliar as entregas dos alunos de um curso e abrir o relatório do curso</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>Professor…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>O teu próprio tabuleiro</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>no tabuleiro</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n achado. Escolhe-o para ir ao seu lugar no texto.</numerusform>
            <numerusform>%n achados. Escolhe um para ir ao seu lugar no texto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>A verificar: %1 de %n tabuleiro</numerusform>
            <numerusform>A verificar: %1 de %n tabuleiros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>A avaliar a turma: %1 de %n tabuleiro</numerusform>
            <numerusform>A avaliar a turma: %1 de %n tabuleiros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>A avaliar as entregas: %1 de %n tabuleiro</numerusform>
            <numerusform>A avaliar as entregas: %1 de %n tabuleiros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>%n programa avaliado, %1 aprovado: o relatório é %2.</numerusform>
            <numerusform>%n programas avaliados, %1 aprovados: o relatório é %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>Entregas avaliadas: %1 de %n passou todas as lições; o relatório é %2.</numerusform>
            <numerusform>Entregas avaliadas: %1 de %n passaram todas as lições; o relatório é %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>A tua previsão: o robô termina em %1, %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>Prevê primeiro: clica na casa onde achas que o robô vai parar ou chocar, e clica outra vez nela para o virar para onde vai ficar virado (no tabuleiro com as teclas: Espaço, ou Shift e uma seta). Depois carrega em «Iniciar».</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>A execução está em curso: prevê outra vez quando terminar, ou depois de «Limpar».</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>Prever e depois executar</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>Avaliar com este</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>Escolher outro…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>Avaliar com o desafio aberto na janela, «%1»?</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>Avaliar com o curso aberto na janela, «%1»?</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>«Prever e depois executar» está desligado: os cliques e as teclas no tabuleiro voltam a editá-lo.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>Certas nesta lição: %1 de %n previsão.</numerusform>
            <numerusform>Certas nesta lição: %1 de %n previsões.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>Esta lição pede a tua previsão antes de cada execução.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1; a tua previsão, %2</translation>
    </message>
</context>
</TS>
