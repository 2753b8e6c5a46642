<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 Медіана кроків: %2, межа завдання — %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>розбився на кроці %1</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>помилка на кроці %1: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>скасовано</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>нескінченний цикл, %1: %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>нескінченний цикл, тож він ніколи не зупиняється: %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>досі працює на межі кроків (%1); він має зупинитися</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>зупинився, %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 на межі кроків (%2)</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>зупинився на клітинці %1, а не на %2, де почав</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>зупинився на клітинці %1, а не на %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>зупинився обличчям на %1, а не на %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>зупинився з вільним шляхом попереду, а не біля стіни</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>знадобилося %1; дозволено щонайбільше %2</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>кожне поле пройдено, але медіана кроків %1, вище межі %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Місце %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1: %2 потребує двох цілей переходу, записаних як %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1: ціль переходу %2 не є місцем; використай від 00 до 99 або -1, щоб зупинитися</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>у цьому рядку немає закривної &apos;)&apos;, і його останній символ береться замість неї: коли запуск дійде до цього рядка, він зупиниться з помилкою &quot;%1&quot;</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>коли запуск дійде до цього рядка, він зупиниться з помилкою &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 — не команда, тож цей рядок нічого не робить; може, ти мав на увазі %2?</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 — не команда, тож цей рядок нічого не робить</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 не приймає цілей, тож %2 не враховується</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>у цьому рядку немає закривної &apos;)&apos;, і його останній символ береться замість неї, тож друга ціль %1 читається як %2; напиши %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>ціль %1 читається як %2, але пробіл після числа зупиняє запуск; напиши її без пробілів</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>ціль %1 читається як число %2; напиши її як номер місця, наприклад %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>місце %1 тут заповнюється знову, тож рядок %2 замінено і він ніколи не виконається</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>&quot;Пуск&quot; читає лише до порожнього рядка %1, тож цей рядок і всі наступні ніколи не завантажуються</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>місце %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>місця від %1 до %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>місця %1 і %2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>місце %1 порожнє, і жодне місце після нього не заповнене, тож цей перехід завершує запуск</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>місце %1 порожнє, тож цей перехід продовжується на місці %2 (рядок %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>жоден шлях від місця 00 не веде до місця %1, тож цей рядок ніколи не виконається</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 веде лише назад до себе, жоден тест звідти не виходить і жоден Go не може розбитися: коли запуск сюди дійде, він триватиме вічно</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 ведуть лише одна до одної, жоден тест звідти не виходить і жоден Go не може розбитися: коли запуск сюди дійде, він триватиме вічно</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>Номер місця %1 у рядку &apos;%2&apos; не між 00 і 99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>Пауза на місці %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>Програма зупинилася</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Гру закінчено!</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>Зупинено помилкою на місці %1</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>Зупинено помилкою</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Крок %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>Крок %1: на місці %2 немає команди, далі місце %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>Крок %1, місце %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>Крок %1, місце %2: %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>Крок %1, місце %2, %3: %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>Назад до кроку %1: %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1; наступним виконується місце %2</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>Немає поля</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 на %2 клітинок; %3</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>очікує</translation>
    </message>
    <message>
        <source>running</source>
        <translation>працює</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>зупинився</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>розбився</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Кроки</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>Пауза між кроками</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>Годинник</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>Прибрані клітинки</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Досяжні</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>Відрізані</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>Клітинок на полі</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Останній тест</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can: шлях попереду вільний, тож далі %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can: шлях попереду закритий, тож далі %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo: шлях попереду був вільний, тож він зробив крок; далі %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo: шлях попереду закритий, тож далі %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been: ця клітинка позначена, тож далі %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been: ця клітинка не позначена, тож далі %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done: кожна клітинка позначена, тож далі %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done: не кожна клітинка позначена, тож далі %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd: вибрав %1</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1: так, тож далі %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1: ні, тож далі %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>Немає місця %1 для виконання</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не вдається записати файл %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не вдається відкрити файл %1</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Рядок %1, стовпець %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не є правильним цілим числом</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст задовгий для текстового поля</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>Поле потребує щонайменше 2 стовпців і 2 рядів</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стіна</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>Повернути робота</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>Поставити робота</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>Таке поле не може існувати: його стіни або розмір не підходять</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>стовпець %1, ряд %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>обличчям на %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>північ</translation>
    </message>
    <message>
        <source>east</source>
        <translation>схід</translation>
    </message>
    <message>
        <source>south</source>
        <translation>південь</translation>
    </message>
    <message>
        <source>west</source>
        <translation>захід</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>робот у клітинці: %1, %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>робот розбився в клітинці: %1, %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>на полі немає робота</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1; без стін</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1; стіна: %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1; стіни: %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1; робот, %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1; тут розбився робот, %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1; прибрано</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1; не прибрано</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>межа лишається: %1 від %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>стіну додано: %1 від %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>стіну прибрано: %1 від %2</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>робот у клітинці: %1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Українська</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>не вдається зменшити %1: окремо як файл поля програма його проходить (її жереб там випадає інакше)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>нічого зменшувати: програма не зазнає невдачі на жодному полі</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>не вдається записати вивід: %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>сторонній символ</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>цей файл поля має версію %1, а ця програма читає версію 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>це не файл поля: перший рядок має бути %1</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>файл закінчується перед розміром поля</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>розмір пишуть &apos;size СТОВПЦІ РЯДКИ&apos;, як у &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>поле має від 2 до 30 стовпців, а не %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>поле має від 2 до 30 рядків, а не %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>файл закінчується перед місцем робота</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>робота пишуть &apos;robot СТОВПЕЦЬ РЯДОК НАПРЯМОК&apos;, як у &apos;robot 3 4 east&apos;, або &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>стовпець робота %1 поза полем; беріть від 0 до %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>рядок робота %1 поза полем; беріть від 0 до %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 не є напрямком; беріть north, east, south або west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>файл закінчується перед малюнком поля</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>малюнок закінчується зарано: поле з рядками (%1) малюють у рядках: %2, а знайдено: %3</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>рядок закінчується зарано: поле зі стовпцями (%1) малюють завширшки в символах: %2</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>сторонні символи після малюнка</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>очікувано &apos;+&apos; у куті сітки</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>край має бути замкнений: очікувано &apos;---&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>стіну пишуть &apos;---&apos;, а відсутність стіни &apos;   &apos;, а не %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>край має бути замкнений: очікувано &apos;|&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>стіну пишуть &apos;|&apos;, а відсутність стіни &apos; &apos;, а не %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>клітинку пишуть &apos;   &apos;, або &apos; * &apos;, коли її прибрано, а не %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>сторонній текст після малюнка</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>файл довший за 64 KiB, більше, ніж потрібно будь-якому полю</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>завдання не має назви; дайте йому назву, як-от &apos;title Прибери коридор&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>завдання не має мети; дайте йому мету, як-от &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>завдання не має полів; назвіть одне, як-от &apos;board room.board&apos;, або створіть кілька, як-от &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>поріг для медіани кроків вищий за ліміт кроків %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>клітинка %1 %2 поза полем із рядка %3, яке має стовпців: %4 і рядків: %5</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>цей файл завдання має версію %1, а ця програма читає версію 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>це не файл завдання: перший рядок має бути %1</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 — це ціле число від %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 вказано двічі; уперше в рядку %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>мову називають її кодом у квадратних дужках, як у %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>пишуть %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>налаштування починається на початку свого рядка</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>назва порожня</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>ліміт кроків</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>поріг для медіани кроків</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 не є налаштуванням; беріть title, task, goal, step-limit, median-steps, board або generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>мету пишуть &apos;goal НАЗВА&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash або max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>мету %1 вказано двічі</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>стовпець</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>рядок</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>найбільша кількість кроків</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 не є метою; беріть clean, halts, ends-at, facing, wall-ahead, no-crash або max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>завдання перевіряє щонайбільше стільки полів: %1, а цей рядок доводить їх кількість до %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>файл поля називають його місцем поруч із завданням, як у &apos;board room.board&apos; або &apos;board rooms/small.board&apos;; %1 — не така назва</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>файл поля %1 не вдається прочитати: у його рядку %2, стовпці %3, %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>файл поля %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>поле, намальоване звідси, не має рядка &apos;end&apos; після малюнка</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>поле, намальоване тут</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 не має робота (&apos;robot none&apos;), тож кожна програма розбилася б на першому кроці; поставте робота на поле</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>створені поля пишуть &apos;generate СТОВПЦІ РЯДКИ СТІНИ seeds ПЕРШЕ to ОСТАННЄ&apos;, як у &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>кількість стовпців</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>кількість рядків</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>кількість стін</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>зерно</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>останнє зерно менше за перше</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>файл довший за 256 KiB</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>медіана кроків %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>кроки до прибирання: середнє %1, медіана %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>модельовані ms до прибирання: середнє %1, медіана %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>розбилися: %1, помилки: %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>перервано: %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не є звичайним файлом</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>запуск перервано, тож %1 не записано</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>файл поля %1 веде за межі теки завдання</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>курс не має назви; дайте йому назву, як-от &apos;title Перші кроки&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>курс не має уроків; назвіть один, як-от &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>цей файл курсу має версію %1, а ця програма читає версію 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>це не файл курсу: перший рядок має бути %1</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>початкова програма має щонайбільше стільки рядків: %1</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 належить курсу й стоїть перед його першим уроком, у рядку %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 належить уроку; спершу назвіть урок над ним, як у &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>уроки відкриваються один за одним, пишуть &apos;lessons in-turn&apos;, або всі одразу, пишуть &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>урок пишуть &apos;lesson НАЗВА&apos;, як у &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>урок називають файлом його завдання поруч із курсом, як у &apos;lesson walk.challenge&apos; або &apos;lesson lessons/walk.challenge&apos;; %1 — не така назва</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>урок %1 вказано двічі; уперше в рядку %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>курс має щонайбільше стільки уроків: %1</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>файл завдання %1 не вдається прочитати: у його рядку %2, стовпці %3, %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>підказку пишуть &apos;hint НЕВДАЧІ ТЕКСТ&apos;: невдалі перевірки, після яких вона відкривається, і її текст, як у &apos;hint 2 Поверни, перш ніж їхати.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>кількість невдалих перевірок перед підказкою</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>підказки відкриваються по черзі, а підказка перед цією відкривається після стількох невдалих перевірок: %1</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>урок має щонайбільше стільки підказок: %1</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 дає підказку іншою мовою і стоїть під підказкою, яку перекладає</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>підказка порожня</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>файл завдання %1 веде за межі теки курсу</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>файл завдання %1 не вдається відкрити</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>файл поля %1 не вдається відкрити</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>цей поступ належить курсу %1, а не %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>файл не називає курсу; дайте його назву, як-от &apos;course Перші кроки&apos;</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>файл не дає &apos;course-hash&apos; тексту курсу</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>здана робота не має імені учня; дайте його, як-от &apos;name Ada&apos;</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>це не файл поступу й не здана робота: перший рядок має бути %1 або %2</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 стоїть перед першим уроком, у рядку %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>назва курсу порожня</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>хеш курсу — це шістнадцять знаків від 0 до 9 і від a до f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>хеш уроку — це шістнадцять знаків від 0 до 9 і від a до f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>файл поступу не має імені учня; його дає лише здана робота</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>урок називають файлом його завдання, як у &apos;lesson walk.challenge&apos;; %1 — не така назва</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>файл містить щонайбільше стільки уроків: %1</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>кількість спроб</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>кількість невдалих спроб</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>кількість відкритих підказок</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>пишуть &apos;passed yes&apos; або &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>урок %1 має більше невдалих спроб, ніж спроб</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>урок %1 позначено складеним, але жодна його спроба не вдалася</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>файл довший за 2 MiB</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>ім&apos;я порожнє</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>ім&apos;я — це літери, цифри, пропуски й розділові знаки</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>ім&apos;я має щонайбільше стільки символів: %1</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>файл поступу, а не здана робота: він не називає учня</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>здана робота для курсу %1, а не для цього</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>Не вдається відкрити теку %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>заблоковано</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>ще не спробовано</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>Збережений поступ цього курсу не вдається прочитати (%1); його збережено як %2, і курс починається наново</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>Жоден курс не відкрито: спершу відкрий курс через «Відкрити курс…»</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>У курсі немає такого уроку</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>Цей урок відкриється, щойно пройдеш попередній</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Підказка готова: натисни «Підказка», щоб її прочитати.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>Жодна підказка ще не відкрита: спершу перевір свою програму</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>Поступ експортовано до %1.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>Здано як %1: віддай цей файл учителеві.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>Підказка %1: %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>Урок %1 з %2: %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>Пройдено! Далі: %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>Пройдено!</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>здано для попередньої версії курсу: оцінено за сьогоднішніми уроками, які відтоді могли змінитися</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>здано для попередньої версії; урок %1 відтоді змінився</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>здано для попередньої версії; уроки %1 відтоді змінилися</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>не оцінено, бо курс не має такого уроку: %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1, тож сказане про урок не враховується</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>старішу здану роботу цього учня, %1, не оцінено</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>поле %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>зерно %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>поле зерно %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>%1: %2 (рядок %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>%1, крок %2: %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>%1, крок %2: %3 (рядок %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>рядок %1 порожній, тож рядки після нього ніколи не завантажуються</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>стрибок веде на місце %1, яке порожнє, тож програма там зупиняється</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>стрибок веде на місце %1, яке порожнє, тож програма йде далі з наступного заповненого місця</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>робот ніколи не рухається: Can лише дивиться вперед, CanGo дивиться й іде</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>робот зробив крок до прибирання, тож клітинка, з якої він почав, лишається білою</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>Rnd вибрав іти далі, і робот врізався в стіну: Rnd підкидає монетку, він не дивиться вперед</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>робот виконав Go, не подивившись спершу, і врізався в стіну</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>рядок %1 повторюється без кінця, і робот не просувається далі</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>рядки від %1 до %2 повторюються без кінця, і робот не просувається далі</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>робот зупинився біля першої стіни, яку зустрів, не закінчивши роботу</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>робот повернувся неправильну кількість разів, тож дивиться не в той бік</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>стрибок влучає на рядок поруч: з %1 замість %2 поле пройдено</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>програма проходить це поле з іншими підкиданнями монетки: Rnd підкидає монетку і не завжди йде в той самий бік</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>Перевірку скасовано після %1 з %n поля: досі пройдено %2.</numerusform>
            <numerusform>Перевірку скасовано після %1 з %n полів: досі пройдено %2.</numerusform>
            <numerusform>Перевірку скасовано після %1 з %n полів: досі пройдено %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>Пройдено: програма пройшла %n поле.</numerusform>
            <numerusform>Пройдено: програма пройшла всі %n поля.</numerusform>
            <numerusform>Пройдено: програма пройшла всі %n полів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>Не пройдено: пройдено %1 з %n поля.</numerusform>
            <numerusform>Не пройдено: пройдено %1 з %n полів.</numerusform>
            <numerusform>Не пройдено: пройдено %1 з %n полів.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>рядка %1 немає</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>порожній рядок: &quot;Пуск&quot; читає лише до цього місця</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>цей рядок записано не так, як блок записує свою команду, тож він лишається таким, як його записано</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>&quot;Пуск&quot; читає лише до порожнього рядка %1, тож рядок, вставлений після нього, ніколи не завантажився б</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>місце 99 мусило б зсунутися за останнє місце, тож тут не можна вставити рядок</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>%n спроба</numerusform>
            <numerusform>%n спроби</numerusform>
            <numerusform>%n спроб</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>Поступ імпортовано з %1: пройдено %2 з %n уроку.</numerusform>
            <numerusform>Поступ імпортовано з %1: пройдено %2 з %n уроків.</numerusform>
            <numerusform>Поступ імпортовано з %1: пройдено %2 з %n уроків.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>Наступна підказка відкриється після ще %n невдалої перевірки.</numerusform>
            <numerusform>Наступна підказка відкриється після ще %n невдалих перевірок.</numerusform>
            <numerusform>Наступна підказка відкриється після ще %n невдалих перевірок.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>підказки, що відкриваються за кількістю, йдуть перед тими, що відкриваються через помилку</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>підказку до помилки пишуть &apos;hint when CODE TEXT&apos;, код помилки і її текст, як у &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 — не код жодної помилки; візьми один із %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>урок уже має підказку до %1</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>Перевірка знайшла ймовірну помилку: підказку до неї відкрито.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>Підказка до твоєї помилки: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n крок</numerusform>
            <numerusform>%n кроки</numerusform>
            <numerusform>%n кроків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>лишилася %n досяжна клітинка</numerusform>
            <numerusform>лишилися %n досяжні клітинки</numerusform>
            <numerusform>лишилося %n досяжних клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1; прибрано %n клітинку</numerusform>
            <numerusform>%1; прибрано %n клітинки</numerusform>
            <numerusform>%1; прибрано %n клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>З кроку %1 цей запуск повторюється кожен %n крок: він ніколи не закінчиться</numerusform>
            <numerusform>З кроку %1 цей запуск повторюється кожні %n кроки: він ніколи не закінчиться</numerusform>
            <numerusform>З кроку %1 цей запуск повторюється кожні %n кроків: він ніколи не закінчиться</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>з кроку %1 він повторюється кожен %n крок</numerusform>
            <numerusform>з кроку %1 він повторюється кожні %n кроки</numerusform>
            <numerusform>з кроку %1 він повторюється кожні %n кроків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>скасовано після %n поля</numerusform>
            <numerusform>скасовано після %n полів</numerusform>
            <numerusform>скасовано після %n полів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n поле: прибрано %1% (%2)</numerusform>
            <numerusform>%n поля: прибрано %1% (%2)</numerusform>
            <numerusform>%n полів: прибрано %1% (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 з %n стіною</numerusform>
            <numerusform>%1 x %2 з %n стінами</numerusform>
            <numerusform>%1 x %2 з %n стінами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>зменшено %1 з %2 до %3 за %n запуск: %4 (%5)</numerusform>
            <numerusform>зменшено %1 з %2 до %3 за %n запуски: %4 (%5)</numerusform>
            <numerusform>зменшено %1 з %2 до %3 за %n запусків: %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>щоб побачити, як вона зазнає невдачі: %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 не є налаштуванням; беріть title, lessons, lesson, starter, hint або predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>урок просить передбачення словом &apos;predict&apos;, що стоїть сам у своєму рядку</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>Передбачення називає клітинку поля</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>він зупинився в клітинці: %1, %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>він розбився в клітинці: %1, %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>його програма зупинилася з помилкою, коли робот був у клітинці: %1, %2</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>він ніколи не зупиняється, бо виконання повторюється без кінця</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>він ще їхав на межі кроків, у клітинці: %1, %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>за твоїм передбаченням, робот зупиниться в клітинці: %1, %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>Правильно: %1; %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>Неправильно: %1; %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>цей файл має версію %1, а ця програма читає версії 1 і 2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 не є налаштуванням; беріть course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints або program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>кількість правильних передбачень</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>кількість неправильних передбачень</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>пишуть &apos;last-run КІНЕЦЬ СТОВПЕЦЬ РЯД НАПРЯМОК&apos;, як у &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>пишуть &apos;last-prediction СТОВПЕЦЬ РЯД НАПРЯМОК&apos;, як у &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>кінець виконання пишуть як halted, crashed, failed, endless-loop або step-limit</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>напрямок пишуть як north, east, south або west</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>пишуть &apos;mistake-hints КОД …&apos;, щонайбільше %1 кодів</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 — не код жодної помилки</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>помилку %1 вказано двічі</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>урок %1 зберігає останнє передбачення, якого немає в його лічильниках</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>урок %1 подає &apos;last-prediction&apos; і &apos;last-run&apos; разом або жодного з них</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>Клацніть, щоб поставити або прибрати точку зупинки (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>Відкрити завдання:</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>З файлу…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>поле, на якому не вдалося</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>збережене поле</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>Інша вкладка зберегла свою роботу замість роботи цієї вкладки. Ця вкладка лишає свій текст і поле й зберігає їх знову, коли вони зміняться.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>Перевірка нічого не знаходить у тексті.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>Цей браузер не зберігає роботу для цієї сторінки: збережіть програму й поле як файли.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>Посилання на цю програму й поле скопійовано (символів: %1).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>Посилання на цю програму й поле: %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>поле з посилання</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>Це посилання пошкоджене: у ньому немає програми й поля, які можна прочитати. Нічого не змінено</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>Клавіші сторінки</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>Сховище браузера для цієї сторінки заповнене, тож останні зміни не збережуться, коли сторінку закрито: збережіть програму й поле як файли.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>Про Симуляцію робота</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>Дотик до лінії між двома клітинками ставить або прибирає стіну; дотик до клітинки ставить туди робота, а дотик до робота повертає його.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>Перевірені поля</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>Або пройди курс:</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>Курс із файлу…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>Сховище браузера для цієї сторінки заповнене, тож поступ курсу не зберігається: експортуй його у файл.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>Здані роботи оцінено: звіт — %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Зерно:</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>Симуляція робота
Утримуй палець на сторінці, щоб побачити більше: її меню робить те, що клавіші на клавіатурі.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Курс</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>Перевірку скасовано після %1 з %n поля.</numerusform>
            <numerusform>Перевірку скасовано після %1 з %n полів.</numerusform>
            <numerusform>Перевірку скасовано після %1 з %n полів.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>Для учителя:</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>Оціни здані роботи класу: вибери курс, потім здані роботи; звіт буде завантажено.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n зауваження: Shift+F7 показує список.</numerusform>
            <numerusform>%n зауваження: Shift+F7 показує список.</numerusform>
            <numerusform>%n зауважень: Shift+F7 показує список.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>Перевірка знаходить у тексті %n річ:</numerusform>
            <numerusform>Перевірка знаходить у тексті %n речі:</numerusform>
            <numerusform>Перевірка знаходить у тексті %n речей:</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>Оцінювання зданих робіт…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>Завантаження блоків…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>Не вдалося завантажити блоки. Першого разу їм потрібна мережа.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>Куди він дивитиметься</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>Обличчям на північ</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>Обличчям на схід</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>Обличчям на південь</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>Обличчям на захід</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>«Передбач, потім запусти» увімкнено.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>«Передбач, потім запусти» вимкнено.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>Вибрано: %1. Тепер вибери клітинку, де робот зупиниться або розіб&apos;ється.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>Натисни «Пуск», щоб побачити, що станеться.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>Вибери клітинку, де, на твою думку, робот зупиниться або розіб&apos;ється, і куди він дивитиметься.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>Клавішами на полі: стрілки переміщують, пробіл вибирає клітинку й повертає, Shift і стрілка вибирають напрямок.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>Спершу скажи, що зробить робот.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>Команди з умовою</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>Блоки лишаються на своєму місці: щоб перенести рядок, видали його й додай там, де він має бути.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 зупиняє програму</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>Торкнися блока, до якого стрибати</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>Цей перехід вів до місця %1, яке було видалено: вибери його ціль знову.</translation>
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
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Loads the program text and runs it from slot 00</source>
        <translation>Завантажує текст програми і виконує його з місця 00</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>Зупиняє запуск і знову робить кожну клітинку білою</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Швидше</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>Скорочує на 10 мс паузу після кожного кроку чи повороту</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Повільніше</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>Подовжує на 10 мс паузу після кожного кроку чи повороту</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>Prog 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>Завантажує програму prog1.txt, що постачається</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>Prog 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>Завантажує програму prog2.txt, що постачається</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>Prog 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>Завантажує програму prog3.txt, що постачається</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>Завантажити з файлу</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>Завантажує файл програми на твій вибір</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>Стовпці наступного поля</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Ряди</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>Ряди наступного поля</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>Щонайбільше стін</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>Шматки стін на наступному полі</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>Нове поле</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>Створює нове поле вибраного розміру</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>Програма, одна команда в рядку; далі виконується рядок %1, місце %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>Програма, одна команда в рядку</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>Відкрити поле</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>Файли програм (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Вебсторінки (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>Файли завдань (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>Відкрити завдання</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>перевірити ним програму</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>Жодне завдання не відкрито: спершу відкрий його через &quot;Відкрити завдання…&quot;, потім зможеш %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>Триває перевірка: дочекайся результату або скасуй її</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>Триває оцінювання класу: дочекайся звіту або скасуй</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>Оцінити клас</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>Оцінити теку</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>Тека %1 не містить файлів програм (*.txt) для оцінювання</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Зберегти звіт класу</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>Оцінювання скасовано: звіт не записано.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>Не вдалося записати звіт.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>Поле %1 (намальоване в завданні)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>Поля %2 x %3 зі стінами (%4), кількість: %1 (зерна від %5 до %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>Поля завдання</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>Перевірити програму</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>Оцінити клас…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>Оцінити теку…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>Непройдені поля</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>Поля (вибери одне, щоб відкрити його):</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>Непройдені поля (вибери одне, щоб відкрити його з програмою, що не впоралася):</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>Нічого не знайдено: кожен рядок робить те, що каже.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>Перевірити текст</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>Зауваження до тексту програми</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Рядок %1, стовпець %2: %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>Файли полів (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-анімації (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-зображення (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>Зберегти поле</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>Зберегти програму</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>Зберегти анімацію</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>Довідка з команд</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Крок назад</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>Увімкнути/вимкнути точку зупинки</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>Сказати стан робота</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>Подробиці запуску</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати дію</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити дію</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>Відкрити поле…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>Зберегти поле…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>Зберегти програму…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Зберегти зображення…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>Зберегти анімацію…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>Відкрити завдання…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>Показати відрізані клітинки</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>Шкала кроків запуску</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>Крок для показу</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>Шкала:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Темп:</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>З файлу...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>Стовпці:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Ряди:</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>Макс. стін:</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>Файли курсу (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>Здані роботи (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>Файли поступу (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>Відкрити курс</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>Збережений поступ цього курсу не вдається прочитати (%1); його збережено як %2, і курс починається наново</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>Збережений поступ цього курсу не вдається прочитати (%1) і не вдається відкласти (%2): він лишається як є в %3, курс починається наново, і його поступ не записується поверх цього файлу</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>Поступ, збережений у %1, не вдається ні прочитати, ні відкласти (%2), тож поверх нього нічого не записується</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>відкладених файлів уже забагато</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>Не вдається створити теку %1 для поступу курсу</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Здати</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Твоє ім&apos;я:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Експортувати поступ</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Імпортувати поступ</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>Уроки (вибери один, щоб відкрити його):</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>Уроки курсу</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>Наступний урок</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>Здати…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>Записати поступ зі своїм ім&apos;ям для вчителя</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>Експортувати поступ…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>Імпортувати поступ…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>Вибери урок, щоб почати.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>Відкрити курс…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>Оцінити здані роботи</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>Зберегти звіт курсу</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>Оцінити здані роботи…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>Симуляція робота</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>Підказка готова: натисни «Підказка», щоб її прочитати.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>Вийти з уроку: повернеться попередній текст</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>Оцінити за завданням</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>Оцінити за курсом</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Учитель</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>Оцініть роботу класу: кожне оцінювання спершу питає завдання чи курс, потім роботи, потім куди записати звіт.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>Оцінити файли програм за завданням і відкрити звіт класу</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>Оцінити кожен файл програми (*.txt) теки за завданням і відкрити звіт</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>Оцінити здані роботи учнів курсу і відкрити звіт курсу</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>Учитель…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>Твоє власне поле</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>на полі</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n зауваження. Вибери його, щоб перейти до його місця в тексті.</numerusform>
            <numerusform>%n зауваження. Вибери одне, щоб перейти до його місця в тексті.</numerusform>
            <numerusform>%n зауважень. Вибери одне, щоб перейти до його місця в тексті.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>Перевірка: %1 з %n поля</numerusform>
            <numerusform>Перевірка: %1 з %n полів</numerusform>
            <numerusform>Перевірка: %1 з %n полів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>Оцінювання класу: %1 з %n поля</numerusform>
            <numerusform>Оцінювання класу: %1 з %n полів</numerusform>
            <numerusform>Оцінювання класу: %1 з %n полів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>Оцінювання зданих робіт: %1 з %n поля</numerusform>
            <numerusform>Оцінювання зданих робіт: %1 з %n полів</numerusform>
            <numerusform>Оцінювання зданих робіт: %1 з %n полів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>Оцінено %n програму, пройшли: %1; звіт — %2.</numerusform>
            <numerusform>Оцінено %n програми, пройшли: %1; звіт — %2.</numerusform>
            <numerusform>Оцінено %n програм, пройшли: %1; звіт — %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>Здані роботи оцінено: %1 з %n пройшли кожен урок; звіт — %2.</numerusform>
            <numerusform>Здані роботи оцінено: %1 з %n пройшли кожен урок; звіт — %2.</numerusform>
            <numerusform>Здані роботи оцінено: %1 з %n пройшли кожен урок; звіт — %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>Твоє передбачення: робот зупиниться в клітинці: %1, %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>Спершу передбач: клацни клітинку, де, на твою думку, робот зупиниться або вріжеться, і клацни її ще раз, щоб повернути його туди, куди він дивитиметься (на полі клавішами: пробіл або Shift зі стрілкою). Потім натисни «Пуск».</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>Запуск триває: передбач знову, коли він закінчиться, або після «Очистити».</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>Передбач, потім запусти</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>Оцінити за ним</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>Вибрати інший файл…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>Оцінити за завданням, відкритим у вікні, «%1»?</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>Оцінити за курсом, відкритим у вікні, «%1»?</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>«Передбач, потім запусти» вимкнено: клацання й клавіші на полі знову його змінюють.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>Цей урок: правильних %1 з %n передбачення.</numerusform>
            <numerusform>Цей урок: правильних %1 з %n передбачень.</numerusform>
            <numerusform>Цей урок: правильних %1 з %n передбачень.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>Цей урок просить твоє передбачення перед кожним запуском.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1; твоє передбачення, %2</translation>
    </message>
</context>
</TS>
