// Boards and programs to keep in the window: board files, saving, editing by clicks, undo, and
// the hatch over shut-off cells.
#include <sys/fsuid.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>

#include "runtime/program_file.h"
#include "ui/window_test.h"
#include "view/png_writer.h"
#include "world/board_file.h"

using robotsim::BoardDescription;
using robotsim::Cell;
using robotsim::Heading;

// Drives the window through simulated clicks, keys and menu actions, then compares the board's
// description, its drawn picture and the recorded dialogs with what is expected. QtTest runs init
// before each private slot and cleanup after it, so the tests can use bare file names in the
// current folder. A file dialog is answered in advance: a test stores the path in dialogs and then
// triggers the action. OpenRoom gives many of the tests their common start, a 4 x 3 board written
// out as text, and PictureOfItsFile gives them a picture to hold an edited board against.
class BoardEditTest : public robotsim::testing::WindowTest {
    Q_OBJECT

    // A 4 x 3 board with one inner wall, the robot in (1, 1) facing South, (0, 0) cleaned.
    const QByteArray kRoom =
        "robotsim board 1\n"
        "size 4 3\n"
        "robot 1 1 south\n"
        "+---+---+---+---+\n"
        "| *             |\n"
        "+   +---+   +   +\n"
        "|               |\n"
        "+   +   +   +   +\n"
        "|               |\n"
        "+---+---+---+---+\n";

