// Watching a run in the window: the marked lines, pausing and single steps, the context menu,
// the run details and the instruction reference.
#include <QApplication>
#include <QImageReader>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <set>

#include "runtime/errors.h"
#include "ui/window_test.h"

using robotsim::RunState;

// Works the whole window as a user would, with clicks, keys and menu items, and checks what it
// then shows of the run: marks, details, board picture and saved animation. A test puts a program
// into the memo, starts or steps it, and advances a going run with Tick(), which gives exact step
// counts. Most expected values follow from tracing the short program by hand. Lines count from 0,
// and in many programs line n holds slot n, so a slot number can serve as the expected line.
class RunWatchTest : public robotsim::testing::WindowTest {
    Q_OBJECT

    // The second line fills slot 00 first; the fourth fills it again, so slot 00's line is 3.
    const QString kProgram = QStringLiteral("05Turn\n00Go\n01Clean\n00Turn\n02Can(00,00)");

    RunState State() const { return window->run().State(); }
    std::optional<int> Running() const { return Memo()->RunningMark(); }
    std::optional<int> Failing() const { return Memo()->FailingMark(); }
    void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(w, key, modifiers);
    }
    // Gives the memo the focus as well as the cursor, since the breakpoint key pressed next acts
    // on the cursor's line. The line counts from 0.
    void PutCursorOn(int line) {
        Memo()->setFocus();
        Memo()->PutCursorAtLine(line);
    }

  private slots:
    // Qt Test calls this before each test function and each data row, and cleanup after it, so
    // files with relative names such as corridor.board and run.gif land in a folder of that test's
    // own.
    void init() { OpenInEmptyFolder(); }
    void cleanup() { CloseAndLeaveFolder(); }

    void theRunningLineIsTheLineOfTheSlotThatRunsNext() {
        Memo()->setPlainText(kProgram);
        QTextCursor cursor = Memo()->textCursor();
        // Selects from inside the first line to just after the slot number of the second, so a
        // mark that moved the anchor or the position, or dropped the selection, would show at the
        // end.
        cursor.setPosition(3);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        const QString text = Text();

        Click(Button("btnStart"));
        QCOMPARE(Running(), std::optional<int>(3));  // before the first tick
        // Pauses before any tick, so the first F10 below runs slot 00 and the expected lines start
        // from there.
        Key(Memo(), Qt::Key_F8);
        QCOMPARE(State(), RunState::Paused);
        const std::vector<int> lines{2, 4, 3, 2};  // after slots 00, 01, 02 (jumps to 00), 00
        window->findChild<QWidget*>("memProg")->setFocus();
        for (int line : lines) {
            Key(Memo(), Qt::Key_F10);
            QCOMPARE(Running(), std::optional<int>(line));
        }
        // The mark changed neither the text nor the cursor nor the selection.
        QCOMPARE(Text(), text);
        QCOMPARE(Memo()->textCursor().anchor(), 3);
        QCOMPARE(Memo()->textCursor().position(), 9);
        QCOMPARE(Failing(), std::nullopt);
    }

    void aHaltedRunShowsNoMark() {
        Memo()->setPlainText("00Turn\n01Turn");
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(Running(), std::optional<int>(1));
        // This runs slot 01, the last one filled; by the next key press there is nothing left to
        // run, and the run is Halted.
        Key(Memo(), Qt::Key_F10);
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(State(), RunState::Halted);
        QCOMPARE(Running(), std::nullopt);
    }

    void editingTheTextRemovesTheMarkUntilTheNextStart() {
        Memo()->setPlainText(kProgram);
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(Running(), std::optional<int>(2));
        Memo()->moveCursor(QTextCursor::End);
        // One typed character is enough: the mark was worked out from the text as it was loaded,
        // and an edit may shift lines against slots.
        QTest::keyClicks(Memo(), "x");
        QCOMPARE(Running(), std::nullopt);
        Key(Memo(), Qt::Key_F10);  // the run goes on, but lines and slots no longer match
        QCOMPARE(State(), RunState::Paused);
        QCOMPARE(Running(), std::nullopt);
        Memo()->setPlainText(kProgram);
        Click(Button("btnStart"));
        QCOMPARE(Running(), std::optional<int>(3));
    }

    // The rows hold two kinds of failure. Where cursorMoves is true, the text cannot be loaded and
    // Start itself reports it, moving the cursor to the bad line. Where it is false, the program
    // loads and fails when the faulty slot is run, and the cursor stays where the user left it.
    void theFailingLineIsMarkedForEachKindOfFailure_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("cursorMoves");
        QTest::addColumn<QString>("shown");
        // The first two characters of a line are read as the slot number, so 5Go yields 5G.
        QTest::newRow("no slot number")
            << "00Turn\n01Turn\n5Go" << 2 << true << "'5G' is not a valid integer value.";
        QTest::newRow("slot outside")
            << "00Turn\n-1Go" << 1 << true << "Slot number -1 in line '-1Go' is outside 00 to 99.";
        QTest::newRow("no targets") << "00Turn\n01Can" << 1 << false
                                    << "Slot 01: Can needs two jump targets, written as "
                                       "Can(09,03)";
        QTest::newRow("target no slot") << "01Rnd(1,100)\n00Turn" << 0 << false
                                        << "Slot 01: jump target 100 is not a slot; use 00 to "
                                           "99, or -1 to halt.";
        QTest::newRow("target no integer")
            << "00Turn\n01Been(x,1)" << 1 << false << "'x' is not a valid integer value.";
    }
    void theFailingLineIsMarkedForEachKindOfFailure() {
        QFETCH(QString, program);
        QFETCH(int, line);
        QFETCH(bool, cursorMoves);
        QFETCH(QString, shown);
        Memo()->setPlainText(program);
        // Leaves the cursor at the end of the last line, a known place from which a move can be
        // told.
        Memo()->moveCursor(QTextCursor::End);
        Click(Button("btnStart"));
        if (!cursorMoves) {
            TickUntilStopped();
            QCOMPARE(State(), RunState::Failed);
        }
        QCOMPARE(dialogs->errors, QStringList{shown});
        QCOMPARE(Failing(), std::optional<int>(line));
        // The number of line breaks is the index of the last line, where the cursor was put. In
        // both loading rows the bad line is also the last one, so the check for column 0 below is
        // what shows that the cursor moved.
        QCOMPARE(Memo()->textCursor().blockNumber(), cursorMoves ? line : program.count('\n'));
        if (cursorMoves)
            QCOMPARE(Memo()->textCursor().positionInBlock(), 0);
        // The next Start takes the mark away.
        Memo()->setPlainText("00Turn");
        Click(Button("btnStart"));
        QCOMPARE(Failing(), std::nullopt);
    }

    void gameOverMarksTheLineOfTheGoThatCrashed() {
        // Facing the frame after enough steps in any direction on a 2 x 2 board.
        Generate(2, 2);
        Memo()->setPlainText("00Turn\n01Go\n02Go\n03Go");
        // Four presses cover the whole program. A 2 x 2 board allows at most one free move in a
        // direction, so the second Go crashes at the latest and the run cannot reach its end.
        for (int i = 0; i < 4 && State() != RunState::Crashed; ++i)
            Key(Memo(), Qt::Key_F10);
        QCOMPARE(State(), RunState::Crashed);
        QCOMPARE(dialogs->messages, QStringList{"Game Over!"});
        // Which Go crashes depends on the generated board, so the slot is taken from the run. Line
        // n holds slot n here, which lets it stand for the line.
        const int slot = window->run().LastStep()->Slot;
        QCOMPARE(Failing(), std::optional<int>(slot));
        QCOMPARE(Running(), std::nullopt);
    }

    void theContextMenuHoldsTheItemsWithTheirShortcuts() {
        auto* menu = Find<QMenu>("pumMain");
        QStringList shown;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator()) {
                // PortableText spells the shortcuts the same on every platform, which the fixed
                // strings below rely on.
                shown << action->text() + " " +
                             action->shortcut().toString(QKeySequence::PortableText);
            }
        }
        QVERIFY(shown.contains("Pause F8"));
        QVERIFY(shown.contains("Step F10"));
        QVERIFY(shown.contains("Run details F6"));
        QVERIFY(shown.contains("Toggle breakpoint F9"));
        QVERIFY(shown.contains("Step back Shift+F8"));
        QVERIFY(shown.contains("Instruction reference Shift+F1"));
        QVERIFY(!Item("mitF1")->isVisible());
        Click(Button("btnStart"));
        Key(Memo(), Qt::Key_F8);
        QCOMPARE(Item("mitPause")->text(), QString("Resume"));
    }

    void theKeysWorkWithTheFocusInTheTextBox() {
        Memo()->setPlainText(kProgram);
        Click(Button("btnStart"));
        Memo()->setFocus();
        Key(Memo(), Qt::Key_F8);
        QCOMPARE(State(), RunState::Paused);
        const int counter = Counter();
        // A tick on a paused run reports false and runs nothing, so the counter stays as it was.
        QVERIFY(!Tick());
        QCOMPARE(Counter(), counter);
        Key(Memo(), Qt::Key_F8);
        QCOMPARE(State(), RunState::Running);
        // F10 on a going run pauses it, so single steps need no F8 first.
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(State(), RunState::Paused);

        Key(Memo(), Qt::Key_F6);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        QVERIFY(details && details->isVisible());
        // Opening the details must leave the focus in the text box, or the keys that follow would
        // go to the other window.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Memo()));
        QCOMPARE(details->Value("State"), QString("paused"));

        Key(Memo(), Qt::Key_F1, Qt::ShiftModifier);
        auto* reference = window->findChild<QTextBrowser*>("frmInstructionReference");
        QVERIFY(reference && reference->isVisible());
        QVERIFY(dialogs->messages.isEmpty());  // Shift+F1 is not F1
        const QString text = reference->toPlainText();
        for (const char* part : {"CanGo(a,b)", "How the targets are read", "Done(-1,03)"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

    void theRunDetailsShowTheRunAsItStands() {
        Memo()->setPlainText("00Clean\n01Turn\n02Can(00,00)");
        Click(Button("btnDecSpeed"));  // 60 ms
        Key(Memo(), Qt::Key_F6);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        QVERIFY(details);
        QCOMPARE(details->Value("State"), QString("idle"));
        QCOMPARE(details->Value("Next"), QString("-"));
        Key(Memo(), Qt::Key_F10);
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(details->Value("State"), QString("paused"));
        QCOMPARE(details->Value("Steps"), QString("2"));
        QCOMPARE(details->Value("Next"), QString("02  Can(00,00)"));
        QCOMPARE(details->Value("Step interval"), QString("60 ms"));
        // A Turn is followed by the full step interval, so the 1 ms here is the wait after Clean.
        // The clock adds up the waits before each step: 60 before Clean and 1 before Turn. The
        // wait after Turn is not in it yet.
        QCOMPARE(details->Value("Run clock"), QString("0.061 s"));  // 60 ms, then 1 ms
        QCOMPARE(details->Value("Cells cleaned"), QString("1"));
        QCOMPARE(details->Value("Cells on board"), QString("135"));
        const int reachable = details->Value("Reachable").toInt();
        // How the cells divide depends on the board's walls, so only the sum is fixed: every cell
        // counts as either reachable or shut off.
        QCOMPARE(reachable + details->Value("Shut off").toInt(), 135);
        QVERIFY(reachable > 0);
        // It stays beside the main window and closes with it.
        QVERIFY(details->x() >= window->frameGeometry().right());
        window->close();
        QVERIFY(!details->isVisible());
    }

    // A corridor of three cells along the top, the robot at its left end facing east.
    void OpenCorridor() {
        // The text alternates wall lines with rows of cells. The unbroken middle line shuts the
        // lower row off, and the top row has no inner walls, so the robot has two free moves east
        // and then meets the frame.
        WriteFile("corridor.board",
                  "robotsim board 1\nsize 3 2\nrobot 0 0 east\n"
                  "+---+---+---+\n|           |\n+---+---+---+\n"
                  "|           |\n+---+---+---+\n");
        window->OpenBoardFile("corridor.board");
        // A board that failed to load would leave the generated one in place, and the traced step
        // counts of the tests would mean nothing.
        QCOMPARE(dialogs->errors, QStringList());
    }

    void theRunDetailsSayWhatTheLastTestFound() {
        OpenCorridor();
        // Each line's outcome is fixed by the corridor. Been, CanGo and Rnd have two equal
        // targets, so the way on is certain even for the random choice. Left then turns the robot
        // from east to north, where the frame blocks it, and Can takes its second target, 07.
        Memo()->setPlainText(
            "00Been(01,01)\n01Can(02,05)\n02CanGo(03,03)\n03Rnd(04,04)\n"
            "04Done(-1,05)\n05Left\n06Can(00,07)");
        Key(Memo(), Qt::Key_F6);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        QVERIFY(details);
        QCOMPARE(details->Value("Last test"), QString("-"));
        const QStringList said{
            "Been: this cell is not marked, so next 01",
            "Can: the way ahead is open, so next 02",
            "CanGo: the way ahead was open, so it stepped; next 03",
            "Rnd: chose 04",
            "Done: not every cell is marked, so next 05",
            "-",  // Left tests nothing
            "Can: the way ahead is blocked, so next 07",
        };
        for (const QString& text : said) {
            // The text is compared after each single step, so Left must clear what Done said
            // before it.
            Key(Memo(), Qt::Key_F10);
            QCOMPARE(details->Value("Last test"), text);
        }
    }

    void anEndlessLoopIsNamedOnceInTheRunDetails() {
        OpenCorridor();
        // Walks to the east wall in four steps, then turns on the spot for ever: eight steps a
        // round.
        Memo()->setPlainText("00Clean\n01CanGo(01,02)\n02Left\n03Can(02,02)");
        Key(Memo(), Qt::Key_F6);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        Click(Button("btnStart"));
        // Step 1 cleans, steps 2 and 3 move, and step 4 finds the wall and goes on to slot 02.
        // Four rounds of Left and Can bring that state back at step 12, so after 10 steps there is
        // no repeat to report.
        QVERIFY(Tick(10));
        QCOMPARE(details->LoopNotice(), QString());
        // Makes 40 steps in all, well past the first repeat at step 12.
        QVERIFY(Tick(30));
        QCOMPARE(
            details->LoopNotice(),
            QString("Since step 4 this run repeats itself every 8 steps: it will never finish"));
        QCOMPARE(State(), RunState::Running);  // it marks nothing else, and the run goes on
        QCOMPARE(Failing(), std::nullopt);
        // An edit of the board from outside begins the watch again: the notice goes.
        Key(Memo(), Qt::Key_F8);
        window->OpenBoardFile("corridor.board");
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(details->LoopNotice(), QString());
        Click(Button("btnReset"));
        QCOMPARE(details->LoopNotice(), QString());
    }

    void aRunThatFlipsCoinsIsNeverNamedALoop() {
        // Each flip moves the random source on for good; the same turning without it is found.
        OpenCorridor();
        // Both targets of Rnd are 01, so board, robot and slot come back every 2 steps. What
        // differs from round to round is the random source alone.
        Memo()->setPlainText("00Rnd(01,01)\n01Can(00,00)");
        Key(Memo(), Qt::Key_F6);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        Click(Button("btnStart"));
        QVERIFY(Tick(2000));
        QCOMPARE(details->LoopNotice(), QString());
        Memo()->setPlainText("00Clean\n01CanGo(00,02)\n02Left\n03Left\n04Can(00,00)");
        Click(Button("btnStart"));
        QVERIFY(Tick(200));
        // After step 5 the three cells are clean and the robot stands at the east end, about to
        // run slot 01. One way across takes 9 steps: the blocked CanGo, two Lefts, Can, then three
        // Cleans with two moves between them. There and back is 18, so the state of step 5 returns
        // at step 23.
        QCOMPARE(details->LoopNotice(), QString("Since step 5 this run repeats itself every 18 "
                                                "steps: it will never finish"));
    }

    void aBreakpointStopsATickedRunBeforeItsLineOnce() {
        Memo()->setPlainText("00Clean\n01Turn\n02Clean\n03Can(00,00)");
        PutCursorOn(2);
        Key(Memo(), Qt::Key_F9);
        QVERIFY(Memo()->HasBreakpoint(2));
        QCOMPARE(Memo()->BreakpointLines(), QList<int>{2});
        Click(Button("btnStart"));
        QVERIFY(Tick(2));  // 00 and 01 run
        QCOMPARE(Counter(), 2);
        // Tick() still reports true, as the timer did fire, but the tick is spent on pausing:
        // neither the counter nor the step count moves.
        QVERIFY(Tick());  // the tick that would run line 2 pauses before it
        QCOMPARE(State(), RunState::Paused);
        QCOMPARE(Counter(), 2);
        QCOMPARE(window->run().StepsRun(), 2);
        QCOMPARE(Running(), std::optional<int>(2));
        // Going on runs it, and the run stops there again on the next round.
        Key(Memo(), Qt::Key_F8);
        QVERIFY(Tick());
        QCOMPARE(Counter(), 3);
        QVERIFY(Tick(4));  // 03, 00, 01, and the tick that stops before line 2
        QCOMPARE(State(), RunState::Paused);
        QCOMPARE(Counter(), 2);
        QCOMPARE(window->run().StepsRun(), 6);
        // F9 again takes it away; the run no longer stops.
        PutCursorOn(2);
        Key(Memo(), Qt::Key_F9);
        QVERIFY(!Memo()->HasBreakpoint(2));
        Key(Memo(), Qt::Key_F8);
        QVERIFY(Tick(8));
        QCOMPARE(State(), RunState::Running);
    }

    void aBreakpointStopsStepBeforeTheFirstInstructionAndStepsGoOverIt() {
        Memo()->setPlainText("00Clean\n01Turn\n02Can(00,00)");
        PutCursorOn(0);
        Item("mitBreakpoint")->trigger();
        Key(Memo(), Qt::Key_F10);  // loads, and stops before line 0
        QCOMPARE(State(), RunState::Paused);
        QCOMPARE(window->run().StepsRun(), 0);
        QCOMPARE(Running(), std::optional<int>(0));
        Key(Memo(), Qt::Key_F10);  // runs it
        QCOMPARE(window->run().StepsRun(), 1);
        Key(Memo(), Qt::Key_F10);
        Key(Memo(), Qt::Key_F10);  // back before line 0: a step lands there, paused
        QCOMPARE(Counter(), 0);
        Key(Memo(), Qt::Key_F8);  // and going on runs it without stopping at once
        QVERIFY(Tick());
        QCOMPARE(window->run().StepsRun(), 4);
        QCOMPARE(State(), RunState::Running);
    }

    void aBreakpointStaysOnItsLineAsTheTextIsEditedAndIsShownByATint() {
        Memo()->setPlainText("00Clean\n01Turn\n02Can(00,00)");
        PutCursorOn(1);
        Key(Memo(), Qt::Key_F9);
        // Reads the tint from the memo's extra selections, so the checks cover what is painted and
        // not just the list of breakpoints. Other selections, such as the running mark, have
        // another background and are passed over.
        const auto tinted = [this] {
            QList<int> lines;
            for (const QTextEdit::ExtraSelection& s : Memo()->extraSelections()) {
                if (s.format.background().color() == robotsim::ProgramMemo::kBreakpointLineColor)
                    lines << s.cursor.blockNumber();
            }
            return lines;
        };
        QCOMPARE(tinted(), QList<int>{1});
        // A line typed above moves it down with its line.
        QTextCursor cursor(Memo()->document());
        cursor.insertText("05Left\n");
        QCOMPARE(Memo()->BreakpointLines(), QList<int>{2});
        QCOMPARE(Memo()->document()->findBlockByNumber(2).text(), QString("01Turn"));
        QCOMPARE(tinted(), QList<int>{2});
        // The program file is not touched, and a new text has none.
        Memo()->setPlainText("00Go");
        QCOMPARE(Memo()->BreakpointLines(), QList<int>{});
        // A click in the margin left of the text toggles one too.
        Memo()->setPlainText("00Clean\n01Turn");
        const QRect second =
            Memo()->cursorRect(QTextCursor(Memo()->document()->findBlockByNumber(1)));
        // cursorRect gives viewport coordinates, so the click goes to the viewport: 1 pixel from
        // its left edge, at half the height of the second line.
        QTest::mouseClick(Memo()->viewport(), Qt::LeftButton, {}, QPoint(1, second.center().y()));
        QCOMPARE(Memo()->BreakpointLines(), QList<int>{1});
        QCOMPARE(Text(), QString("00Clean\n01Turn"));
    }

    // The view shows the picture's own colours, every pixel: the robot's, the lines', the
    // cleaned cells' and white.
    void theViewShowsThePicturePixelForPixel() {
        OpenCorridor();
        Memo()->setPlainText("00Clean\n01CanGo(00,02)\n02Left\n03Can(00,00)");
        Click(Button("btnStart"));
        // Clean, move, Clean, move, Clean: all three cells of the corridor are cleaned, while the
        // lower row stays untouched.
        QVERIFY(Tick(5));
        const robotsim::Canvas& picture = window->board().Picture();
        const QImage shown = View()->grab().toImage();
        // Sizes come first, since the loop below uses the picture's coordinates to read the
        // grabbed image too.
        QCOMPARE(shown.size(), QSize(picture.Width(), picture.Height()));
        std::set<QRgb> colours;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const robotsim::Color c = picture.Pixel(x, y);
                const QRgb expected = qRgb(static_cast<int>(c.Red()), static_cast<int>(c.Green()),
                                           static_cast<int>(c.Blue()));
                colours.insert(expected);
                if (shown.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
        // Guards against an empty pass: a blank picture would match a blank view in every pixel.
        QVERIFY(colours.size() >= 4);
    }

    void stepBackUndoesEachStepAndTheRunningLineFollows() {
        OpenCorridor();
        Memo()->setPlainText("00Clean\n01CanGo(00,02)\n02Left\n03Can(00,00)");
        Click(Button("btnStart"));
        // Index k holds the state after k steps, with the state right after Start at 0; the
        // counters are kept the same way.
        std::vector<robotsim::BoardDescription> boards{window->board().Describe()};
        std::vector<int> counters{Counter()};
        // Nine steps take in each kind of change to undo: cleaning, moving, a CanGo that is
        // blocked (step 6), a turn (7) and a jump back (8).
        for (int i = 0; i < 9; ++i) {
            QVERIFY(Tick());
            boards.push_back(window->board().Describe());
            counters.push_back(Counter());
        }
        const QImage after = View()->grab().toImage();
        for (int k = 8; k >= 0; --k) {
            QTest::keyClick(Memo(), Qt::Key_F8, Qt::ShiftModifier);
            QCOMPARE(State(), RunState::Paused);
            QCOMPARE(window->run().StepsRun(), static_cast<std::int64_t>(k));
            QCOMPARE(window->board().Describe(), boards[static_cast<std::size_t>(k)]);
            QCOMPARE(Counter(), counters[static_cast<std::size_t>(k)]);
            // The counter names the slot that runs next, and line n holds slot n, so it is also
            // the line to be marked.
            QCOMPARE(Running(), std::optional<int>(counters[static_cast<std::size_t>(k)]));
        }
        Item("mitStepBack")->trigger();  // at step 0, right after "Start": nothing more
        QCOMPARE(window->run().StepsRun(), 0);
        // Going on from there makes the same steps: the picture after them is the same.
        Key(Memo(), Qt::Key_F8);
        QVERIFY(Tick(9));
        QCOMPARE(window->board().Describe(), boards.back());
        QCOMPARE(View()->grab().toImage(), after);
    }

    void stepBackAfterACrashShowsTheStepBeforeItAndStepRunsIntoItAgain() {
        OpenCorridor();
        Memo()->setPlainText("00Go\n01Can(00,00)");
        Click(Button("btnStart"));
        TickUntilStopped();
        QCOMPARE(State(), RunState::Crashed);
        QCOMPARE(dialogs->messages, QStringList{"Game Over!"});
        QCOMPARE(Failing(), std::optional<int>(0));
        Key(Memo(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(State(), RunState::Paused);
        // Two moves took the robot from column 0 to column 2, and the third Go hit the frame.
        // Undoing that step leaves it in the last cell, with the crash and its mark gone.
        QCOMPARE(*window->board().RobotCell(), (robotsim::Cell{2, 0}));
        QCOMPARE(Failing(), std::nullopt);
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(State(), RunState::Crashed);
        // The repeated step crashes anew and says so again, which makes the second message.
        QCOMPARE(dialogs->messages.size(), 2);
    }

    void steppingBackOverANewBoardGivesTheEarlierBoardAndSizeBack() {
        OpenCorridor();
        Memo()->setPlainText("00Clean\n01Left\n02Can(00,00)");
        Click(Button("btnStart"));
        QVERIFY(Tick(2));
        const robotsim::BoardDescription before = window->board().Describe();
        QVERIFY(Tick());
        const QSize picture = View()->size();
        Key(Memo(), Qt::Key_F8);
        Generate(20, 12);  // while paused, a board of another size
        QVERIFY(View()->size() != picture);
        Key(Memo(), Qt::Key_F10);
        Key(Memo(), Qt::Key_F8, Qt::ShiftModifier);  // back over that step
        Key(Memo(), Qt::Key_F8, Qt::ShiftModifier);  // and over the new board
        // Three steps ran before the new board and one after it. Going back twice gives 2, so the
        // new board has no step of its own: it is undone together with the third step.
        QCOMPARE(window->run().StepsRun(), 2);
        QCOMPARE(window->board().Settings().Cols, 3);
        // The picture fits the board again, as after "Generate Grid" (the window keeps the
        // size rule it always has).
        QCOMPARE(View()->size(), picture);
        QCOMPARE(window->board().Describe(), before);
    }

    void theTimelineShowsAnyStepOfTheRunAndLeavesItPaused() {
        OpenCorridor();
        Memo()->setPlainText("00Clean\n01CanGo(00,02)\n02Left\n03Can(00,00)");
        Key(Memo(), Qt::Key_F6);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        Click(Button("btnStart"));
        std::vector<robotsim::BoardDescription> boards{window->board().Describe()};
        for (int i = 0; i < 12; ++i) {
            QVERIFY(Tick());
            boards.push_back(window->board().Describe());
        }
        QCOMPARE(details->Timeline()->maximum(), 12);
        QCOMPARE(details->Timeline()->value(), 12);
        // Setting the value sends the slider's change signal, as dragging does, so the window
        // shows the step without any key or tick.
        details->Timeline()->setValue(4);  // as a drag passes step 4
        QCOMPARE(State(), RunState::Paused);
        QCOMPARE(window->board().Describe(), boards[4]);
        QCOMPARE(details->Value("Steps"), QString("4"));
        QCOMPARE(details->Timeline()->maximum(), 12);  // the steps after it stay in reach
        // Goes forward from step 4 to 9, so looking at an earlier step must not drop the later
        // ones. The slider has to follow the field.
        details->StepField()->setValue(9);             // a step typed
        QCOMPARE(window->board().Describe(), boards[9]);
        QCOMPARE(details->Timeline()->value(), 9);
        details->Timeline()->setValue(12);
        QCOMPARE(window->board().Describe(), boards[12]);
        QCOMPARE(dialogs->errors, QStringList());
    }

    void saveAnimationWritesTheRunSoFarFrameByFrame() {
        Item("mitSaveAnimation")->trigger();  // no run yet
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY(dialogs->errors.front().startsWith("There is no run to save yet"));
        QVERIFY(dialogs->fileDialogs.isEmpty());  // said before any dialog
        // Empties the list so that the check after saving sees new errors only.
        dialogs->errors.clear();
        OpenCorridor();
        Memo()->setPlainText("00Clean\n01CanGo(00,02)\n02Left\n03Can(00,00)");
        Click(Button("btnStart"));
        // Copies the canvas into a QImage of its own, because the canvas changes with the next
        // step and each frame is compared later.
        const auto picture = [this] {
            const robotsim::Canvas& canvas = window->board().Picture();
            QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
            for (int y = 0; y < canvas.Height(); ++y) {
                for (int x = 0; x < canvas.Width(); ++x) {
                    const robotsim::Color c = canvas.Pixel(x, y);
                    image.setPixel(x, y,
                                   qRgb(static_cast<int>(c.Red()), static_cast<int>(c.Green()),
                                        static_cast<int>(c.Blue())));
                }
            }
            return image;
        };
        // The picture right after Start is the first frame, so 8 ticks give the 9 images the file
        // must hold.
        std::vector<QImage> pictures{picture()};
        for (int i = 0; i < 8; ++i) {
            QVERIFY(Tick());
            pictures.push_back(picture());
        }
        // The file dialog is a fake that answers with this path.
        dialogs->nextFile = QDir::current().absoluteFilePath("run.gif");
        Item("mitSaveAnimation")->trigger();
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->fileDialogs.back(), QString("Save animation"));
        // Read back by Qt's own GIF reader, frame by frame.
        QImageReader reader("run.gif");
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.imageCount(), 9);
        for (const QImage& expected : pictures) {
            // Each read() moves on to the next frame. The conversion is needed because images of
            // different formats do not compare equal, even with the same colours.
            const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(frame, expected);
        }
    }

    void pausingAndSteppingKeepTheButtonsMeanings() {
        Memo()->setPlainText(kProgram);
        Click(Button("btnStart"));
        Key(Memo(), Qt::Key_F8);
        Generate(20, 12);
        QCOMPARE(State(), RunState::Paused);
        Click(Button("btnIncSpeed"));
        QCOMPARE(State(), RunState::Paused);
        // A change of speed sets a new interval, which must not start the timer of a paused run.
        QVERIFY(!window->timer().Enabled());
        Click(Button("btnStart"));
        QCOMPARE(State(), RunState::Running);
        QCOMPARE(Counter(), 0);
        Click(Button("btnReset"));
        QCOMPARE(State(), RunState::Idle);
        Key(Memo(), Qt::Key_F8);  // no run loaded: nothing
        QCOMPARE(State(), RunState::Idle);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included here,
// after the class it refers to.
QTEST_MAIN(RunWatchTest)
#include "run_watch_test.moc"
