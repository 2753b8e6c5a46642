<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Core</name>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 Median steps: %2, against the challenge&apos;s bar of %3.</source>
        <translation>%1 وسيط الخطوات: %2، وحدّ التحدي %3.</translation>
    </message>
    <message>
        <source>crashed at step %1</source>
        <translation>اصطدم في الخطوة %1</translation>
    </message>
    <message>
        <source>an error at step %1: %2</source>
        <translation>خطأ في الخطوة %1: %2</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>an endless loop with %1: %2</source>
        <translation>حلقة لا تنتهي، %1: %2</translation>
    </message>
    <message>
        <source>an endless loop, so it never halts: %1</source>
        <translation>حلقة لا تنتهي، فلا يتوقف أبدًا: %1</translation>
    </message>
    <message>
        <source>still running at the step limit of %1; it must halt</source>
        <translation>ما زال يعمل عند حد الخطوات (%1)؛ يجب أن يتوقف</translation>
    </message>
    <message>
        <source>halted with %1</source>
        <translation>توقف، %1</translation>
    </message>
    <message>
        <source>%1 at the step limit of %2</source>
        <translation>%1 عند حد الخطوات (%2)</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2, where it started</source>
        <translation>توقف في الخلية %1، لا في %2 حيث بدأ</translation>
    </message>
    <message>
        <source>halted on cell %1, not on %2</source>
        <translation>توقف في الخلية %1، لا في %2</translation>
    </message>
    <message>
        <source>halted facing %1, not %2</source>
        <translation>توقف متجهًا إلى %1، لا إلى %2</translation>
    </message>
    <message>
        <source>halted with the way ahead open, not at a wall</source>
        <translation>توقف والطريق أمامه مفتوح، لا عند جدار</translation>
    </message>
    <message>
        <source>took %1; at most %2 are allowed</source>
        <translation>استغرق %1؛ المسموح %2 على الأكثر</translation>
    </message>
    <message>
        <source>every board passed, but with a median of %1 steps, above the bar of %2</source>
        <translation>نجح في كل لوحة، لكن وسيط الخطوات %1، فوق الحد %2</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>الخانة %1</translation>
    </message>
    <message>
        <source>%1: %2 needs two jump targets, written as %3</source>
        <translation>%1: يحتاج %2 إلى هدفي قفز، يُكتبان هكذا %3</translation>
    </message>
    <message>
        <source>%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt</source>
        <translation>%1: هدف القفز %2 ليس خانة؛ استعمل من 00 إلى 99، أو -1 للتوقف</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The mark between a number&apos;s thousands, as in 1,204.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it: when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>هذا السطر بلا &apos;)&apos; إغلاق، ويؤخذ آخر حرف فيه مكانه: حين يصل التشغيل إلى هذا السطر يتوقف بالخطأ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>when the run comes to this line it stops with the error &quot;%1&quot;</source>
        <translation>حين يصل التشغيل إلى هذا السطر يتوقف بالخطأ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing; did you mean %2?</source>
        <translation>%1 ليس أمرًا، فهذا السطر لا يفعل شيئًا؛ هل تقصد %2؟</translation>
    </message>
    <message>
        <source>%1 is no instruction, so this line does nothing</source>
        <translation>%1 ليس أمرًا، فهذا السطر لا يفعل شيئًا</translation>
    </message>
    <message>
        <source>%1 takes no targets, so %2 is ignored</source>
        <translation>%1 لا يأخذ أهدافًا، فيُتجاهل %2</translation>
    </message>
    <message>
        <source>this line has no closing &apos;)&apos;, and its last character is taken for it, so the second target %1 reads as %2; write %3</source>
        <translation>هذا السطر بلا &apos;)&apos; إغلاق، ويؤخذ آخر حرف فيه مكانه، فيُقرأ الهدف الثاني %1 على أنه %2؛ اكتب %3</translation>
    </message>
    <message>
        <source>the target %1 reads as %2, but a blank after a number stops the run; write it without blanks</source>
        <translation>يُقرأ الهدف %1 على أنه %2، لكن المسافة بعد الرقم توقف التشغيل؛ اكتبه بلا مسافات</translation>
    </message>
    <message>
        <source>the target %1 reads as the number %2; write it as a slot number, such as %3</source>
        <translation>يُقرأ الهدف %1 على أنه الرقم %2؛ اكتبه رقم خانة، مثل %3</translation>
    </message>
    <message>
        <source>slot %1 is filled again here, so line %2 is replaced and never runs</source>
        <translation>تُملأ الخانة %1 مرة أخرى هنا، فيُستبدل السطر %2 ولا يعمل أبدًا</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so this line and every line after it are never loaded</source>
        <translation>لا يقرأ &quot;ابدأ&quot; أبعد من السطر الفارغ %1، فلا يُحمَّل هذا السطر ولا أي سطر بعده أبدًا</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>الخانة %1</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>الخانات من %1 إلى %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>slots %1 and %2</source>
        <translation>الخانتان أو الخانات %1 و%2</translation>
    </message>
    <message>
        <source>slot %1 is empty, so no slot after it is filled and this jump ends the run</source>
        <translation>الخانة %1 فارغة ولا خانة بعدها ممتلئة، فهذا القفز ينهي التشغيل</translation>
    </message>
    <message>
        <source>slot %1 is empty, so this jump goes on at slot %2 (line %3)</source>
        <translation>الخانة %1 فارغة، فهذا القفز يكمل في الخانة %2 (السطر %3)</translation>
    </message>
    <message>
        <source>no path from slot 00 comes to slot %1, so this line never runs</source>
        <translation>لا طريق من الخانة 00 يصل إلى الخانة %1، فهذا السطر لا يعمل أبدًا</translation>
    </message>
    <message>
        <source>%1 leads only back to itself, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 لا تقود إلا إلى نفسها، ولا اختبار يقفز منها ولا Go يمكن أن يصطدم: متى وصل التشغيل إلى هنا استمر إلى الأبد</translation>
    </message>
    <message>
        <source>%1 lead only to one another, and no test there jumps out and no Go can crash: once the run comes here it goes on for ever</source>
        <translation>%1 لا تقود إلا بعضها إلى بعض، ولا اختبار يقفز منها ولا Go يمكن أن يصطدم: متى وصل التشغيل إلى هنا استمر إلى الأبد</translation>
    </message>
    <message>
        <source>Slot number %1 in line &apos;%2&apos; is outside 00 to 99</source>
        <translation>رقم الخانة %1 في السطر &apos;%2&apos; ليس بين 00 و99</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>يعمل</translation>
    </message>
    <message>
        <source>Paused at slot %1</source>
        <translation>متوقف مؤقتًا عند الخانة %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>The program halted</source>
        <translation>توقف البرنامج</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>انتهت اللعبة!</translation>
    </message>
    <message>
        <source>Stopped by an error in slot %1</source>
        <translation>أوقفه خطأ في الخانة %1</translation>
    </message>
    <message>
        <source>Stopped by an error</source>
        <translation>أوقفه خطأ</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>الخطوة %1</translation>
    </message>
    <message>
        <source>Step %1: no instruction from slot %2, on to slot %3</source>
        <translation>الخطوة %1: لا أمر في الخانة %2، ننتقل إلى الخانة %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2</source>
        <translation>الخطوة %1، الخانة %2</translation>
    </message>
    <message>
        <source>Step %1, slot %2: %3</source>
        <translation>الخطوة %1، الخانة %2: %3</translation>
    </message>
    <message>
        <source>Step %1, slot %2, %3: %4</source>
        <translation>الخطوة %1، الخانة %2، %3: %4</translation>
    </message>
    <message>
        <source>Back at step %1: %2. %3</source>
        <translation>عدنا إلى الخطوة %1: %2. %3</translation>
    </message>
    <message>
        <source>%1; slot %2 runs next</source>
        <translation>%1؛ الخانة %2 تعمل بعدها</translation>
    </message>
    <message>
        <source>No board</source>
        <translation>لا لوحة</translation>
    </message>
    <message>
        <source>%1 by %2 cells; %3</source>
        <translation>%1 في %2 خلية؛ %3</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>running</source>
        <translation>يعمل</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>halted</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>crashed</source>
        <translation>اصطدم</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Step interval</source>
        <translation>الفاصل بين الخطوات</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>Run clock</source>
        <translation>ساعة التشغيل</translation>
    </message>
    <message>
        <source>Cells cleaned</source>
        <translation>الخلايا المنظفة</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>يمكن بلوغها</translation>
    </message>
    <message>
        <source>Shut off</source>
        <translation>معزولة</translation>
    </message>
    <message>
        <source>Cells on board</source>
        <translation>الخلايا على اللوحة</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>آخر اختبار</translation>
    </message>
    <message>
        <source>Can: the way ahead is open, so next %1</source>
        <translation>Can: الطريق أمامه مفتوح، فالتالي %1</translation>
    </message>
    <message>
        <source>Can: the way ahead is blocked, so next %1</source>
        <translation>Can: الطريق أمامه مسدود، فالتالي %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead was open, so it stepped; next %1</source>
        <translation>CanGo: كان الطريق أمامه مفتوحًا، فتقدم خطوة؛ التالي %1</translation>
    </message>
    <message>
        <source>CanGo: the way ahead is blocked, so next %1</source>
        <translation>CanGo: الطريق أمامه مسدود، فالتالي %1</translation>
    </message>
    <message>
        <source>Been: this cell is marked, so next %1</source>
        <translation>Been: هذه الخلية معلَّمة، فالتالي %1</translation>
    </message>
    <message>
        <source>Been: this cell is not marked, so next %1</source>
        <translation>Been: هذه الخلية غير معلَّمة، فالتالي %1</translation>
    </message>
    <message>
        <source>Done: every cell is marked, so next %1</source>
        <translation>Done: كل خلية معلَّمة، فالتالي %1</translation>
    </message>
    <message>
        <source>Done: not every cell is marked, so next %1</source>
        <translation>Done: ليست كل خلية معلَّمة، فالتالي %1</translation>
    </message>
    <message>
        <source>Rnd: chose %1</source>
        <translation>Rnd: اختار %1</translation>
    </message>
    <message>
        <source>%1: yes, so next %2</source>
        <translation>%1: نعم، فالتالي %2</translation>
    </message>
    <message>
        <source>%1: no, so next %2</source>
        <translation>%1: لا، فالتالي %2</translation>
    </message>
    <message>
        <source>There is no slot %1 to run</source>
        <translation>لا توجد خانة %1 لتشغيلها</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>لا يمكن كتابة الملف %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>لا يمكن فتح الملف %1</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>السطر %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ليس عددًا صحيحًا سليمًا</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>النص أطول من أن يتسع له مربع النص</translation>
    </message>
    <message>
        <source>A board needs at least 2 columns and 2 rows</source>
        <translation>تحتاج اللوحة إلى عمودين وصفين على الأقل</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>جدار</translation>
    </message>
    <message>
        <source>Turn the robot</source>
        <translation>تدوير الروبوت</translation>
    </message>
    <message>
        <source>Place the robot</source>
        <translation>وضع الروبوت</translation>
    </message>
    <message>
        <source>The board is not one that can stand: its walls or size do not fit</source>
        <translation>لا يمكن أن تقوم هذه اللوحة: جدرانها أو حجمها لا تتناسب</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>متجهًا إلى %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>north</source>
        <translation>الشمال</translation>
    </message>
    <message>
        <source>east</source>
        <translation>الشرق</translation>
    </message>
    <message>
        <source>south</source>
        <translation>الجنوب</translation>
    </message>
    <message>
        <source>west</source>
        <translation>الغرب</translation>
    </message>
    <message>
        <source>the robot is in %1, %2</source>
        <translation>الروبوت في %1، %2</translation>
    </message>
    <message>
        <source>the robot crashed in %1, %2</source>
        <translation>اصطدم الروبوت في %1، %2</translation>
    </message>
    <message>
        <source>no robot on the board</source>
        <translation>لا روبوت على اللوحة</translation>
    </message>
    <message>
        <source>%1; no walls</source>
        <translation>%1؛ بلا جدران</translation>
    </message>
    <message>
        <source>%1; a wall %2</source>
        <translation>%1؛ جدار في %2</translation>
    </message>
    <message>
        <source>%1; walls %2</source>
        <translation>%1؛ جدران في %2</translation>
    </message>
    <message>
        <source>%1; the robot, %2</source>
        <translation>%1؛ الروبوت، %2</translation>
    </message>
    <message>
        <source>%1; the robot crashed here, %2</source>
        <translation>%1؛ اصطدم الروبوت هنا، %2</translation>
    </message>
    <message>
        <source>%1; cleaned</source>
        <translation>%1؛ منظفة</translation>
    </message>
    <message>
        <source>%1; not cleaned</source>
        <translation>%1؛ غير منظفة</translation>
    </message>
    <message>
        <source>the frame stays %1 of %2</source>
        <translation>يبقى الإطار في %1 من %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 added</source>
        <translation>أُضيف جدار في %1 من %2</translation>
    </message>
    <message>
        <source>wall %1 of %2 taken away</source>
        <translation>أُزيل جدار في %1 من %2</translation>
    </message>
    <message>
        <source>robot in %1, %2</source>
        <translation>الروبوت في %1، %2</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>Your language&apos;s own name, as the Language menu shows it: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>العربية</translation>
    </message>
    <message>
        <source>cannot shrink %1: run on its own as a board file, the program passes it (its coin flips fall otherwise there)</source>
        <translation>لا يمكن تصغير %1: حين يُشغَّل وحده ملفَّ لوحة ينجح البرنامج فيه (قرعته تقع هناك على نحو آخر)</translation>
    </message>
    <message>
        <source>nothing to shrink: the program fails on no board</source>
        <translation>لا شيء للتصغير: لا يخفق البرنامج في أي لوحة</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>لا يمكن كتابة المخرجات: %1</translation>
    </message>
    <message>
        <source>a stray character</source>
        <translation>حرف غريب</translation>
    </message>
    <message>
        <source>this board file is of version %1, and this program reads version 1</source>
        <translation>ملف اللوحة هذا من الإصدار %1، وهذا البرنامج يقرأ الإصدار 1</translation>
    </message>
    <message>
        <source>not a board file: the first line must be %1</source>
        <translation>ليس ملف لوحة: يجب أن يكون السطر الأول %1</translation>
    </message>
    <message>
        <source>the file ends before the board&apos;s size</source>
        <translation>ينتهي الملف قبل حجم اللوحة</translation>
    </message>
    <message>
        <source>the size is written &apos;size COLUMNS ROWS&apos;, as in &apos;size 15 9&apos;</source>
        <translation>يُكتب الحجم &apos;size COLUMNS ROWS&apos;، كما في &apos;size 15 9&apos;</translation>
    </message>
    <message>
        <source>a board has 2 to 30 columns, not %1</source>
        <translation>للوحة من 2 إلى 30 عمودًا، لا %1</translation>
    </message>
    <message>
        <source>a board has 2 to 30 rows, not %1</source>
        <translation>للوحة من 2 إلى 30 صفًا، لا %1</translation>
    </message>
    <message>
        <source>the file ends before the robot&apos;s place</source>
        <translation>ينتهي الملف قبل مكان الروبوت</translation>
    </message>
    <message>
        <source>the robot is written &apos;robot COLUMN ROW HEADING&apos;, as in &apos;robot 3 4 east&apos;, or &apos;robot none&apos;</source>
        <translation>يُكتب الروبوت &apos;robot COLUMN ROW HEADING&apos;، كما في &apos;robot 3 4 east&apos;، أو &apos;robot none&apos;</translation>
    </message>
    <message>
        <source>the robot&apos;s column %1 is outside the board; use 0 to %2</source>
        <translation>عمود الروبوت %1 خارج اللوحة؛ استعمل من 0 إلى %2</translation>
    </message>
    <message>
        <source>the robot&apos;s row %1 is outside the board; use 0 to %2</source>
        <translation>صف الروبوت %1 خارج اللوحة؛ استعمل من 0 إلى %2</translation>
    </message>
    <message>
        <source>%1 is not a heading; use north, east, south or west</source>
        <translation>%1 ليس اتجاهًا؛ استعمل north أو east أو south أو west</translation>
    </message>
    <message>
        <source>the file ends before the drawing of the board</source>
        <translation>ينتهي الملف قبل رسم اللوحة</translation>
    </message>
    <message>
        <source>the drawing ends too soon: a board of %1 rows is drawn in %2 lines, and %3 were found</source>
        <translation>ينتهي الرسم مبكرًا جدًا: لوحة عدد صفوفها %1 تُرسم في أسطر عددها %2، ووُجد منها %3</translation>
    </message>
    <message>
        <source>the line ends too soon: a board of %1 columns is drawn %2 characters wide</source>
        <translation>ينتهي السطر مبكرًا جدًا: لوحة عدد أعمدتها %1 تُرسم بعرض حروف عددها %2</translation>
    </message>
    <message>
        <source>stray characters after the drawing</source>
        <translation>حروف زائدة بعد الرسم</translation>
    </message>
    <message>
        <source>&apos;+&apos; expected at a corner of the grid</source>
        <translation>يُنتظر &apos;+&apos; في زاوية من الشبكة</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;---&apos; expected</source>
        <translation>يجب أن يكون الإطار مغلقًا: يُنتظر &apos;---&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;---&apos; and no wall &apos;   &apos;, not %1</source>
        <translation>يُكتب الجدار &apos;---&apos; وعدم وجود جدار &apos;   &apos;، لا %1</translation>
    </message>
    <message>
        <source>the frame must be closed: &apos;|&apos; expected</source>
        <translation>يجب أن يكون الإطار مغلقًا: يُنتظر &apos;|&apos;</translation>
    </message>
    <message>
        <source>a wall is written &apos;|&apos; and no wall &apos; &apos;, not %1</source>
        <translation>يُكتب الجدار &apos;|&apos; وعدم وجود جدار &apos; &apos;، لا %1</translation>
    </message>
    <message>
        <source>a cell is written &apos;   &apos;, or &apos; * &apos; when it is cleaned, not %1</source>
        <translation>تُكتب الخلية &apos;   &apos;، أو &apos; * &apos; حين تكون نظيفة، لا %1</translation>
    </message>
    <message>
        <source>stray text after the drawing</source>
        <translation>نص زائد بعد الرسم</translation>
    </message>
    <message>
        <source>the file goes on past 64 KiB, more than any board needs</source>
        <translation>يتجاوز الملف 64 KiB، أكثر مما تحتاجه أي لوحة</translation>
    </message>
    <message>
        <source>the challenge has no title; give one as &apos;title Clean a corridor&apos;</source>
        <translation>ليس للتحدي عنوان؛ أعطه عنوانًا مثل &apos;title نظّف ممرًا&apos;</translation>
    </message>
    <message>
        <source>the challenge has no goal; give one as &apos;goal clean&apos;</source>
        <translation>ليس للتحدي هدف؛ أعطه هدفًا مثل &apos;goal clean&apos;</translation>
    </message>
    <message>
        <source>the challenge has no boards; name one as &apos;board room.board&apos; or generate some as &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>ليس للتحدي لوحات؛ سمِّ لوحة مثل &apos;board room.board&apos; أو أنشئ بعضها مثل &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the bar for the median steps is above the step limit of %1</source>
        <translation>حدّ وسيط الخطوات أعلى من حدّ الخطوات %1</translation>
    </message>
    <message>
        <source>the cell %1 %2 lies outside the board of line %3, which has %4 columns and %5 rows</source>
        <translation>الخلية %1 %2 خارج لوحة السطر %3، التي فيها أعمدة عددها %4 وصفوف عددها %5</translation>
    </message>
    <message>
        <source>this challenge file is of version %1, and this program reads version 1</source>
        <translation>ملف التحدي هذا من الإصدار %1، وهذا البرنامج يقرأ الإصدار 1</translation>
    </message>
    <message>
        <source>not a challenge file: the first line must be %1</source>
        <translation>ليس ملف تحدٍّ: يجب أن يكون السطر الأول %1</translation>
    </message>
    <message>
        <source>%1 is a whole number from %2 to %3, not %4</source>
        <translation>%1 عدد صحيح من %2 إلى %3، لا %4</translation>
    </message>
    <message>
        <source>%1 is given twice; the first is on line %2</source>
        <translation>%1 مذكور مرتين؛ المرة الأولى في السطر %2</translation>
    </message>
    <message>
        <source>a language is named by its tag in brackets, as in %1</source>
        <translation>تُسمّى اللغة برمزها بين قوسين معقوفين، كما في %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>يُكتب %1</translation>
    </message>
    <message>
        <source>a setting starts at the beginning of its line</source>
        <translation>يبدأ الإعداد في أول سطره</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>العنوان فارغ</translation>
    </message>
    <message>
        <source>the step limit</source>
        <translation>حدّ الخطوات</translation>
    </message>
    <message>
        <source>the bar for the median steps</source>
        <translation>حدّ وسيط الخطوات</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, task, goal, step-limit, median-steps, board or generate</source>
        <translation>%1 ليس إعدادًا؛ استعمل title أو task أو goal أو step-limit أو median-steps أو board أو generate</translation>
    </message>
    <message>
        <source>a goal is written &apos;goal NAME&apos;: clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>يُكتب الهدف &apos;goal NAME&apos;: clean أو halts أو ends-at أو facing أو wall-ahead أو no-crash أو max-steps</translation>
    </message>
    <message>
        <source>the goal %1 is given twice</source>
        <translation>الهدف %1 مذكور مرتين</translation>
    </message>
    <message>
        <source>the column</source>
        <translation>العمود</translation>
    </message>
    <message>
        <source>the row</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>the most steps</source>
        <translation>أكثر عدد من الخطوات</translation>
    </message>
    <message>
        <source>%1 is no goal; use clean, halts, ends-at, facing, wall-ahead, no-crash or max-steps</source>
        <translation>%1 ليس هدفًا؛ استعمل clean أو halts أو ends-at أو facing أو wall-ahead أو no-crash أو max-steps</translation>
    </message>
    <message>
        <source>a challenge checks at most %1 boards, and this line brings it to %2</source>
        <translation>يفحص التحدي لوحات عددها %1 على الأكثر، وهذا السطر يجعل عددها %2</translation>
    </message>
    <message>
        <source>a board file is named by its place beside the challenge, as in &apos;board room.board&apos; or &apos;board rooms/small.board&apos;; %1 is not such a name</source>
        <translation>يُسمّى ملف اللوحة بمكانه بجانب التحدي، كما في &apos;board room.board&apos; أو &apos;board rooms/small.board&apos;؛ %1 ليس اسمًا كهذا</translation>
    </message>
    <message>
        <source>the board file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>لا يمكن قراءة ملف اللوحة %1: في سطره %2، العمود %3، %4</translation>
    </message>
    <message>
        <source>the board file %1</source>
        <translation>ملف اللوحة %1</translation>
    </message>
    <message>
        <source>the board drawn from here has no line &apos;end&apos; after its drawing</source>
        <translation>اللوحة المرسومة من هنا ليس بعد رسمها سطر &apos;end&apos;</translation>
    </message>
    <message>
        <source>the board drawn here</source>
        <translation>اللوحة المرسومة هنا</translation>
    </message>
    <message>
        <source>%1 has no robot on it (&apos;robot none&apos;), so every program would crash at its first step; place the robot on the board</source>
        <translation>%1 ليس عليها روبوت (&apos;robot none&apos;)، فكل برنامج سيصطدم في خطوته الأولى؛ ضع الروبوت على اللوحة</translation>
    </message>
    <message>
        <source>generated boards are written &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;, as in &apos;generate 15 9 24 seeds 1 to 200&apos;</source>
        <translation>تُكتب اللوحات المُنشأة &apos;generate COLUMNS ROWS BORDERS seeds FIRST to LAST&apos;، كما في &apos;generate 15 9 24 seeds 1 to 200&apos;</translation>
    </message>
    <message>
        <source>the number of columns</source>
        <translation>عدد الأعمدة</translation>
    </message>
    <message>
        <source>the number of rows</source>
        <translation>عدد الصفوف</translation>
    </message>
    <message>
        <source>the number of borders</source>
        <translation>عدد الجدران</translation>
    </message>
    <message>
        <source>a seed</source>
        <translation>بذرة</translation>
    </message>
    <message>
        <source>the last seed is below the first</source>
        <translation>البذرة الأخيرة أصغر من الأولى</translation>
    </message>
    <message>
        <source>the file goes on past 256 KiB</source>
        <translation>يتجاوز الملف 256 KiB</translation>
    </message>
    <message>
        <source>median steps %1</source>
        <translation>وسيط الخطوات %1</translation>
    </message>
    <message>
        <source>steps to clean: mean %1, median %2</source>
        <translation>الخطوات حتى النظافة: المتوسط %1، الوسيط %2</translation>
    </message>
    <message>
        <source>simulated ms to clean: mean %1, median %2</source>
        <translation>ms المحاكاة حتى النظافة: المتوسط %1، الوسيط %2</translation>
    </message>
    <message>
        <source>crashes %1, errors %2</source>
        <translation>اصطدم: %1، أخطاء: %2</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>توقف: %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the run was interrupted, so %1 was not written</source>
        <translation>قُطع التشغيل، لذا لم يُكتب %1</translation>
    </message>
    <message>
        <source>the board file %1 leads outside the challenge&apos;s folder</source>
        <translation>ملف اللوحة %1 يؤدي إلى خارج مجلد التحدي</translation>
    </message>
    <message>
        <source>the course has no title; give one as &apos;title First steps&apos;</source>
        <translation>ليس للدورة عنوان؛ أعطها عنوانًا مثل &apos;title الخطوات الأولى&apos;</translation>
    </message>
    <message>
        <source>the course has no lessons; name one as &apos;lesson walk.challenge&apos;</source>
        <translation>ليس للدورة دروس؛ سمِّ درسًا مثل &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>this course file is of version %1, and this program reads version 1</source>
        <translation>ملف الدورة هذا من الإصدار %1، وهذا البرنامج يقرأ الإصدار 1</translation>
    </message>
    <message>
        <source>not a course file: the first line must be %1</source>
        <translation>ليس ملف دورة: يجب أن يكون السطر الأول %1</translation>
    </message>
    <message>
        <source>a starter program has at most %1 lines</source>
        <translation>لبرنامج البداية %1 سطر على الأكثر</translation>
    </message>
    <message>
        <source>%1 belongs to the course and comes before its first lesson, on line %2</source>
        <translation>%1 يخص الدورة ويأتي قبل درسها الأول، في السطر %2</translation>
    </message>
    <message>
        <source>%1 belongs to a lesson; name the lesson above it first, as in &apos;lesson walk.challenge&apos;</source>
        <translation>%1 يخص درسًا؛ سمِّ الدرس فوقه أولًا، كما في &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>the lessons open one after another, written &apos;lessons in-turn&apos;, or all at once, written &apos;lessons any-order&apos;</source>
        <translation>تُفتح الدروس واحدًا بعد الآخر، وتُكتب &apos;lessons in-turn&apos;، أو كلها معًا، وتُكتب &apos;lessons any-order&apos;</translation>
    </message>
    <message>
        <source>a lesson is written &apos;lesson NAME&apos;, as in &apos;lesson walk.challenge&apos;</source>
        <translation>يُكتب الدرس &apos;lesson NAME&apos;، كما في &apos;lesson walk.challenge&apos;</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file beside the course, as in &apos;lesson walk.challenge&apos; or &apos;lesson lessons/walk.challenge&apos;; %1 is not such a name</source>
        <translation>يُسمّى الدرس بملف تحديه بجانب الدورة، كما في &apos;lesson walk.challenge&apos; أو &apos;lesson lessons/walk.challenge&apos;؛ %1 ليس اسمًا كهذا</translation>
    </message>
    <message>
        <source>the lesson %1 is given twice; the first is on line %2</source>
        <translation>الدرس %1 مذكور مرتين؛ المرة الأولى في السطر %2</translation>
    </message>
    <message>
        <source>a course has at most %1 lessons</source>
        <translation>للدورة %1 درس على الأكثر</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be read: at its line %2, column %3, %4</source>
        <translation>لا يمكن قراءة ملف التحدي %1: في سطره %2، العمود %3، %4</translation>
    </message>
    <message>
        <source>a hint is written &apos;hint FAILURES TEXT&apos;, the failed checks after which it opens and its text, as in &apos;hint 2 Turn before you go.&apos;</source>
        <translation>يُكتب التلميح &apos;hint FAILURES TEXT&apos;، أي الفحوص الفاشلة التي يُفتح بعدها ثم نصه، كما في &apos;hint 2 استدر قبل أن تتحرك.&apos;</translation>
    </message>
    <message>
        <source>the failed checks before a hint</source>
        <translation>عدد الفحوص الفاشلة قبل التلميح</translation>
    </message>
    <message>
        <source>the hints open in their order, and the hint before this one opens after %1 failed checks</source>
        <translation>تُفتح التلميحات بترتيبها، والتلميح الذي قبل هذا يُفتح بعد %1 من الفحوص الفاشلة</translation>
    </message>
    <message>
        <source>a lesson has at most %1 hints</source>
        <translation>للدرس %1 تلميح على الأكثر</translation>
    </message>
    <message>
        <source>%1 gives a hint in another language, and goes below the hint it translates</source>
        <translation>%1 يعطي تلميحًا بلغة أخرى، ويأتي تحت التلميح الذي يترجمه</translation>
    </message>
    <message>
        <source>the hint is empty</source>
        <translation>التلميح فارغ</translation>
    </message>
    <message>
        <source>the challenge file %1 leads outside the course&apos;s folder</source>
        <translation>ملف التحدي %1 يؤدي إلى خارج مجلد الدورة</translation>
    </message>
    <message>
        <source>the challenge file %1 cannot be opened</source>
        <translation>لا يمكن فتح ملف التحدي %1</translation>
    </message>
    <message>
        <source>the board file %1 cannot be opened</source>
        <translation>لا يمكن فتح ملف اللوحة %1</translation>
    </message>
    <message>
        <source>this progress is of the course %1, not of %2</source>
        <translation>هذا التقدم للدورة %1، لا للدورة %2</translation>
    </message>
    <message>
        <source>the file names no course; give its title as &apos;course First steps&apos;</source>
        <translation>لا يسمّي الملف دورة؛ أعطِ عنوانها مثل &apos;course الخطوات الأولى&apos;</translation>
    </message>
    <message>
        <source>the file gives no &apos;course-hash&apos; of the course&apos;s text</source>
        <translation>لا يعطي الملف &apos;course-hash&apos; لنص الدورة</translation>
    </message>
    <message>
        <source>the hand-in has no learner&apos;s name; give it as &apos;name Ada&apos;</source>
        <translation>ليس للتسليم اسم متعلّم؛ أعطه مثل &apos;name Ada&apos;</translation>
    </message>
    <message>
        <source>not a progress file or a hand-in: the first line must be %1 or %2</source>
        <translation>ليس ملف تقدم ولا تسليمًا: يجب أن يكون السطر الأول %1 أو %2</translation>
    </message>
    <message>
        <source>%1 comes before the first lesson, on line %2</source>
        <translation>%1 يأتي قبل الدرس الأول، في السطر %2</translation>
    </message>
    <message>
        <source>the course&apos;s title is empty</source>
        <translation>عنوان الدورة فارغ</translation>
    </message>
    <message>
        <source>the course&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>بصمة الدورة ستة عشر رمزًا من 0 إلى 9 ومن a إلى f</translation>
    </message>
    <message>
        <source>the lesson&apos;s hash is sixteen digits of 0 to 9 and a to f</source>
        <translation>بصمة الدرس ستة عشر رمزًا من 0 إلى 9 ومن a إلى f</translation>
    </message>
    <message>
        <source>a progress file has no learner&apos;s name; only a hand-in gives one</source>
        <translation>ليس لملف التقدم اسم متعلّم؛ التسليم وحده يعطيه</translation>
    </message>
    <message>
        <source>a lesson is named by its challenge file, as in &apos;lesson walk.challenge&apos;; %1 is not such a name</source>
        <translation>يُسمّى الدرس بملف تحديه، كما في &apos;lesson walk.challenge&apos;؛ %1 ليس اسمًا كهذا</translation>
    </message>
    <message>
        <source>the file holds at most %1 lessons</source>
        <translation>يحوي الملف %1 درس على الأكثر</translation>
    </message>
    <message>
        <source>the tries</source>
        <translation>عدد المحاولات</translation>
    </message>
    <message>
        <source>the failed tries</source>
        <translation>عدد المحاولات الفاشلة</translation>
    </message>
    <message>
        <source>the hints opened</source>
        <translation>عدد التلميحات المفتوحة</translation>
    </message>
    <message>
        <source>written &apos;passed yes&apos; or &apos;passed no&apos;</source>
        <translation>يُكتب &apos;passed yes&apos; أو &apos;passed no&apos;</translation>
    </message>
    <message>
        <source>the lesson %1 has more failed tries than tries</source>
        <translation>للدرس %1 محاولات فاشلة أكثر من المحاولات</translation>
    </message>
    <message>
        <source>the lesson %1 is passed, yet none of its tries passed</source>
        <translation>الدرس %1 مُجتاز، ولم تنجح أي من محاولاته</translation>
    </message>
    <message>
        <source>the file goes on past 2 MiB</source>
        <translation>يتجاوز الملف 2 MiB</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>الاسم فارغ</translation>
    </message>
    <message>
        <source>a name is letters, digits, blanks and punctuation</source>
        <translation>الاسم حروف وأرقام ومسافات وعلامات ترقيم</translation>
    </message>
    <message>
        <source>a name has at most %1 characters</source>
        <translation>للاسم %1 حرف على الأكثر</translation>
    </message>
    <message>
        <source>a progress file, not a hand-in: it names no learner</source>
        <translation>ملف تقدم لا تسليم: لا يسمّي متعلّمًا</translation>
    </message>
    <message>
        <source>a hand-in for the course %1, not for this one</source>
        <translation>تسليم للدورة %1، لا لهذه الدورة</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>لا يمكن فتح المجلد %1</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>لم تُجرَّب</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>لا يمكن قراءة التقدم المحفوظ لهذه الدورة (%1)؛ احتُفظ به باسم %2، وتبدأ الدورة من جديد</translation>
    </message>
    <message>
        <source>No course is open: open one with &quot;Open course…&quot; first</source>
        <translation>لا توجد دورة مفتوحة: افتح دورة أولًا من «فتح دورة…»</translation>
    </message>
    <message>
        <source>The course has no such lesson</source>
        <translation>لا تحتوي الدورة على هذا الدرس</translation>
    </message>
    <message>
        <source>This lesson opens once the lesson before it is passed</source>
        <translation>يُفتح هذا الدرس حين تنجح في الدرس الذي قبله</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>تلميح جاهز: اضغط «تلميح» لقراءته.</translation>
    </message>
    <message>
        <source>No hint is open yet: check your program first</source>
        <translation>لا يوجد تلميح مفتوح بعد: افحص برنامجك أولًا</translation>
    </message>
    <message>
        <source>Exported the progress to %1.</source>
        <translation>صُدّر التقدم إلى %1.</translation>
    </message>
    <message>
        <source>Handed in as %1: give this file to your teacher.</source>
        <translation>سُلِّم باسم %1: أعطِ هذا الملف لمعلمك.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Hint %1: %2</source>
        <translation>التلميح %1: %2</translation>
    </message>
    <message>
        <source>Lesson %1 of %2: %3</source>
        <translation>الدرس %1 من %2: %3</translation>
    </message>
    <message>
        <source>Passed! Next: %1</source>
        <translation>نجحت! التالي: %1</translation>
    </message>
    <message>
        <source>Passed!</source>
        <translation>نجحت!</translation>
    </message>
    <message>
        <source>handed in for an earlier version of the course: graded on today&apos;s lessons, which may have changed since</source>
        <translation>سُلِّم لإصدار سابق من الدورة: قُيِّم على دروس اليوم، وقد تكون تغيّرت منذ ذلك الحين</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lesson %1 has changed since</source>
        <translation>سُلِّم لإصدار سابق؛ تغيّر الدرس %1 منذ ذلك الحين</translation>
    </message>
    <message>
        <source>handed in for an earlier version; lessons %1 have changed since</source>
        <translation>سُلِّم لإصدار سابق؛ تغيّرت الدروس %1 منذ ذلك الحين</translation>
    </message>
    <message>
        <source>not graded, as the course has no such lesson: %1</source>
        <translation>لم يُقيَّم، إذ ليس في الدورة درس كهذا: %1</translation>
    </message>
    <message>
        <source>%1, so what it says of the lesson is not taken</source>
        <translation>%1، فلا يؤخذ بما يقوله عن الدرس</translation>
    </message>
    <message>
        <source>an older hand-in of this learner, %1, is not graded</source>
        <translation>تسليم أقدم لهذا المتعلّم، %1، لا يُقيَّم</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>اللوحة %1</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>البذرة %1</translation>
    </message>
    <message>
        <source>board seed %1</source>
        <translation>اللوحة ذات البذرة %1</translation>
    </message>
    <message>
        <source>On %1, %2.</source>
        <translation>على %1، %2.</translation>
    </message>
    <message>
        <source>On %1, %2 (line %3).</source>
        <translation>على %1، %2 (السطر %3).</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3.</source>
        <translation>على %1، في الخطوة %2، %3.</translation>
    </message>
    <message>
        <source>On %1, at step %2, %3 (line %4).</source>
        <translation>على %1، في الخطوة %2، %3 (السطر %4).</translation>
    </message>
    <message>
        <source>line %1 is empty, so the lines after it are never loaded</source>
        <translation>السطر %1 فارغ، لذلك لا تُحمَّل الأسطر التي بعده أبدًا</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run halts there</source>
        <translation>القفزة تذهب إلى الخانة %1، وهي فارغة، لذلك يتوقف البرنامج هناك</translation>
    </message>
    <message>
        <source>the jump goes to slot %1, which is empty, so the run goes on at the next filled slot</source>
        <translation>القفزة تذهب إلى الخانة %1، وهي فارغة، لذلك يتابع البرنامج من الخانة الممتلئة التالية</translation>
    </message>
    <message>
        <source>the robot never moves: Can only looks ahead, CanGo looks and steps</source>
        <translation>الروبوت لا يتحرك أبدًا: Can ينظر إلى الأمام فقط، و CanGo ينظر ويتقدم</translation>
    </message>
    <message>
        <source>the robot stepped before cleaning, so the cell it started on stays white</source>
        <translation>تقدّم الروبوت قبل أن ينظّف، لذلك تبقى الخلية التي بدأ منها بيضاء</translation>
    </message>
    <message>
        <source>Rnd chose to go on, and the robot ran into a wall: Rnd flips a coin, it does not look ahead</source>
        <translation>اختار Rnd التقدم فاصطدم الروبوت بجدار: Rnd يرمي عملة، ولا ينظر إلى الأمام</translation>
    </message>
    <message>
        <source>the robot took a Go without looking first and ran into a wall</source>
        <translation>نفّذ الروبوت Go دون أن ينظر أولًا فاصطدم بجدار</translation>
    </message>
    <message>
        <source>line %1 repeats for ever and the robot gets no further</source>
        <translation>السطر %1 يتكرر بلا نهاية ولا يتقدم الروبوت أكثر</translation>
    </message>
    <message>
        <source>lines %1 to %2 repeat for ever and the robot gets no further</source>
        <translation>الأسطر من %1 إلى %2 تتكرر بلا نهاية ولا يتقدم الروبوت أكثر</translation>
    </message>
    <message>
        <source>the robot stopped at the first wall it met, with its work not done</source>
        <translation>توقف الروبوت عند أول جدار صادفه، ولم يُنهِ عمله</translation>
    </message>
    <message>
        <source>the robot turned the wrong number of times, so it faces the wrong way</source>
        <translation>استدار الروبوت عددًا خاطئًا من المرات، لذلك يتجه إلى الجهة الخطأ</translation>
    </message>
    <message>
        <source>the jump lands one line off: to %1, not %2, the board passes</source>
        <translation>القفزة تقع سطرًا واحدًا بعيدًا: بـ %1 بدلًا من %2 تنجح اللوحة</translation>
    </message>
    <message>
        <source>the program passes this board with other coin flips: Rnd flips a coin, it does not always go one way</source>
        <translation>ينجح البرنامج في هذه اللوحة مع رميات أخرى للعملة: Rnd يرمي عملة، ولا يذهب دائمًا في الطريق نفسه</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards: %2 passed so far.</source>
        <comment>Check cancelled after %1 of %n board: %2 passed so far.</comment>
        <translation>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحة: نجح %2 حتى الآن.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من لوحة واحدة: نجح %2 حتى الآن.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من لوحتين: نجح %2 حتى الآن.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحات: نجح %2 حتى الآن.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحة: نجح %2 حتى الآن.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحة: نجح %2 حتى الآن.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed: the program passed all %n boards.</source>
        <comment>Passed: the program passed the %n board.</comment>
        <translation>
            <numerusform>نجح: نجح البرنامج في %n لوحة.</numerusform>
            <numerusform>نجح: نجح البرنامج في اللوحة الوحيدة.</numerusform>
            <numerusform>نجح: نجح البرنامج في اللوحتين كلتيهما.</numerusform>
            <numerusform>نجح: نجح البرنامج في كل اللوحات الـ%n.</numerusform>
            <numerusform>نجح: نجح البرنامج في كل اللوحات (%n لوحة).</numerusform>
            <numerusform>نجح: نجح البرنامج في كل اللوحات (%n لوحة).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not passed: %1 of %n boards passed.</source>
        <comment>Not passed: %1 of %n board passed.</comment>
        <translation>
            <numerusform>لم ينجح: نجح في %1 من %n لوحة.</numerusform>
            <numerusform>لم ينجح: نجح في %1 من لوحة واحدة.</numerusform>
            <numerusform>لم ينجح: نجح في %1 من لوحتين.</numerusform>
            <numerusform>لم ينجح: نجح في %1 من %n لوحات.</numerusform>
            <numerusform>لم ينجح: نجح في %1 من %n لوحة.</numerusform>
            <numerusform>لم ينجح: نجح في %1 من %n لوحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no line %1</source>
        <translation>لا يوجد سطر %1</translation>
    </message>
    <message>
        <source>an empty line: &quot;Start&quot; reads no further than here</source>
        <translation>سطر فارغ: لا يقرأ &quot;ابدأ&quot; أبعد من هنا</translation>
    </message>
    <message>
        <source>this line is not written the way a block writes its instruction, so it stays as written</source>
        <translation>هذا السطر غير مكتوب كما تكتب الكتلة أمرها، فيبقى كما كُتب</translation>
    </message>
    <message>
        <source>&quot;Start&quot; reads no further than the empty line %1, so a line inserted after it would never be loaded</source>
        <translation>لا يقرأ &quot;ابدأ&quot; أبعد من السطر الفارغ %1، فالسطر المُدرج بعده لن يُحمَّل أبدًا</translation>
    </message>
    <message>
        <source>slot 99 would have to move past the last slot, so no line can be inserted here</source>
        <translation>ستضطر الخانة 99 إلى الانتقال إلى ما بعد آخر خانة، فلا يمكن إدراج سطر هنا</translation>
    </message>
    <message numerus="yes">
        <source>tried %n times</source>
        <comment>tried once</comment>
        <translation>
            <numerusform>لم تُجرَّب</numerusform>
            <numerusform>جُرِّبت مرة واحدة</numerusform>
            <numerusform>جُرِّبت مرتين</numerusform>
            <numerusform>جُرِّبت %n مرات</numerusform>
            <numerusform>جُرِّبت %n مرة</numerusform>
            <numerusform>جُرِّبت %n مرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported the progress from %1: %2 of %n lessons passed.</source>
        <comment>Imported the progress from %1: %2 of %n lessons passed.</comment>
        <translation>
            <numerusform>استُورد التقدم من %1: نجحت في %2 من %n درس.</numerusform>
            <numerusform>استُورد التقدم من %1: نجحت في %2 من درس واحد.</numerusform>
            <numerusform>استُورد التقدم من %1: نجحت في %2 من درسين.</numerusform>
            <numerusform>استُورد التقدم من %1: نجحت في %2 من %n دروس.</numerusform>
            <numerusform>استُورد التقدم من %1: نجحت في %2 من %n درسًا.</numerusform>
            <numerusform>استُورد التقدم من %1: نجحت في %2 من %n درس.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next hint opens after %n more failed checks.</source>
        <comment>The next hint opens after one more failed check.</comment>
        <translation>
            <numerusform>يُفتح التلميح التالي بعد %n فحص فاشل آخر.</numerusform>
            <numerusform>يُفتح التلميح التالي بعد فحص فاشل واحد آخر.</numerusform>
            <numerusform>يُفتح التلميح التالي بعد فحصين فاشلين آخرين.</numerusform>
            <numerusform>يُفتح التلميح التالي بعد %n فحوص فاشلة أخرى.</numerusform>
            <numerusform>يُفتح التلميح التالي بعد %n فحصًا فاشلًا آخر.</numerusform>
            <numerusform>يُفتح التلميح التالي بعد %n فحص فاشل آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>the hints that open by count come before those that open on a mistake</source>
        <translation>التلميحات التي تُفتح بالعدد تأتي قبل التي تُفتح عند خطأ</translation>
    </message>
    <message>
        <source>a hint on a mistake is written &apos;hint when CODE TEXT&apos;, the mistake&apos;s code and its text, as in &apos;hint when clean-after-step Clean first.&apos;</source>
        <translation>يُكتب تلميح الخطأ هكذا &apos;hint when CODE TEXT&apos;، رمز الخطأ ونصه، كما في &apos;hint when clean-after-step Clean first.&apos;</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code; use one of %2</source>
        <translation>%1 ليس رمز أي خطأ؛ استخدم واحدًا من %2</translation>
    </message>
    <message>
        <source>the lesson has a hint on %1 already</source>
        <translation>في الدرس تلميح عن %1 من قبل</translation>
    </message>
    <message>
        <source>The check found a likely mistake: a hint on it is open.</source>
        <translation>وجد الفحص خطأً محتملًا: فُتح تلميح عنه.</translation>
    </message>
    <message>
        <source>Hint on your mistake: %1</source>
        <translation>تلميح عن خطئك: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n steps</source>
        <comment>%n step</comment>
        <translation>
            <numerusform>%n خطوة</numerusform>
            <numerusform>خطوة واحدة</numerusform>
            <numerusform>خطوتان</numerusform>
            <numerusform>%n خطوات</numerusform>
            <numerusform>%n خطوة</numerusform>
            <numerusform>%n خطوة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reachable cells left</source>
        <comment>%n reachable cell left</comment>
        <translation>
            <numerusform>لم تبقَ خلية يمكن بلوغها</numerusform>
            <numerusform>بقيت خلية واحدة يمكن بلوغها</numerusform>
            <numerusform>بقيت خليتان يمكن بلوغهما</numerusform>
            <numerusform>بقيت %n خلايا يمكن بلوغها</numerusform>
            <numerusform>بقيت %n خلية يمكن بلوغها</numerusform>
            <numerusform>بقيت %n خلية يمكن بلوغها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n cells cleaned</source>
        <comment>%1; %n cell cleaned</comment>
        <translation>
            <numerusform>%1؛ لم تُنظَّف أي خلية</numerusform>
            <numerusform>%1؛ نُظِّفت خلية واحدة</numerusform>
            <numerusform>%1؛ نُظِّفت خليتان</numerusform>
            <numerusform>%1؛ نُظِّفت %n خلايا</numerusform>
            <numerusform>%1؛ نُظِّفت %n خلية</numerusform>
            <numerusform>%1؛ نُظِّفت %n خلية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since step %1 this run repeats itself every %n steps: it will never finish</source>
        <comment>Since step %1 this run repeats itself every %n step: it will never finish</comment>
        <translation>
            <numerusform>منذ الخطوة %1 يكرر هذا التشغيل نفسه كل %n خطوة: لن ينتهي أبدًا</numerusform>
            <numerusform>منذ الخطوة %1 يكرر هذا التشغيل نفسه في كل خطوة: لن ينتهي أبدًا</numerusform>
            <numerusform>منذ الخطوة %1 يكرر هذا التشغيل نفسه كل خطوتين: لن ينتهي أبدًا</numerusform>
            <numerusform>منذ الخطوة %1 يكرر هذا التشغيل نفسه كل %n خطوات: لن ينتهي أبدًا</numerusform>
            <numerusform>منذ الخطوة %1 يكرر هذا التشغيل نفسه كل %n خطوة: لن ينتهي أبدًا</numerusform>
            <numerusform>منذ الخطوة %1 يكرر هذا التشغيل نفسه كل %n خطوة: لن ينتهي أبدًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>since step %1 it repeats itself every %n steps</source>
        <comment>since step %1 it repeats itself every %n step</comment>
        <translation>
            <numerusform>منذ الخطوة %1 يكرر نفسه كل %n خطوة</numerusform>
            <numerusform>منذ الخطوة %1 يكرر نفسه في كل خطوة</numerusform>
            <numerusform>منذ الخطوة %1 يكرر نفسه كل خطوتين</numerusform>
            <numerusform>منذ الخطوة %1 يكرر نفسه كل %n خطوات</numerusform>
            <numerusform>منذ الخطوة %1 يكرر نفسه كل %n خطوة</numerusform>
            <numerusform>منذ الخطوة %1 يكرر نفسه كل %n خطوة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cancelled after %n boards</source>
        <comment>cancelled after %n board</comment>
        <translation>
            <numerusform>أُلغي قبل إتمام أي لوحة</numerusform>
            <numerusform>أُلغي بعد لوحة واحدة</numerusform>
            <numerusform>أُلغي بعد لوحتين</numerusform>
            <numerusform>أُلغي بعد %n لوحات</numerusform>
            <numerusform>أُلغي بعد %n لوحة</numerusform>
            <numerusform>أُلغي بعد %n لوحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards: %1% cleaned (%2)</source>
        <comment>%n board: %1% cleaned (%2)</comment>
        <translation>
            <numerusform>%n لوحة: النظيفة %1% (%2)</numerusform>
            <numerusform>لوحة واحدة: النظيفة %1% (%2)</numerusform>
            <numerusform>لوحتان: النظيفة %1% (%2)</numerusform>
            <numerusform>%n لوحات: النظيفة %1% (%2)</numerusform>
            <numerusform>%n لوحة: النظيفة %1% (%2)</numerusform>
            <numerusform>%n لوحة: النظيفة %1% (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 with %n walls</source>
        <comment>%1 x %2 with %n wall</comment>
        <translation>
            <numerusform>%1 x %2 بلا جدران</numerusform>
            <numerusform>%1 x %2 فيها جدار واحد</numerusform>
            <numerusform>%1 x %2 فيها جداران</numerusform>
            <numerusform>%1 x %2 فيها %n جدران</numerusform>
            <numerusform>%1 x %2 فيها %n جدارًا</numerusform>
            <numerusform>%1 x %2 فيها %n جدار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shrunk %1 from %2 to %3 in %n runs: %4 (%5)</source>
        <comment>shrunk %1 from %2 to %3 in %n run: %4 (%5)</comment>
        <translation>
            <numerusform>تمّ تصغير %1 من %2 إلى %3 دون أي تشغيل: %4 (%5)</numerusform>
            <numerusform>تمّ تصغير %1 من %2 إلى %3 في تشغيل واحد: %4 (%5)</numerusform>
            <numerusform>تمّ تصغير %1 من %2 إلى %3 في تشغيلين: %4 (%5)</numerusform>
            <numerusform>تمّ تصغير %1 من %2 إلى %3 في %n تشغيلات: %4 (%5)</numerusform>
            <numerusform>تمّ تصغير %1 من %2 إلى %3 في %n تشغيلًا: %4 (%5)</numerusform>
            <numerusform>تمّ تصغير %1 من %2 إلى %3 في %n تشغيل: %4 (%5)</numerusform>
        </translation>
    </message>
    <message>
        <source>to see it fail: %1</source>
        <translation>لرؤية إخفاقه: %1</translation>
    </message>
    <message>
        <source>%1 is no setting; use title, lessons, lesson, starter, hint or predict</source>
        <translation>%1 ليس إعدادًا؛ استعمل title أو lessons أو lesson أو starter أو hint أو predict</translation>
    </message>
    <message>
        <source>a lesson asks for a prediction with &apos;predict&apos; alone on its line</source>
        <translation>يطلب الدرس توقعًا بكتابة &apos;predict&apos; وحدها في سطرها</translation>
    </message>
    <message>
        <source>A prediction names a cell of the board</source>
        <translation>يُسمّي التوقع خلية من اللوح</translation>
    </message>
    <message>
        <source>it stopped in %1, %2</source>
        <translation>توقف في %1، %2</translation>
    </message>
    <message>
        <source>it crashed in %1, %2</source>
        <translation>اصطدم في %1، %2</translation>
    </message>
    <message>
        <source>its program failed with the robot in %1, %2</source>
        <translation>فشل برنامجه والروبوت في %1، %2</translation>
    </message>
    <message>
        <source>it never stops, for the run repeats itself endlessly</source>
        <translation>لا يتوقف أبدًا، فالتشغيل يكرر نفسه بلا نهاية</translation>
    </message>
    <message>
        <source>it was still going at the step limit, in %1, %2</source>
        <translation>كان ما زال يسير عند حد الخطوات، في %1، %2</translation>
    </message>
    <message>
        <source>you said the robot would stop in %1, %2</source>
        <translation>قلت إن الروبوت سيتوقف في %1، %2</translation>
    </message>
    <message>
        <source>Right: %1; %2.</source>
        <translation>صحيح: %1؛ %2.</translation>
    </message>
    <message>
        <source>Not right: %1; %2.</source>
        <translation>غير صحيح: %1؛ %2.</translation>
    </message>
    <message>
        <source>this file is of version %1, and this program reads versions 1 and 2</source>
        <translation>هذا الملف من الإصدار %1، وهذا البرنامج يقرأ الإصدارين 1 و2</translation>
    </message>
    <message>
        <source>%1 is no setting; use course, course-hash, name, lesson, lesson-hash, tries, failures, hints, passed, predictions-right, predictions-wrong, last-prediction, last-run, mistake-hints or program</source>
        <translation>%1 ليس إعدادًا؛ استعمل course أو course-hash أو name أو lesson أو lesson-hash أو tries أو failures أو hints أو passed أو predictions-right أو predictions-wrong أو last-prediction أو last-run أو mistake-hints أو program</translation>
    </message>
    <message>
        <source>the right predictions</source>
        <translation>عدد التوقعات الصحيحة</translation>
    </message>
    <message>
        <source>the wrong predictions</source>
        <translation>عدد التوقعات الخاطئة</translation>
    </message>
    <message>
        <source>written &apos;last-run END COLUMN ROW FACING&apos;, as in &apos;last-run halted 5 4 north&apos;</source>
        <translation>يُكتب &apos;last-run END COLUMN ROW FACING&apos;، كما في &apos;last-run halted 5 4 north&apos;</translation>
    </message>
    <message>
        <source>written &apos;last-prediction COLUMN ROW FACING&apos;, as in &apos;last-prediction 3 4 east&apos;</source>
        <translation>يُكتب &apos;last-prediction COLUMN ROW FACING&apos;، كما في &apos;last-prediction 3 4 east&apos;</translation>
    </message>
    <message>
        <source>a run&apos;s end is written halted, crashed, failed, endless-loop or step-limit</source>
        <translation>تُكتب نهاية التشغيل halted أو crashed أو failed أو endless-loop أو step-limit</translation>
    </message>
    <message>
        <source>a facing is written north, east, south or west</source>
        <translation>يُكتب الاتجاه north أو east أو south أو west</translation>
    </message>
    <message>
        <source>written &apos;mistake-hints CODE …&apos;, at most %1 codes</source>
        <translation>يُكتب &apos;mistake-hints CODE …&apos;، وعدد الرموز %1 على الأكثر</translation>
    </message>
    <message>
        <source>%1 is no mistake&apos;s code</source>
        <translation>%1 ليس رمز أي خطأ</translation>
    </message>
    <message>
        <source>the mistake %1 is given twice</source>
        <translation>الخطأ %1 مذكور مرتين</translation>
    </message>
    <message>
        <source>the lesson %1 keeps a last prediction that its counts leave out</source>
        <translation>يحفظ الدرس %1 توقعًا أخيرًا لا تشمله أعداده</translation>
    </message>
    <message>
        <source>the lesson %1 gives &apos;last-prediction&apos; and &apos;last-run&apos; together or neither</source>
        <translation>يذكر الدرس %1 &apos;last-prediction&apos; و&apos;last-run&apos; معًا أو لا يذكر أيًّا منهما</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Click to set or take away a breakpoint (F9)</source>
        <translation>انقر لوضع نقطة توقف أو إزالتها (F9)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <source>Open challenge:</source>
        <translation>فتح تحدٍّ:</translation>
    </message>
    <message>
        <source>From a file…</source>
        <translation>من ملف…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>the failing board</source>
        <translation>اللوحة التي فشل فيها</translation>
    </message>
    <message>
        <source>the saved board</source>
        <translation>اللوحة المحفوظة</translation>
    </message>
    <message>
        <source>Another tab saved its work over this one&apos;s. This tab keeps its own text and board, and saves them again when they change.</source>
        <translation>حفظت علامة تبويب أخرى عملها فوق عمل هذه العلامة. تحتفظ هذه العلامة بنصها ولوحتها، وتحفظهما من جديد عندما يتغيران.</translation>
    </message>
    <message>
        <source>The checker finds nothing in the text.</source>
        <translation>لا يجد الفاحص شيئًا في النص.</translation>
    </message>
    <message>
        <source>This browser keeps no work for this page: save the program and the board as files.</source>
        <translation>لا يحتفظ هذا المتصفح بأي عمل لهذه الصفحة: احفظ البرنامج واللوحة في ملفات.</translation>
    </message>
    <message>
        <source>The link to this program and board is copied (%1 characters).</source>
        <translation>نُسخ رابط هذا البرنامج وهذه اللوحة (عدد الحروف: %1).</translation>
    </message>
    <message>
        <source>The link to this program and board: %1</source>
        <translation>رابط هذا البرنامج وهذه اللوحة: %1</translation>
    </message>
    <message>
        <source>the link&apos;s board</source>
        <translation>لوحة الرابط</translation>
    </message>
    <message>
        <source>This link is damaged: it holds no program and board that can be read. Nothing was changed</source>
        <translation>هذا الرابط تالف: لا يحتوي على برنامج ولوحة يمكن قراءتهما. لم يتغير شيء</translation>
    </message>
    <message>
        <source>The page&apos;s keys</source>
        <translation>مفاتيح الصفحة</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the latest changes are not kept when the page closes: save the program and the board as files.</source>
        <translation>مساحة تخزين المتصفح لهذه الصفحة ممتلئة، لذا لن تُحفظ آخر التغييرات عند إغلاق الصفحة: احفظ البرنامج واللوحة في ملفات.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>About Robot simulation</source>
        <translation>حول محاكاة الروبوت</translation>
    </message>
    <message>
        <source>A tap on a line between two cells adds or takes away a wall; a tap in a cell puts the robot there, and on the robot turns it.</source>
        <translation>النقر على خط بين خليتين يضيف جدارًا أو يزيله؛ والنقر داخل خلية يضع الروبوت فيها، والنقر على الروبوت يديره.</translation>
    </message>
    <message>
        <source>Boards checked</source>
        <translation>اللوحات المفحوصة</translation>
    </message>
    <message>
        <source>Or follow a course:</source>
        <translation>أو تابع دورة:</translation>
    </message>
    <message>
        <source>A course from a file…</source>
        <translation>دورة من ملف…</translation>
    </message>
    <message>
        <source>The browser&apos;s storage for this page is full, so the course&apos;s progress is not kept: export it as a file.</source>
        <translation>مساحة تخزين المتصفح لهذه الصفحة ممتلئة، لذلك لا يُحفظ تقدم الدورة: صدّره إلى ملف.</translation>
    </message>
    <message>
        <source>Graded the hand-ins: the report is %1.</source>
        <translation>قُيِّمت التسليمات: التقرير هو %1.</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>البذرة:</translation>
    </message>
    <message>
        <source>Robot simulation
Touch and hold the page for more: its menu does what the keys do on a keyboard.</source>
        <translation>محاكاة الروبوت
المس الصفحة مطوّلًا للمزيد: قائمتها تفعل ما تفعله المفاتيح على لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>الدورة</translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled after %1 of %n boards.</source>
        <comment>Check cancelled after %1 of %n board.</comment>
        <translation>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحة.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من لوحة واحدة.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من لوحتين.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحات.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحة.</numerusform>
            <numerusform>أُلغي الفحص بعد %1 من %n لوحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>For the teacher:</source>
        <translation>للمعلّم:</translation>
    </message>
    <message>
        <source>Grade your class&apos;s hand-ins: choose the course, then the hand-ins; the report is downloaded.</source>
        <translation>قيّم تسليمات صفّك: اختر الدورة، ثم التسليمات؛ يُنزَّل التقرير.</translation>
    </message>
    <message numerus="yes">
        <source>%n findings: Shift+F7 lists them.</source>
        <comment>%n finding: Shift+F7 lists them.</comment>
        <translation>
            <numerusform>%n ملاحظة: يعرضها Shift+F7.</numerusform>
            <numerusform>ملاحظة واحدة: يعرضها Shift+F7.</numerusform>
            <numerusform>ملاحظتان: يعرضهما Shift+F7.</numerusform>
            <numerusform>%n ملاحظات: يعرضها Shift+F7.</numerusform>
            <numerusform>%n ملاحظة: يعرضها Shift+F7.</numerusform>
            <numerusform>%n ملاحظة: يعرضها Shift+F7.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checker finds %n things in the text:</source>
        <comment>The checker finds %n thing in the text:</comment>
        <translation>
            <numerusform>يجد الفاحص %n شيء في النص:</numerusform>
            <numerusform>يجد الفاحص شيئًا واحدًا في النص:</numerusform>
            <numerusform>يجد الفاحص شيئين في النص:</numerusform>
            <numerusform>يجد الفاحص %n أشياء في النص:</numerusform>
            <numerusform>يجد الفاحص %n شيئًا في النص:</numerusform>
            <numerusform>يجد الفاحص %n شيء في النص:</numerusform>
        </translation>
    </message>
    <message>
        <source>Grading the hand-ins…</source>
        <translation>يجري تقييم التسليمات…</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>الكتل</translation>
    </message>
    <message>
        <source>Loading the blocks…</source>
        <translation>جارٍ تحميل الكتل…</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>The blocks could not be loaded. They need the network the first time.</source>
        <translation>تعذّر تحميل الكتل. تحتاج إلى الشبكة في المرة الأولى.</translation>
    </message>
    <message>
        <source>The way it will face</source>
        <translation>الجهة التي سيتجه إليها</translation>
    </message>
    <message>
        <source>Facing north</source>
        <translation>متجهًا إلى الشمال</translation>
    </message>
    <message>
        <source>Facing east</source>
        <translation>متجهًا إلى الشرق</translation>
    </message>
    <message>
        <source>Facing south</source>
        <translation>متجهًا إلى الجنوب</translation>
    </message>
    <message>
        <source>Facing west</source>
        <translation>متجهًا إلى الغرب</translation>
    </message>
    <message>
        <source>Predict, then run is on.</source>
        <translation>«توقّع ثم شغّل» مفعّل.</translation>
    </message>
    <message>
        <source>Predict, then run is off.</source>
        <translation>«توقّع ثم شغّل» معطّل.</translation>
    </message>
    <message>
        <source>Chosen: %1. Now choose the cell where the robot will stop or crash.</source>
        <translation>اخترت: %1. اختر الآن الخلية التي سيتوقف فيها الروبوت أو يصطدم.</translation>
    </message>
    <message>
        <source>Press Start to see what happens.</source>
        <translation>اضغط «ابدأ» لترى ما يحدث.</translation>
    </message>
    <message>
        <source>Choose the cell where you think the robot will stop or crash, and the way it will face.</source>
        <translation>اختر الخلية التي تظن أن الروبوت سيتوقف فيها أو يصطدم، والجهة التي سيتجه إليها.</translation>
    </message>
    <message>
        <source>By keys on the board: the arrows move, Space chooses the cell and turns it, Shift and an arrow choose the way.</source>
        <translation>بالمفاتيح على اللوح: الأسهم تحرّك، والمسافة تختار الخلية وتديرها، وShift مع سهم يختار الجهة.</translation>
    </message>
    <message>
        <source>First say what the robot will do.</source>
        <translation>قل أولًا ما سيفعله الروبوت.</translation>
    </message>
    <message>
        <source>Conditional instructions</source>
        <translation>الأوامر الشرطية</translation>
    </message>
    <message>
        <source>Blocks keep their place: to move a line, delete it and add it where it goes.</source>
        <translation>تبقى الكتل في مكانها: لنقل سطر، احذفه وأضفه حيث يجب أن يكون.</translation>
    </message>
    <message>
        <source>-1 halts the program</source>
        <translation>-1 يوقف البرنامج</translation>
    </message>
    <message>
        <source>Tap the block to jump to</source>
        <translation>انقر الكتلة التي يُقفز إليها</translation>
    </message>
    <message>
        <source>This jump led to slot %1, which was deleted: choose its target again.</source>
        <translation>كان هذا القفز يؤدي إلى الخانة %1 التي حُذفت: اختر هدفه من جديد.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL when your language is written right to left, and LTR otherwise; Qt lays out the windows by it.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Loads the program text and runs it from slot 00</source>
        <translation>يحمّل نص البرنامج ويشغّله من الخانة 00</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Stops the run and makes every cell white again</source>
        <translation>يوقف التشغيل ويعيد كل خلية بيضاء</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>Shortens the pause after each move or turn by 10 ms</source>
        <translation>يقصّر الاستراحة بعد كل حركة أو دوران 10 مللي ثانية</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>Lengthens the pause after each move or turn by 10 ms</source>
        <translation>يطيل الاستراحة بعد كل حركة أو دوران 10 مللي ثانية</translation>
    </message>
    <message>
        <source>Prog 1</source>
        <translation>برنامج 1</translation>
    </message>
    <message>
        <source>Loads the shipped program prog1.txt</source>
        <translation>يحمّل البرنامج المرفق prog1.txt</translation>
    </message>
    <message>
        <source>Prog 2</source>
        <translation>برنامج 2</translation>
    </message>
    <message>
        <source>Loads the shipped program prog2.txt</source>
        <translation>يحمّل البرنامج المرفق prog2.txt</translation>
    </message>
    <message>
        <source>Prog 3</source>
        <translation>برنامج 3</translation>
    </message>
    <message>
        <source>Loads the shipped program prog3.txt</source>
        <translation>يحمّل البرنامج المرفق prog3.txt</translation>
    </message>
    <message>
        <source>Load From File</source>
        <translation>تحميل من ملف</translation>
    </message>
    <message>
        <source>Loads a program file of your choice</source>
        <translation>يحمّل ملف برنامج تختاره</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Columns of the next board</source>
        <translation>أعمدة اللوحة التالية</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <source>Rows of the next board</source>
        <translation>صفوف اللوحة التالية</translation>
    </message>
    <message>
        <source>Max borders</source>
        <translation>أقصى عدد جدران</translation>
    </message>
    <message>
        <source>Wall segments drawn on the next board</source>
        <translation>قطع الجدران على اللوحة التالية</translation>
    </message>
    <message>
        <source>Generate Grid</source>
        <translation>لوحة جديدة</translation>
    </message>
    <message>
        <source>Makes a new board of the chosen size</source>
        <translation>ينشئ لوحة جديدة بالحجم المختار</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>The program, one instruction a line; next runs line %1, slot %2</source>
        <translation>البرنامج، أمر في كل سطر؛ يعمل بعدها السطر %1، الخانة %2</translation>
    </message>
    <message>
        <source>The program, one instruction a line</source>
        <translation>البرنامج، أمر في كل سطر</translation>
    </message>
    <message>
        <source>Open board</source>
        <translation>فتح لوحة</translation>
    </message>
    <message>
        <source>Program files (*.txt)</source>
        <translation>ملفات البرامج (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>صفحات الويب (*.html)</translation>
    </message>
    <message>
        <source>Challenge files (*.challenge)</source>
        <translation>ملفات التحديات (*.challenge)</translation>
    </message>
    <message>
        <source>Open challenge</source>
        <translation>فتح تحدٍّ</translation>
    </message>
    <message>
        <source>check the program against it</source>
        <translation>فحص البرنامج به</translation>
    </message>
    <message>
        <source>No challenge is open: open one with &quot;Open challenge…&quot; first, then %1</source>
        <translation>لا تحدي مفتوح: افتح واحدًا أولًا عبر &quot;فتح تحدٍّ…&quot;، ثم يمكنك %1</translation>
    </message>
    <message>
        <source>A check is under way: wait for its result, or cancel it</source>
        <translation>فحص جارٍ: انتظر نتيجته أو ألغه</translation>
    </message>
    <message>
        <source>A class is being graded: wait for its report, or cancel it</source>
        <translation>تقييم صف جارٍ: انتظر تقريره أو ألغه</translation>
    </message>
    <message>
        <source>Grade a class</source>
        <translation>تقييم صف</translation>
    </message>
    <message>
        <source>Grade a folder</source>
        <translation>تقييم مجلد</translation>
    </message>
    <message>
        <source>The folder %1 holds no program files (*.txt) to grade</source>
        <translation>المجلد %1 لا يحوي ملفات برامج (*.txt) للتقييم</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>حفظ تقرير الصف</translation>
    </message>
    <message>
        <source>Grading cancelled: no report was written.</source>
        <translation>أُلغي التقييم: لم يُكتب تقرير.</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <translation>تعذّرت كتابة التقرير.</translation>
    </message>
    <message>
        <source>Board %1 (drawn in the challenge)</source>
        <translation>اللوحة %1 (مرسومة في التحدي)</translation>
    </message>
    <message>
        <source>%1 boards of %2 x %3 with %4 walls (seeds %5 to %6)</source>
        <translation>%1 لوحة بحجم %2 x %3 فيها %4 جدار (البذور من %5 إلى %6)</translation>
    </message>
    <message>
        <source>Boards of the challenge</source>
        <translation>لوحات التحدي</translation>
    </message>
    <message>
        <source>Check program</source>
        <translation>فحص البرنامج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Grade a class…</source>
        <translation>تقييم صف…</translation>
    </message>
    <message>
        <source>Grade a folder…</source>
        <translation>تقييم مجلد…</translation>
    </message>
    <message>
        <source>Failing boards</source>
        <translation>اللوحات التي لم ينجح فيها</translation>
    </message>
    <message>
        <source>Boards (choose one to open it):</source>
        <translation>اللوحات (اختر واحدة لفتحها):</translation>
    </message>
    <message>
        <source>Failing boards (choose one to open it with the program that failed):</source>
        <translation>اللوحات التي لم ينجح فيها (اختر واحدة لفتحها مع البرنامج الذي أخفق):</translation>
    </message>
    <message>
        <source>Nothing found: every line does what it says.</source>
        <translation>لم يوجد شيء: كل سطر يفعل ما يقوله.</translation>
    </message>
    <message>
        <source>Check text</source>
        <translation>فحص النص</translation>
    </message>
    <message>
        <source>Findings in the program text</source>
        <translation>ملاحظات على نص البرنامج</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>السطر %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Board files (*.board)</source>
        <translation>ملفات اللوحات (*.board)</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>رسوم GIF متحركة (*.gif)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Save board</source>
        <translation>حفظ اللوحة</translation>
    </message>
    <message>
        <source>Save program</source>
        <translation>حفظ البرنامج</translation>
    </message>
    <message>
        <source>Save animation</source>
        <translation>حفظ الرسم المتحرك</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Instruction reference</source>
        <translation>دليل الأوامر</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>خطوة إلى الوراء</translation>
    </message>
    <message>
        <source>Toggle breakpoint</source>
        <translation>وضع نقطة توقف أو إزالتها</translation>
    </message>
    <message>
        <source>Say the robot&apos;s state</source>
        <translation>قل حالة الروبوت</translation>
    </message>
    <message>
        <source>Run details</source>
        <translation>تفاصيل التشغيل</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Open board…</source>
        <translation>فتح لوحة…</translation>
    </message>
    <message>
        <source>Save board…</source>
        <translation>حفظ اللوحة…</translation>
    </message>
    <message>
        <source>Save program…</source>
        <translation>حفظ البرنامج…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>Save animation…</source>
        <translation>حفظ الرسم المتحرك…</translation>
    </message>
    <message>
        <source>Open challenge…</source>
        <translation>فتح تحدٍّ…</translation>
    </message>
    <message>
        <source>Show shut-off cells</source>
        <translation>إظهار الخلايا المعزولة</translation>
    </message>
    <message>
        <source>Timeline of the run&apos;s steps</source>
        <translation>الخط الزمني لخطوات التشغيل</translation>
    </message>
    <message>
        <source>Step to show</source>
        <translation>الخطوة المعروضة</translation>
    </message>
    <message>
        <source>Timeline:</source>
        <translation>الخط الزمني:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Load From File...</source>
        <translation>تحميل من ملف...</translation>
    </message>
    <message>
        <source>Cols:</source>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>Max borders:</source>
        <translation>أقصى جدران:</translation>
    </message>
    <message>
        <source>Course files (*.course)</source>
        <translation>ملفات الدورة (*.course)</translation>
    </message>
    <message>
        <source>Hand-ins (*.hand-in)</source>
        <translation>التسليمات (*.hand-in)</translation>
    </message>
    <message>
        <source>Progress files (*.progress *.hand-in)</source>
        <translation>ملفات التقدم (*.progress *.hand-in)</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>فتح دورة</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1); it is kept as %2, and the course starts afresh</source>
        <translation>لا يمكن قراءة التقدم المحفوظ لهذه الدورة (%1)؛ احتُفظ به باسم %2، وتبدأ الدورة من جديد</translation>
    </message>
    <message>
        <source>The progress kept for this course cannot be read (%1), and it cannot be set aside (%2): it stays as it is in %3, the course starts afresh, and its progress is not saved over that file</source>
        <translation>لا يمكن قراءة التقدم المحفوظ لهذه الدورة (%1)، ولا يمكن نقله جانبًا (%2): يبقى كما هو في %3، وتبدأ الدورة من جديد، ولا يُحفظ تقدمها فوق ذلك الملف</translation>
    </message>
    <message>
        <source>The progress kept in %1 cannot be read nor set aside (%2), so nothing is saved over it</source>
        <translation>لا يمكن قراءة التقدم المحفوظ في %1 ولا نقله جانبًا (%2)، لذا لا يُحفظ شيء فوقه</translation>
    </message>
    <message>
        <source>too many files are set aside already</source>
        <translation>نُقلت ملفات كثيرة جدًا جانبًا من قبل</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for the course&apos;s progress</source>
        <translation>لا يمكن إنشاء المجلد %1 لتقدم الدورة</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>تسليم</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>اسمك:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>تصدير التقدم</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>استيراد التقدم</translation>
    </message>
    <message>
        <source>Lessons (choose one to open it):</source>
        <translation>الدروس (اختر درسًا لفتحه):</translation>
    </message>
    <message>
        <source>Lessons of the course</source>
        <translation>دروس الدورة</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation>الدرس التالي</translation>
    </message>
    <message>
        <source>Hand in…</source>
        <translation>تسليم…</translation>
    </message>
    <message>
        <source>Write the progress with your name, for the teacher</source>
        <translation>اكتب التقدم باسمك، للمعلم</translation>
    </message>
    <message>
        <source>Export progress…</source>
        <translation>تصدير التقدم…</translation>
    </message>
    <message>
        <source>Import progress…</source>
        <translation>استيراد التقدم…</translation>
    </message>
    <message>
        <source>Choose a lesson to begin.</source>
        <translation>اختر درسًا لتبدأ.</translation>
    </message>
    <message>
        <source>Open course…</source>
        <translation>فتح دورة…</translation>
    </message>
    <message>
        <source>Grade hand-ins</source>
        <translation>تقييم التسليمات</translation>
    </message>
    <message>
        <source>Save the course report</source>
        <translation>حفظ تقرير الدورة</translation>
    </message>
    <message>
        <source>Grade hand-ins…</source>
        <translation>تقييم التسليمات…</translation>
    </message>
    <message>
        <source>Robot simulation</source>
        <translation>محاكاة الروبوت</translation>
    </message>
    <message>
        <source>A hint is ready: press Hint to read it.</source>
        <translation>تلميح جاهز: اضغط «تلميح» لقراءته.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Leave the lesson: the text from before comes back</source>
        <translation>مغادرة الدرس: يعود النص السابق</translation>
    </message>
    <message>
        <source>Grade on the challenge</source>
        <translation>التقييم وفق التحدي</translation>
    </message>
    <message>
        <source>Grade on the course</source>
        <translation>التقييم وفق الدورة</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>المعلّم</translation>
    </message>
    <message>
        <source>Grade your class&apos;s work: each grading asks for the challenge or the course first, then the work, then where the report goes.</source>
        <translation>قيّم عمل صفّك: يسأل كل تقييم أولًا عن التحدي أو الدورة، ثم عن العمل، ثم عن مكان التقرير.</translation>
    </message>
    <message>
        <source>Grade program files on a challenge and open the class&apos;s report</source>
        <translation>تقييم ملفات البرامج وفق تحدٍّ وفتح تقرير الصف</translation>
    </message>
    <message>
        <source>Grade every program file (*.txt) of a folder on a challenge and open the report</source>
        <translation>تقييم كل ملف برنامج (*.txt) في مجلد وفق تحدٍّ وفتح التقرير</translation>
    </message>
    <message>
        <source>Grade the learners&apos; hand-ins of a course and open the course&apos;s report</source>
        <translation>تقييم تسليمات المتعلمين في دورة وفتح تقرير الدورة</translation>
    </message>
    <message>
        <source>Teacher…</source>
        <translation>المعلّم…</translation>
    </message>
    <message>
        <source>Your own board</source>
        <translation>لوحتك الخاصة</translation>
    </message>
    <message>
        <source>on the board</source>
        <translation>على اللوحة</translation>
    </message>
    <message numerus="yes">
        <source>%n findings. Choose one to go to its place in the text.</source>
        <comment>%n finding. Choose it to go to its place in the text.</comment>
        <translation>
            <numerusform>%n ملاحظة. اختر واحدة للانتقال إلى مكانها في النص.</numerusform>
            <numerusform>ملاحظة واحدة. اخترها للانتقال إلى مكانها في النص.</numerusform>
            <numerusform>ملاحظتان. اختر واحدة للانتقال إلى مكانها في النص.</numerusform>
            <numerusform>%n ملاحظات. اختر واحدة للانتقال إلى مكانها في النص.</numerusform>
            <numerusform>%n ملاحظة. اختر واحدة للانتقال إلى مكانها في النص.</numerusform>
            <numerusform>%n ملاحظة. اختر واحدة للانتقال إلى مكانها في النص.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking: %1 of %n boards</source>
        <comment>Checking: %1 of %n boards</comment>
        <translation>
            <numerusform>جارٍ الفحص: %1 من %n لوحة</numerusform>
            <numerusform>جارٍ الفحص: %1 من لوحة واحدة</numerusform>
            <numerusform>جارٍ الفحص: %1 من لوحتين</numerusform>
            <numerusform>جارٍ الفحص: %1 من %n لوحات</numerusform>
            <numerusform>جارٍ الفحص: %1 من %n لوحة</numerusform>
            <numerusform>جارٍ الفحص: %1 من %n لوحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the class: %1 of %n boards</source>
        <translation>
            <numerusform>جارٍ تقييم الصف: %1 من %n لوحة</numerusform>
            <numerusform>جارٍ تقييم الصف: %1 من لوحة واحدة</numerusform>
            <numerusform>جارٍ تقييم الصف: %1 من لوحتين</numerusform>
            <numerusform>جارٍ تقييم الصف: %1 من %n لوحات</numerusform>
            <numerusform>جارٍ تقييم الصف: %1 من %n لوحة</numerusform>
            <numerusform>جارٍ تقييم الصف: %1 من %n لوحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Grading the hand-ins: %1 of %n boards</source>
        <translation>
            <numerusform>يجري تقييم التسليمات: %1 من %n لوحة</numerusform>
            <numerusform>يجري تقييم التسليمات: %1 من لوحة واحدة</numerusform>
            <numerusform>يجري تقييم التسليمات: %1 من لوحتين</numerusform>
            <numerusform>يجري تقييم التسليمات: %1 من %n لوحات</numerusform>
            <numerusform>يجري تقييم التسليمات: %1 من %n لوحة</numerusform>
            <numerusform>يجري تقييم التسليمات: %1 من %n لوحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded %n programs, %1 passed: the report is %2.</source>
        <comment>Graded %n programs, %1 passed: the report is %2.</comment>
        <translation>
            <numerusform>لم يُقيَّم أي برنامج، نجح %1: التقرير هو %2.</numerusform>
            <numerusform>قُيِّم برنامج واحد، نجح %1: التقرير هو %2.</numerusform>
            <numerusform>قُيِّم برنامجان، نجح %1: التقرير هو %2.</numerusform>
            <numerusform>قُيِّمت %n برامج، نجح %1: التقرير هو %2.</numerusform>
            <numerusform>قُيِّم %n برنامجًا، نجح %1: التقرير هو %2.</numerusform>
            <numerusform>قُيِّم %n برنامج، نجح %1: التقرير هو %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</source>
        <comment>Graded the hand-ins: %1 of %n passed every lesson; the report is %2.</comment>
        <translation>
            <numerusform>قُيِّمت التسليمات: نجح %1 من %n في كل درس؛ التقرير هو %2.</numerusform>
            <numerusform>قُيِّمت التسليمات: نجح %1 من %n في كل درس؛ التقرير هو %2.</numerusform>
            <numerusform>قُيِّمت التسليمات: نجح %1 من %n في كل درس؛ التقرير هو %2.</numerusform>
            <numerusform>قُيِّمت التسليمات: نجح %1 من %n في كل درس؛ التقرير هو %2.</numerusform>
            <numerusform>قُيِّمت التسليمات: نجح %1 من %n في كل درس؛ التقرير هو %2.</numerusform>
            <numerusform>قُيِّمت التسليمات: نجح %1 من %n في كل درس؛ التقرير هو %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your prediction: the robot ends in %1, %2.</source>
        <translation>توقّعك: ينتهي الروبوت في %1، %2.</translation>
    </message>
    <message>
        <source>Predict first: click the cell where you think the robot will stop or crash, and click it again to turn it the way it will face (on the board by keys: Space, or Shift and an arrow). Then press Start.</source>
        <translation>توقّع أولًا: انقر الخلية التي تظن أن الروبوت سيتوقف فيها أو يصطدم، ثم انقرها مرة أخرى لتديره نحو الجهة التي سيتجه إليها (على اللوح بالمفاتيح: المسافة، أو Shift مع سهم). ثم اضغط «ابدأ».</translation>
    </message>
    <message>
        <source>The run is under way: predict again once it ends, or after Reset.</source>
        <translation>التشغيل جارٍ: توقّع من جديد عندما ينتهي، أو بعد «مسح».</translation>
    </message>
    <message>
        <source>Predict, then run</source>
        <translation>توقّع ثم شغّل</translation>
    </message>
    <message>
        <source>Grade on it</source>
        <translation>التقييم وفقه</translation>
    </message>
    <message>
        <source>Choose another…</source>
        <translation>اختيار ملف آخر…</translation>
    </message>
    <message>
        <source>Grade on the challenge open in the window, “%1”?</source>
        <translation>التقييم وفق التحدي المفتوح في النافذة، «%1»؟</translation>
    </message>
    <message>
        <source>Grade on the course open in the window, “%1”?</source>
        <translation>التقييم وفق الدورة المفتوحة في النافذة، «%1»؟</translation>
    </message>
    <message>
        <source>Predict, then run is off: clicks and keys on the board edit it again.</source>
        <translation>«توقّع ثم شغّل» متوقف: النقرات والمفاتيح على اللوح تعدّله من جديد.</translation>
    </message>
    <message numerus="yes">
        <source>Right in this lesson: %1 of %n predictions.</source>
        <comment>Right in this lesson: %1 of %n prediction.</comment>
        <translation>
            <numerusform>التوقّعات الصحيحة في هذا الدرس: %1 من %n.</numerusform>
            <numerusform>التوقّعات الصحيحة في هذا الدرس: %1 من %n.</numerusform>
            <numerusform>التوقّعات الصحيحة في هذا الدرس: %1 من %n.</numerusform>
            <numerusform>التوقّعات الصحيحة في هذا الدرس: %1 من %n.</numerusform>
            <numerusform>التوقّعات الصحيحة في هذا الدرس: %1 من %n.</numerusform>
            <numerusform>التوقّعات الصحيحة في هذا الدرس: %1 من %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>This lesson asks for your prediction before each run.</source>
        <translation>يطلب هذا الدرس توقّعك قبل كل تشغيل.</translation>
    </message>
    <message>
        <source>%1; your prediction, %2</source>
        <translation>%1؛ توقّعك، %2</translation>
    </message>
</context>
</TS>
