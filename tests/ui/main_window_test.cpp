#include <sys/fsuid.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "program/program_text.h"
#include "runtime/program_file.h"
#include "ui/application_icon.h"
#include "ui/dialogs.h"
#include "ui/window_test.h"

using robotsim::MainWindow;
using robotsim::testing::FakeDialogs;

// The user id that Linux systems by convention give to "nobody", an ordinary user without root's
// rights over files.
constexpr uid_t kNobody = 65534;

class MainWindowTest : public robotsim::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the text, board or errors of the one before.
    void init() { OpenInEmptyFolder(); }
    // Runs after a failed or skipped test too, so the next test does not start in this one's
    // folder.
    void cleanup() { CloseAndLeaveFolder(); }

    // The icon built into the program is the installed icon's pictures, pixel for pixel.
    void theIconIsTheInstalledPictures() {
        const QIcon icon = robotsim::ApplicationIcon();
        for (const int size : {16, 32, 48, 64}) {
            // The macro is a string literal joined to the rest of the path when compiled; %1 then
            // takes the size, as in "robotsim-16.png".
            const QImage picture(
                QStringLiteral(ROBOTSIM_ICONS "/org.robotsim.robotsim-%1.png").arg(size));
            // A picture that could not be read is a null image of size 0 x 0, so a missing file
            // fails here and not as a puzzling difference in pixels.
            QCOMPARE(picture.size(), QSize(size, size));
            // Both sides go to one pixel format first, because a pixmap may hand back its picture
            // in another format than the file's.
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     picture.convertToFormat(QImage::Format_ARGB32));
        }
    }

    // A message ending in a letter or digit gains a full stop; one ending in a full stop, an
    // exclamation mark or a closing quote stays as it is, and so does an empty one.
    void errorDisplayEndsWithAFullStopWhenNeeded_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("value") << "'5G' is not a valid integer value"
                               << "'5G' is not a valid integer value.";
        QTest::newRow("digit") << "use 00 to 99"
                               << "use 00 to 99.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("bang") << "Careful!"
                              << "Careful!";
        QTest::newRow("quote") << "named 'x'"
                               << "named 'x'";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorDisplayEndsWithAFullStopWhenNeeded() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(robotsim::ErrorDisplayText(message), shown);
    }

    void startsWithTheDefaultBoardAndProgram() {
        QCOMPARE(window->windowTitle(), QString("Robot simulation"));
        QCOMPARE(Spin("spinCols")->value(), 15);
        QCOMPARE(Spin("spinRows")->value(), 9);
        QCOMPARE(Spin("spinBorders")->value(), 24);
        QCOMPARE(window->board().Settings().BorderCount, 24);
        // A cell takes 25 pixels and the last grid line one more: 15 * 25 + 1 = 376 wide and 9 *
        // 25 + 1 = 226 high.
        QCOMPARE(View()->size(), QSize(376, 226));
        QCOMPARE(window->OuterSize(), QSize(546, 330));
        QVERIFY(!window->timer().Enabled());
        QCOMPARE(window->program().StepInterval, 50);
        // The length is passed along with the pointer, so the comparison does not rely on a
        // terminating zero after the default text.
        QCOMPARE(Text(), QString::fromLatin1(robotsim::kDefaultProgram.data(),
                                             robotsim::kDefaultProgram.size()));
        QCOMPARE(window->focusWidget(), Button("btnStart"));
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(dialogs->messages.isEmpty());
    }

    void controlsFollowTheirAnchors() {
        // Right-anchored controls keep their distance to the right edge, bottom-anchored ones
        // to the bottom edge; the picture stays at the top left.
        const auto expect = [this] {
            // The size is read at each call, so the same expectations serve the window before and
            // after it grows.
            const int w = window->width();
            const int h = window->height();
            QCOMPARE(Button("btnStart")->geometry(), QRect(w - 80, 272, 75, 25));
            QCOMPARE(Memo()->geometry(), QRect(w - 159, 0, 154, 201));
            QCOMPARE(Button("btnProg1")->geometry(), QRect(w - 158, 240, 45, 25));
            QCOMPARE(Button("btnGenerate")->geometry(), QRect(277, h - 28, 75, 25));
            QCOMPARE(Spin("spinCols")->geometry(), QRect(48, h - 52, 41, 22));
            QCOMPARE(window->findChild<QLabel*>("Label1")->geometry(), QRect(0, h - 28, 61, 24));
        };
        expect();
        // The largest board widens and heightens the window, which moves the right-anchored and
        // bottom-anchored controls; with an unchanged size the second check would prove nothing.
        Generate(30, 30);
        expect();
        QCOMPARE(View()->pos(), QPoint(0, 0));
    }

    void fitsTheWindowToTheBoard_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("outer");
        // The outer size is the picture plus 170 by 85, but not less than 522 by 330. Two columns
        // would need 51 + 170 = 221, so the minimum holds; 30 columns give 751 + 170 = 921 and 30
        // rows 751 + 85 = 836.
        QTest::newRow("2 x 2") << 2 << 2 << QSize(51, 51) << QSize(522, 330);
        // 14 columns need 351 + 170 = 521, one pixel under the minimum width; 15 columns are the
        // first to go beyond it, with 546.
        QTest::newRow("14 columns") << 14 << 9 << QSize(351, 226) << QSize(522, 330);
        QTest::newRow("15 columns") << 15 << 9 << QSize(376, 226) << QSize(546, 330);
        QTest::newRow("30 x 30") << 30 << 30 << QSize(751, 751) << QSize(921, 836);
    }
    void fitsTheWindowToTheBoard() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QSize, picture);
        QFETCH(QSize, outer);
        // Taken before the new board, since the window may change its size but must keep its top
        // left corner.
        const QPoint corner = window->pos();
        Generate(cols, rows);
        QCOMPARE(window->board().Settings().Cols, cols);
        QCOMPARE(View()->size(), picture);
        QCOMPARE(window->board().Picture().Width(), picture.width());
        QCOMPARE(window->OuterSize(), outer);
        QCOMPARE(window->pos(), corner);
    }

    // Height only grows: 20 rows need 501 + 85 = 586, and the 5 rows after them, which would fit
    // in far less, leave it there. Width does shrink, as the 14-column row above shows against the
    // 15 columns at the start.
    void neverLowersTheWindow() {
        Generate(15, 20);
        QCOMPARE(window->OuterSize().height(), 586);
        Generate(15, 5);
        QCOMPARE(window->OuterSize().height(), 586);
    }

    // Text that is no number, empty text and numbers below the range all become the box's minimum,
    // 2 for columns and 1 for borders; a number above the range becomes the maximum, 30. A leading
    // $ marks hexadecimal, so $A is 10.
    void spinBoxesReadTheirRules_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("letters") << "spinCols"
                                 << "abc" << 2;
        QTest::newRow("empty") << "spinCols"
                               << "" << 2;
        QTest::newRow("negative") << "spinCols"
                                  << "-3" << 2;
        QTest::newRow("too many rows") << "spinRows"
                                       << "45" << 30;
        QTest::newRow("no borders") << "spinBorders"
                                    << "0" << 1;
        QTest::newRow("hexadecimal") << "spinRows"
                                     << "$A" << 10;
    }
    void spinBoxesReadTheirRules() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, value);
        auto* spin = window->findChild<robotsim::SpinEdit*>(box);
        QVERIFY(spin);
        TypeInto(spin, typed);
        Click(Button("btnGenerate"));  // the click takes the focus from the box first
        QCOMPARE(spin->text(), QString::number(value));
        const auto& s = window->board().Settings();
        // Picks the board setting that belongs to the box under test, to show that the corrected
        // value reached the new board and not just the box.
        const int built = box == "spinCols" ? s.Cols : box == "spinRows" ? s.Rows : s.BorderCount;
        QCOMPARE(built, value);
        QVERIFY(dialogs->errors.isEmpty());
    }

    void spinArrowsStepByOneWithinRange() {
        Spin("spinCols")->setFocus();
        QTest::keyClick(Spin("spinCols"), Qt::Key_Up);
        QCOMPARE(Spin("spinCols")->value(), 16);
        // At either end of the range the arrow key leaves the value alone instead of wrapping
        // round: 30 stays 30 here, and 1 stays 1 below.
        Spin("spinCols")->setValue(30);
        QTest::keyClick(Spin("spinCols"), Qt::Key_Up);
        QCOMPARE(Spin("spinCols")->value(), 30);
        Spin("spinBorders")->setValue(1);
        Spin("spinBorders")->setFocus();
        QTest::keyClick(Spin("spinBorders"), Qt::Key_Down);
        QCOMPARE(Spin("spinBorders")->value(), 1);
    }

    void startResetAndSpeedControlTheRun() {
        // Both targets of the last line are slot 00, so the run loops whichever one is taken and
        // cannot end by itself during the test.
        Memo()->setPlainText("00Turn\n01Turn\n02Can(00,00)");
        Click(Button("btnStart"));
        QVERIFY(window->timer().Enabled());
        // Start runs no step itself; the first one waits for the first tick.
        QCOMPARE(Counter(), 0);
        QVERIFY(Tick());
        QVERIFY(Counter() != 0);
        Click(Button("btnReset"));
        QVERIFY(!window->timer().Enabled());
        const int stopped = Counter();
        // Each click changes the interval by 10: from 50 down to 40, then up to 50 and 60. The
        // changes are kept while stopped, but must not set the run going again.
        Click(Button("btnIncSpeed"));
        Click(Button("btnDecSpeed"));
        Click(Button("btnDecSpeed"));
        QVERIFY(!window->timer().Enabled());
        QCOMPARE(window->program().StepInterval, 60);
        // Tick returns false when the timer is off, and the counter has to stay where Reset left
        // it.
        QVERIFY(!Tick());
        QCOMPARE(Counter(), stopped);
        Click(Button("btnStart"));
        // A new Start goes back to slot 00 and takes over the interval chosen while the run was
        // stopped.
        QCOMPARE(Counter(), 0);
        QCOMPARE(window->timer().Interval(), 60u);
        QVERIFY(window->timer().Enabled());
    }

    void speedButtonsChangeTheRunningPeriod() {
        Click(Button("btnStart"));
        for (int i = 0; i < 5; ++i)
            Click(Button("btnIncSpeed"));
        // Five clicks of 10 take the interval from 50 to 10, and the running timer follows at
        // once, without a new Start.
        QCOMPARE(window->program().StepInterval, 10);
        QCOMPARE(window->timer().Interval(), 10u);
        Click(Button("btnDecSpeed"));
        QCOMPARE(window->timer().Interval(), 20u);
        QVERIFY(window->timer().Enabled());
    }

    void resetClearsTheMarks() {
        Click(Button("btnStart"));
        // Ticks until the cell counts as clean, at most 20 times, so a program that never gets
        // there fails at the check below instead of looping for ever.
        for (int i = 0; i < 20 && !window->board().IsCellClean(); ++i)
            QVERIFY(Tick());
        QVERIFY(window->board().IsCellClean());
        Click(Button("btnReset"));
        QVERIFY(!window->board().IsCellClean());
        QVERIFY(!window->timer().Enabled());
    }

    void newBoardDuringARunCarriesOnFromTheSameSlot() {
        // Twenty clicks add 10 each to the initial 50, which makes 250.
        for (int i = 0; i < 20; ++i)
            Click(Button("btnDecSpeed"));  // one step each 250 ms
        // Turns only, so the walls of the new board, wherever they fall, cannot affect the
        // outcome.
        Memo()->setPlainText("00Turn\n01Turn\n02Turn\n03Turn\n04Turn\n05Turn\n06Turn");
        Click(Button("btnStart"));
        QVERIFY(Tick(2));
        QCOMPARE(Counter(), 2);
        Generate(20, 12);
        QCOMPARE(Counter(), 2);
        QVERIFY(window->timer().Enabled());
        // Read after the new board is made and before the next tick, because the board places the
        // robot with a heading of its own.
        const int placed = window->board().Robot().Heading;
        QCOMPARE(window->timer().Interval(), 250u);
        QVERIFY(Tick());
        QCOMPARE(Counter(), 3);
        // One Turn adds 3 modulo 4, a step back through the four headings: 0 becomes 3, and 2
        // becomes 1.
        QCOMPARE(window->board().Robot().Heading, (placed + 3) % 4);
    }

    void presetProgramDuringARunChangesOnlyTheText() {
        WriteFile("prog2.txt", "00Go\r\n01Turn\r\n");
        Click(Button("btnStart"));
        Click(Button("btnProg2"));
        QCOMPARE(Text(), QString("00Go\n01Turn\n"));
        QVERIFY(window->timer().Enabled());
        // The run works from the store that Start filled, so slot 0 still holds the default
        // program's first instruction although the text box now shows the file.
        QCOMPARE(window->program().Store.Slot(0), std::string("Reset"));
        QVERIFY(dialogs->errors.isEmpty());
    }

    void missingPresetFileIsReportedAndTheTextKept() {
        const QString before = Text();
        Click(Button("btnProg1"));
        Click(Button("btnProg3"));
        // One error for each click, in the order of the clicks, naming the file as the button asks
        // for it.
        QCOMPARE(dialogs->errors,
                 QStringList({"Cannot open file prog1.txt.", "Cannot open file prog3.txt."}));
        QCOMPARE(Text(), before);
    }

    void anErrorBoxHoldsAGoingRunUntilItCloses() {
        Memo()->setPlainText("00Turn\n01Can(00,00)");
        Click(Button("btnStart"));
        // Starts false, so the test also fails if the box is never shown and the hook below never
        // runs.
        bool heldWhileShown = false;
        dialogs->whileShown = [this, &heldWhileShown] {
            // While held, the timer must refuse to fire; a step taken here would let the run go on
            // behind the open box.
            heldWhileShown = timers->run->Held() && !timers->run->Fire();
        };
        Click(Button("btnProg1"));  // there is no prog1.txt
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY(heldWhileShown);
        QVERIFY(!timers->run->Held());
        // Once the box closes the hold is gone, and the run goes on without a new Start.
        QVERIFY(Tick());
    }

    // A program started from the desktop's menu runs in the home folder, which has no
    // prog1.txt: the buttons then load the installed copies.
    void theShippedProgramsFallBackToTheInstalledCopies() {
        QDir::current().mkdir("installed");
        WriteFile("installed/prog1.txt", "00Go\n");
        // The first window goes before a second one is opened, this time with the folder of
        // installed programs passed in.
        window.reset();
        Open(QDir::current().absoluteFilePath("installed"));
        Click(Button("btnProg1"));
        QCOMPARE(Text(), QString("00Go\n"));
        WriteFile("prog1.txt", "00Turn\n");  // one in the current folder comes first
        Click(Button("btnProg1"));
        QCOMPARE(Text(), QString("00Turn\n"));
        Click(Button("btnProg2"));  // neither here nor installed
        QCOMPARE(dialogs->errors, QStringList({"Cannot open file prog2.txt."}));
    }

    void aBoardFileNamedAtStartOpensAsOpenBoardDoes() {
        // Two by two cells with the robot in column 1, row 0; the checks below look for exactly
        // these values.
        WriteFile("room.board",
                  "robotsim board 1\nsize 2 2\nrobot 1 0 west\n+---+---+\n|   |   |\n"
                  "+   +   +\n|       |\n+---+---+\n");
        window->OpenBoardFile("room.board");
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(window->board().Settings().Cols, 2);
        QCOMPARE(Spin("spinCols")->value(), 2);
        QCOMPARE(window->board().RobotCell(), std::optional<robotsim::Cell>({1, 0}));
        // "Save board…" then offers the file opened.
        dialogs->nextFile.reset();
        // With no answer set the dialog counts as cancelled, so nothing is saved, but the name it
        // offered is still recorded.
        Item("mitSaveBoard")->trigger();
        QCOMPARE(dialogs->fileDialogPresets.last(), QDir::current().absoluteFilePath("room.board"));

        // Kept to show that neither a file of the wrong format nor a missing one changes the board
        // already open.
        const robotsim::BoardDescription before = window->board().Describe();
        WriteFile("bad.board", "robotsim board 2\n");
        window->OpenBoardFile("bad.board");
        window->OpenBoardFile("missing.board");
        // The count is checked first, since the two lines below index into the list.
        QCOMPARE(dialogs->errors.size(), 2);
        // A fault in the contents is reported with file name and line number; here the first line
        // is refused.
        QVERIFY(dialogs->errors[0].startsWith("bad.board:1:"));
        QCOMPARE(dialogs->errors[1], QString("Cannot open file missing.board."));
        QCOMPARE(window->board().Describe(), before);
        QVERIFY(window->isVisible());
    }

    void badProgramTextIsReportedAndNoRunStarts() {
        // The first two characters of a line are read as its slot number, so "5Go" yields '5G'.
        // One bad line keeps the whole program from starting, though the line before it is good.
        Memo()->setPlainText("00Go\n5Go");
        Click(Button("btnStart"));
        QCOMPARE(dialogs->errors, QStringList({"'5G' is not a valid integer value."}));
        QVERIFY(!window->timer().Enabled());
    }

    void failingStepStopsTheRunAndShowsOneError() {
        // Start accepts this text: the arguments of Can are read only when the step runs, so the
        // error comes at the second tick.
        Memo()->setPlainText("00Turn\n01Can(x,3)");
        Click(Button("btnStart"));
        QVERIFY(Tick(2));
        QCOMPARE(dialogs->errors.size(), 1);
        QCOMPARE(dialogs->errors.first(), QString("'x' is not a valid integer value."));
        QVERIFY(!window->timer().Enabled());
        // The counter stays on the failing slot, 1, as the step did not complete.
        QCOMPARE(Counter(), 1);
        QVERIFY(!Tick());
        QCOMPARE(dialogs->errors.size(), 1);
    }

    void helpKeyShowsTheNoticeFromAnyControl() {
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_F1);
        Spin("spinRows")->setFocus();
        QTest::keyClick(Spin("spinRows"), Qt::Key_F1);
        QCOMPARE(dialogs->messages.size(), 2);
        QVERIFY(dialogs->messages.first().startsWith("Robot simulation\n"));
        // One line break means two lines: the title and the list of keys.
        QCOMPARE(dialogs->messages.first().count('\n'), 1);
        for (const char* key : {"Right-click", "F8", "F10", "F9", "F6", "Shift+F1"})
            QVERIFY2(dialogs->messages.first().contains(QLatin1String(key)), key);
        // The keys pressed in the text box must not have changed the program.
        QCOMPARE(Text(), QString::fromLatin1(robotsim::kDefaultProgram.data(),
                                             robotsim::kDefaultProgram.size()));
    }

    void cancellingTheOpenDialogChangesNothing() {
        const QString before = Text();
        // An empty choice stands for a cancelled dialog.
        dialogs->nextChoice.reset();
        Click(Button("btnLoad"));
        QCOMPARE(Text(), before);
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(dialogs->dialogDirectories, QStringList({QDir::currentPath()}));
    }

    void openDialogLoadsTheChosenFileAndPresetsItNextTime() {
        const QString path = QDir::current().absoluteFilePath("mine.txt");
        WriteFile(path, "00Turn\r01Go");
        dialogs->nextChoice = path;
        Click(Button("btnLoad"));
        QCOMPARE(Text(), QString("00Turn\n01Go"));
        dialogs->nextChoice = QDir::current().absoluteFilePath("missing.txt");
        Click(Button("btnLoad"));
        // The error gives the full path here, as chosen in the dialog, where the preset buttons
        // give the bare name.
        QCOMPARE(dialogs->errors, QStringList({"Cannot open file " + *dialogs->nextChoice + "."}));
        QCOMPARE(Text(), QString("00Turn\n01Go"));
        // Each entry is what the dialog offered on opening: nothing the first time, then the file
        // loaded before. The missing file is not among them, as it was chosen only after the
        // second dialog had opened.
        QCOMPARE(dialogs->dialogPresets, QStringList({QString(), path}));
    }

    void fileLoadingRules_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << QByteArray("00Go\r\n01Turn") << "00Go\n01Turn";
        QTest::newRow("LF") << QByteArray("00Go\n01Turn\n") << "00Go\n01Turn\n";
        // CR LF, CR and LF each count as one line end. In the mixed row the closing LF, CR LF are
        // two ends, which leaves an empty line.
        QTest::newRow("CR alone") << QByteArray("00Go\r01Turn\r") << "00Go\n01Turn\n";
        QTest::newRow("mixed") << QByteArray("00Go\r\n01Turn\r02Go\n\r\n")
                               << "00Go\n01Turn\n02Go\n\n";
        QTest::newRow("UTF-8") << QByteArray("00Go \xc3\xa9t\xc3\xa9") << QString("00Go été");
        // These bytes are not valid UTF-8, so they are read one character each, as in Latin-1,
        // where E9 is é; both rows end in the same text.
        QTest::newRow("not UTF-8") << QByteArray("00Go \xe9t\xe9") << QString("00Go été");
        QTest::newRow("empty") << QByteArray() << QString();
        // The length is given because the constructor would otherwise stop at the first NUL: 4 + 2
        // + 1 + 1 + 6 = 14 bytes. The NULs stay in the text as characters.
        QTest::newRow("NUL bytes") << QByteArray("00Go\0\0x\n01Turn", 14)
                                   << QString("00Go") + QChar(0) + QChar(0) + "x\n01Turn";
    }
    void fileLoadingRules() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        WriteFile("prog1.txt", bytes);
        Click(Button("btnProg1"));
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(Text(), text);
    }

    // The window and the runner read program files by one rule: the same bytes give the same
    // lines, a byte-order mark dropped.
    void aByteOrderMarkLoadsAsTheRunnerLoadsIt() {
        // The literal is split because a hexadecimal escape takes in every hex digit that follows:
        // the 00 after BF, and the e after 9F, would become part of the number.
        WriteFile("prog1.txt",
                  "\xEF\xBB\xBF"
                  "00Turn\r\n01Gr\xC3\xB6\xC3\x9F"
                  "e\r\n");
        Click(Button("btnProg1"));
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(Text(), QString::fromUtf8("00Turn\n01Größe\n"));
        const std::string runner = robotsim::ReadProgramText("prog1.txt");
        QCOMPARE(Text(), QString::fromUtf8(runner.data(), static_cast<qsizetype>(runner.size())));
        // A mark left in the text would stand before "00" and spoil the slot number of the first
        // line.
        QCOMPARE(Memo()->Line(0), std::string("00Turn"));
    }

    void fileLoadingFailuresKeepTheText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "nothing.txt"
                                 << "Cannot open file %1.";
        QTest::newRow("folder") << "folder"
                                << "Cannot open file %1.";
        QTest::newRow("too large") << "large.txt"
                                   << "Text exceeds memo capacity.";
    }
    void fileLoadingFailuresKeepTheText() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QDir::current().mkdir("folder");
        // One byte more than 1 MiB, which is over what the text box accepts.
        WriteFile("large.txt", QByteArray(1024 * 1024 + 1, 'x'));
        const QString path = QDir::current().absoluteFilePath(name);
        dialogs->nextChoice = path;
        Click(Button("btnLoad"));
        // Only messages with a place for the path get one filled in; the capacity message names no
        // file.
        QCOMPARE(dialogs->errors, QStringList({error.contains("%1") ? error.arg(path) : error}));
        QCOMPARE(Text(), QString::fromLatin1(robotsim::kDefaultProgram.data(),
                                             robotsim::kDefaultProgram.size()));
    }

    void unreadableFileIsReportedAndTheTextKept() {
        WriteFile("prog1.txt", "00Go");
        // No permissions at all, not even for the owner.
        QFile::setPermissions("prog1.txt", QFileDevice::Permissions());
        // Root reads every file whatever its permissions, and the test command runs as root
        // in CI: the click then runs with the file-system identity of an ordinary user,
        // which Linux keeps for each thread, in a folder that user may enter.
        QFile::setPermissions(".", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
        const bool root = ::geteuid() == 0;
        if (root) {
            ::setfsuid(kNobody);
            // setfsuid reports no failure; it returns the identity in force before the call. The
            // second call therefore tells whether the first took effect.
            if (::setfsuid(kNobody) != static_cast<int>(kNobody))
                QSKIP("this system lets no process take another file-system identity");
        }
        Click(Button("btnProg1"));
        // Restored before the comparisons, because a failing one returns from the test at once and
        // would leave the thread with the other identity during cleanup and later tests.
        if (root)
            ::setfsuid(0);
        QCOMPARE(dialogs->errors, QStringList({"Cannot open file prog1.txt."}));
        QCOMPARE(Text(), QString::fromLatin1(robotsim::kDefaultProgram.data(),
                                             robotsim::kDefaultProgram.size()));
    }

    void wrappedLinesReadAsTheLinesTyped() {
        // Over 300 characters, far wider than the text box, so it takes several rows on screen
        // while still being one line of the program.
        const QString longLine = "00Rnd(00,00)" + QString(300, ' ') + "wraps on screen";
        Memo()->setPlainText(longLine + "\n01Go");
        QCOMPARE(Memo()->Count(), 2);
        QCOMPARE(Memo()->Line(0), longLine.toStdString());
        QCOMPARE(Memo()->Line(1), std::string("01Go"));
        // An index past the last line gives an empty string.
        QCOMPARE(Memo()->Line(2), std::string());
        Memo()->setPlainText("00Go\n");
        // A line break at the end closes the last line and does not begin another.
        QCOMPARE(Memo()->Count(), 1);
    }

    void noStepRunsAfterTheWindowCloses() {
        Memo()->setPlainText("00Turn\n01Can(00,00)");
        Click(Button("btnStart"));
        QVERIFY(Tick());
        QVERIFY(Counter() != 0);
        window->close();
        // Read after closing, so that the check at the end shows whether a late tick still moves
        // the program on.
        const int atClose = Counter();
        QVERIFY(!window->timer().Enabled());
        QVERIFY(!timers->frame->Enabled());
        QVERIFY(!window->board().Exists());
        QVERIFY(!Tick());
        QCOMPARE(Counter(), atClose);
    }
};

// Supplies main with the application object. The .moc file is included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