    const robotsim::Board& board() const { return window->board(); }
    // The raw pixel words make a cheap value to copy before an edit and compare after it, so one
    // differing pixel fails the test.
    std::vector<std::uint32_t> Picture() const { return board().Picture().Words(); }
    // The picture that opening a file of the board as it is now would draw.
    std::vector<std::uint32_t> PictureOfItsFile() const {
        robotsim::SplitMixRandom unused(0);
        robotsim::Board opened(unused);
        // The round trip through text leaves the second board with nothing but what a file can
        // hold. Comparing its picture with the live one shows that an edit drew what a full redraw
        // would, with no pixels left over from the earlier state.
        opened.SetBoard(robotsim::ReadBoardText(robotsim::WriteBoardText(board().Describe())));
        return opened.Picture().Words();
    }
    // Coordinates are pixels of the view. Cells are 25 pixels apart, so the middle of cell (col,
    // row) is near (25 * col + 12, 25 * row + 12): (37, 37) is cell (1, 1), and x = 75 is the grid
    // line between columns 2 and 3.
    void ClickBoard(int x, int y) { QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(x, y)); }
    void OpenBoardFile(const QString& path) {
        // The answer must be in place before the action is triggered, because the dialog asks for
        // it while trigger() runs.
        dialogs->nextFile = path;
        Item("mitOpenBoard")->trigger();
    }
    void OpenRoom() {
        WriteFile("room.board", kRoom);
        OpenBoardFile(QDir::current().absoluteFilePath("room.board"));
        // A failing QVERIFY returns from this helper alone. The failure is recorded, but the
        // calling test goes on with whatever board it then has.
        QVERIFY(dialogs->errors.isEmpty());
    }

  private slots:
    void init() { OpenInEmptyFolder(); }
    void cleanup() { CloseAndLeaveFolder(); }

    void openingABoardReplacesItAsGenerationDoes() {
        // Set to a value of its own beforehand, so that the check below can tell a kept number
        // from one that opening the board wrote. The board text has a size, a robot and a drawing,
        // but no count of borders.
        Spin("spinBorders")->setValue(7);
        OpenRoom();
        QCOMPARE(board().Describe(), robotsim::ReadBoardText(kRoom.toStdString()));
        // The picture has 25 pixels a cell and one more for the closing line: 4 * 25 + 1 = 101
        // wide and 3 * 25 + 1 = 76 high.
        QCOMPARE(View()->size(), QSize(101, 76));
        QCOMPARE(window->OuterSize(), QSize(522, 330));
        QCOMPARE(Spin("spinCols")->value(), 4);
        QCOMPARE(Spin("spinRows")->value(), 3);
        QCOMPARE(Spin("spinBorders")->value(), 7);  // kept
        QCOMPARE(Picture(), PictureOfItsFile());
        QCOMPARE(dialogs->fileDialogFilters.last().first(), QString("Board files (*.board)"));
    }

    void aBoardFileThatCannotBeReadIsReportedAndTheBoardKept() {
        const BoardDescription before = board().Describe();
        WriteFile("bad.board", "robotsim board 1\nsize 4 3\nrobot 9 1 south\n");
        const QString bad = QDir::current().absoluteFilePath("bad.board");
        OpenBoardFile(bad);
        OpenBoardFile(QDir::current().absoluteFilePath("missing.board"));
        QCOMPARE(dialogs->errors,
                 QStringList({bad + ":3:7: the robot's column 9 is outside the board; use 0 "
                                    "to 3.",
                              "Cannot open file " +
                                  QDir::current().absoluteFilePath("missing.board") + "."}));
        QCOMPARE(board().Describe(), before);
    }

    void clicksEditWallsAndTheRobotWhileNoRunGoes() {
        OpenRoom();
        const auto before = Picture();
        // The grid line between (2, 1) and (3, 1), two pixels off it.
        ClickBoard(77, 37);
        // A wall is stored on both cells that share it, as the east side of one and the west side
        // of the other. Both bits must change together, or the wall would exist from one side
        // only.
        QVERIFY(board().Borders().At(2, 1) & robotsim::SideEast);
        QVERIFY(board().Borders().At(3, 1) & robotsim::SideWest);
        QCOMPARE(Picture(), PictureOfItsFile());
        // The same wall is hit exactly on its line this time, x = 3 * 25, and a second click takes
        // it away. The picture must return to the very pixels it had before the wall.
        ClickBoard(75, 38);
        QVERIFY(!(board().Borders().At(2, 1) & robotsim::SideEast));
        QCOMPARE(Picture(), before);
        ClickBoard(50, 50);  // a lattice corner: nothing
        QCOMPARE(Picture(), before);

        // 87 = 3 * 25 + 12 and 62 = 2 * 25 + 12, far enough from the grid lines to mean the cell
        // and not a wall.
        ClickBoard(87, 62);  // inside (3, 2): the robot goes there, still facing South
        QCOMPARE(board().RobotCell(), std::optional<Cell>(Cell{3, 2}));
        QCOMPARE(board().RobotHeading(), std::optional<Heading>(Heading::South()));
        ClickBoard(85, 60);  // on the robot: it turns right
        QCOMPARE(board().RobotHeading(), std::optional<Heading>(Heading::West()));
        QCOMPARE(board().Robot().CleanMap.At(0, 0), 1);  // the marks stay
        QCOMPARE(Picture(), PictureOfItsFile());

        // Both targets of Can are slot 00, so the program turns on the spot without end. The run
        // is still going when the click comes, and the robot can leave (3, 2) only through an
        // edit.
        Memo()->setPlainText("00Turn\n01Can(00,00)");
        Click(Button("btnStart"));
        const BoardDescription running = board().Describe();
        ClickBoard(37, 37);
        QCOMPARE(board().RobotCell(), std::optional<Cell>(Cell{3, 2}));
        QVERIFY(!Item("mitUndo")->isEnabled());
        Item("mitUndo")->trigger();
        // The walls alone are compared, since the run itself may turn the robot between the two
        // descriptions.
        QCOMPARE(board().Describe().Borders, running.Borders);
    }

    // A learner who uses no mouse edits the board from the keyboard, by the same undoable
    // changes as the clicks.
    void theBoardIsEditedFromTheKeyboard() {
        OpenRoom();
        const auto before = Picture();
        Button("btnGenerate")->setFocus();
        QTest::keyClick(Button("btnGenerate"), Qt::Key_Tab);
        // Tab from the Generate button must land on the board, or a user without a mouse could not
        // reach it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(View()));
        QCOMPARE(Picture(), before);  // the cursor is the focus frame, on the screen only
        const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(View(), k, m);
        };
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        // Two steps right and one down end at (2, 1), so the cursor started in (0, 0). Plain
        // arrows move the cursor; with Shift they change the wall on that side of its cell.
        QCOMPARE(View()->CursorCell(), (Cell{2, 1}));
        key(Qt::Key_Right, Qt::ShiftModifier);  // the wall between (2, 1) and (3, 1)
        QVERIFY(board().Borders().At(2, 1) & robotsim::SideEast);
        QCOMPARE(Picture(), PictureOfItsFile());
        key(Qt::Key_Up, Qt::ShiftModifier);  // the wall between (2, 0) and (2, 1)
        QVERIFY(board().Borders().At(2, 1) & robotsim::SideNorth);
        QVERIFY(board().Borders().At(2, 0) & robotsim::SideSouth);
        key(Qt::Key_Space);  // the robot to (2, 1), still facing South
        QCOMPARE(board().RobotCell(), std::optional<Cell>(Cell{2, 1}));
        key(Qt::Key_Return);  // on the robot: it turns right
        QCOMPARE(board().RobotHeading(), std::optional<Heading>(Heading::West()));

        const BoardDescription edited = board().Describe();
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down);  // the cursor stops at the last row
        QCOMPARE(View()->CursorCell(), (Cell{2, 2}));
        // South of (2, 2) is the outer frame. Had this key press been recorded as a change, the
        // four undos below would fall one short and leave the first wall standing.
        key(Qt::Key_Down, Qt::ShiftModifier);  // the frame stays, and nothing is recorded
        QCOMPARE(board().Describe(), edited);
        // Four edits were made: two walls, one move and one turn. The cursor moves between them
        // are not changes of the board and take no place in the undo history.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Z, Qt::ControlModifier);  // each keyboard edit is undone in turn
        QCOMPARE(Picture(), before);
        QCOMPARE(board().Describe(), robotsim::ReadBoardText(kRoom.toStdString()));

        Memo()->setPlainText("00Turn\n01Can(00,00)");
        Click(Button("btnStart"));
        View()->setFocus();
        key(Qt::Key_Right, Qt::ShiftModifier);  // no edits while a run goes
        key(Qt::Key_Space);
        QCOMPARE(board().Describe().Borders, robotsim::ReadBoardText(kRoom.toStdString()).Borders);
    }

    void undoAndRedoTakeBackEveryChangeOfTheBoard() {
        const BoardDescription first = board().Describe();
        // From here the history grows by four changes: this generation, the opened room, a turn
        // and a move. The undos below walk back through them in the reverse order.
        Generate(20, 12);
        const BoardDescription second = board().Describe();
        OpenRoom();
        ClickBoard(37, 37);  // the robot to (1, 1)... it is there: it turns
        ClickBoard(62, 12);  // the robot to (2, 0)
        QCOMPARE(board().RobotCell(), std::optional<Cell>(Cell{2, 0}));

        Item("mitUndo")->trigger();
        Item("mitUndo")->trigger();
        QCOMPARE(board().Describe(), robotsim::ReadBoardText(kRoom.toStdString()));
        Item("mitUndo")->trigger();  // the opened board
        QCOMPARE(board().Describe(), second);
        // Undo restores the size boxes together with the board, so they show the 20 columns of the
        // board given back.
        QCOMPARE(Spin("spinCols")->value(), 20);
        Item("mitUndo")->trigger();  // "Generate Grid": the board lost by a stray click
        QCOMPARE(board().Describe(), first);
        // 376 = 15 * 25 + 1 and 226 = 9 * 25 + 1: the view has shrunk back to the 15 x 9 board the
        // window opened with. That first board is no change, so nothing is left to undo.
        QCOMPARE(View()->size(), QSize(376, 226));
        QVERIFY(!Item("mitUndo")->isEnabled());
        Item("mitRedo")->trigger();
        QCOMPARE(board().Describe(), second);
        // Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+Z undoes, away from the text box.
        Button("btnStart")->setFocus();
        QTest::keyClick(Button("btnStart"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(board().Describe(), robotsim::ReadBoardText(kRoom.toStdString()));
        QTest::keyClick(Button("btnStart"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(board().Describe(), second);
        QTest::keyClick(Button("btnStart"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(board().Describe(), robotsim::ReadBoardText(kRoom.toStdString()));
    }

    void atLeastAHundredStepsGoBack() {
        OpenRoom();
        const BoardDescription start = board().Describe();
        // The clicks go round columns 1, 2 and 3 of row 1. The first hits the robot in (1, 1) and
        // turns it, and each later one finds it in another column and moves it, so all 120 are
        // real changes. Exactly as many undos must end at the opened room, not before or beyond
        // it.
        for (int i = 0; i < 120; ++i)
            ClickBoard(37 + 25 * (i % 3), 37);
        for (int i = 0; i < 120; ++i)
            Item("mitUndo")->trigger();
        QCOMPARE(board().Describe(), start);
    }

    void savingAProgramGivesAFileThatLoadsBackToTheSameLines() {
        // The text carries what a careless save would lose: letters outside ASCII, trailing spaces
        // and an empty line. The literal is split before the "e" because a hex escape takes every
        // hex digit that follows, and "\x9Fe" would be read as one escape.
        const QString text = QString::fromUtf8(
            "00Turn\n01Gr\xC3\xB6\xC3\x9F"
            "e  \n\n05Go");
        Memo()->setPlainText(text);
        const QString path = QDir::current().absoluteFilePath("mine.txt");
        dialogs->nextFile = path;
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(dialogs->fileDialogs, QStringList{"Save program"});
        QCOMPARE(Text(), text);
        Memo()->setPlainText("changed");
        // The Load button takes its answer from nextChoice, while the save and open items of the
        // menu take theirs from nextFile.
        dialogs->nextChoice = path;
        Click(Button("btnLoad"));
        QCOMPARE(Text(), text);
        // The next save offers the file last loaded or saved.
        Item("mitSaveProgram")->trigger();
        QCOMPARE(dialogs->fileDialogPresets.last(), path);
    }

    void aSaveThatFailsKeepsTheOldFileWhole() {
        WriteFile("old.txt", "00Go\n");
        QDir::current().mkdir("folder");
        QDir::current().mkdir("locked");
        WriteFile("locked/old.txt", "00Go\n");
        QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther);
        // The other users need read and enter rights on the test folder too. Without them the
        // identity 65534 used below could not reach locked/old.txt at all, and the save would fail
        // for a different reason than the one under test.
        QFile::setPermissions(".", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
        Memo()->setPlainText("00Turn");
        const QString folderPath = QDir::current().absoluteFilePath("folder");
        dialogs->nextFile = folderPath;
        Item("mitSaveProgram")->trigger();
        // A folder nobody but its owner may write to; root writes anywhere, so the save runs
        // with an ordinary user's file-system identity.
        const QString locked = QDir::current().absoluteFilePath("locked/old.txt");
        dialogs->nextFile = locked;
        const bool root = ::geteuid() == 0;
        // setfsuid reports no error; it returns the identity held before the call, whether or not
        // it changed anything. The second call therefore tells whether the first one worked: 65534
        // means it did.
        if (root && (::setfsuid(65534), ::setfsuid(65534)) != 65534)
            QSKIP("this system lets no process take another file-system identity");
        Item("mitSaveProgram")->trigger();
        // Root's identity comes back right after the save, before any check that could return
        // early, so that the later steps and cleanup do not run with reduced rights.
        if (root)
            ::setfsuid(0);
        QCOMPARE(dialogs->errors, QStringList({"Cannot write file " + folderPath + ".",
                                               "Cannot write file " + locked + "."}));
        QFile kept("locked/old.txt");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("00Go\n"));
        // The folder must hold the old file and nothing else: a failed save may not leave a
        // half-written or temporary file beside it.
        QCOMPARE(QDir("locked").entryList(QDir::Files), QStringList{"old.txt"});
        QCOMPARE(Text(), QString("00Turn"));
    }

    void savingTheBoardAndThePictureWritesThemExactly() {
        OpenRoom();
        // The added wall makes the board differ from room.board, so a save that merely copied the
        // opened file would fail the comparison.
        ClickBoard(77, 37);
        const QString boardPath = QDir::current().absoluteFilePath("saved.board");
        dialogs->nextFile = boardPath;
        QTest::keyClick(Button("btnStart"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(robotsim::LoadBoardFile(boardPath.toStdString()), board().Describe());
        const QString picturePath = QDir::current().absoluteFilePath("board.png");
        dialogs->nextFile = picturePath;
        Item("mitSavePicture")->trigger();
        QFile png(picturePath);
        QVERIFY(png.open(QIODevice::ReadOnly));
        QCOMPARE(png.readAll().toStdString(), robotsim::EncodePng(board().Picture()));
        QVERIFY(dialogs->errors.isEmpty());
    }

    void shutOffCellsAreHatchedOnTheScreenOnly() {
        // A 3 x 2 board whose right column is walled off from the robot.
        WriteFile("walled.board",
                  "robotsim board 1\nsize 3 2\nrobot 0 0 east\n+---+---+---+\n|       |   |\n"
                  "+   +   +   +\n|       |   |\n+---+---+---+\n");
        OpenBoardFile(QDir::current().absoluteFilePath("walled.board"));
        const auto picture = Picture();
        QVERIFY(!Item("mitShowShutOff")->isChecked());
        QVERIFY(View()->Hatched().empty());
        Item("mitShowShutOff")->trigger();
        QCOMPARE(View()->Hatched().size(), std::size_t{2});
        // Column 2 starts at x = 50, and its grid line takes the first pixel. The hatch therefore
        // covers the 24 x 24 interior from (51, 1) and leaves the walls visible.
        QCOMPARE(View()->Hatched().front(), QRect(51, 1, 24, 24));
        QCOMPARE(Picture(), picture);  // never drawn into the picture
        Key(Qt::Key_F6);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        QCOMPARE(details->Value("Reachable"), QString("4"));
        QCOMPARE(details->Value("Shut off"), QString("2"));
        // x = 50 is the line between columns 1 and 2, here in row 0. One gap is enough: (2, 0)
        // opens to (1, 0), and (2, 1) is reached through (2, 0), so both cells lose their hatch,
        // and the open details window follows.
        ClickBoard(50, 12);  // take the wall away
        QVERIFY(View()->Hatched().empty());
        QCOMPARE(details->Value("Shut off"), QString("0"));
    }

    void theMenuHoldsTheBoardItemsWithTheirShortcuts() {
        QStringList shown;
        for (QAction* action : Find<QMenu>("pumMain")->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            QString entry = action->text();
            if (!action->shortcuts().isEmpty()) {
                // PortableText keeps the key names the same on every platform and in every
                // language. Several shortcuts are joined by "; ", as in "Ctrl+Shift+Z; Ctrl+Y".
                entry += " " + QKeySequence::listToString(action->shortcuts(),
                                                          QKeySequence::PortableText);
            }
            shown << entry;
        }
        for (const char* item : {"Undo Ctrl+Z", "Redo Ctrl+Shift+Z; Ctrl+Y",
                                 "Open board… Ctrl+Shift+O", "Save board… Ctrl+Shift+S",
                                 "Save program… Ctrl+S", "Save picture…", "Show shut-off cells"}) {
            QVERIFY2(shown.contains(QString::fromUtf8(item)), item);
        }
    }

  private:
    void Key(Qt::Key key) { QTest::keyClick(Memo(), key); }
};

QTEST_MAIN(BoardEditTest)
#include "board_edit_test.moc"
