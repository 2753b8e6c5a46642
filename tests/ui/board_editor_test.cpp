// The board editor on its own: what it can undo, how it reports a board file it cannot read,
// that it asks the window to fit the board, and the hatch it lays.
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "runtime/errors.h"
#include "ui/board_editor.h"
#include "ui/part_fixture.h"
#include "world/board_file.h"

using robotsim::BoardDescription;

// Tests the board editor without the main window, on the board, view, presenter and size boxes of
// a PartFixture. Each test builds its own Editing, calls the editor directly and reads the result
// from those parts. The editor's request to fit the window is a callback, which here just counts,
// so a test can tell how often a change of board asked for it.
class BoardEditorTest : public QObject {
    Q_OBJECT

    struct Editing : robotsim::testing::PartFixture {
        // Declared before the editor, whose callback increments it, so the counter is set up first
        // and outlives the editor.
        int fits = 0;
        robotsim::BoardEditor editor{board, view,    presenter,         cols,
                                     rows,  borders, [this] {
                                         ++fits; }};
    };

  private slots:
    void theFirstBoardIsNoChangeAndEveryLaterOneIs() {
        Editing e;
        e.cols.setValue(5);
        e.rows.setValue(3);
        e.borders.setValue(2);
        robotsim::SplitMixRandom random(1);
        robotsim::Board fresh(random);
        // A second editor on a board that holds nothing yet. Its callback is empty, so its
        // Generate leaves e.fits at 0 and the count of 1 below belongs to e.editor alone.
        robotsim::BoardEditor first(fresh, e.view, e.presenter, e.cols, e.rows, e.borders, [] {});
        first.Generate();
        QVERIFY(fresh.Exists());
        QVERIFY(!first.CanUndo());

        const BoardDescription before = e.board.Describe();
        e.editor.Generate();
        QCOMPARE(e.fits, 1);
        QCOMPARE(e.board.Settings().Cols, 5);
        QVERIFY(e.editor.CanUndo());
        e.editor.Undo();
        QCOMPARE(e.board.Describe(), before);
        QCOMPARE(e.cols.value(), 6);  // the size boxes show the board given back
        // Undo puts back a board of another size, 6 columns instead of 5, so it asks for a fit
        // just as Generate did.
        QCOMPARE(e.fits, 2);
        QVERIFY(e.editor.CanRedo());
    }

    void aBoardFileItCannotReadIsNamedByLineAndColumnAndChangesNothing() {
        Editing e;
        QTemporaryDir folder;
        const std::string file = folder.filePath("bad.board").toStdString();
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before OpenBoard reads it. The column in the message is where the damaged side begins:
        // "+---+" fills columns 1 to 5, so "-x-" starts at 6, although the x itself is at 7.
        std::ofstream(file) << "robotsim board 1\nsize 2 2\nrobot 0 0 east\n+---+-x-+\n";
        const BoardDescription before = e.board.Describe();
        try {
            e.editor.OpenBoard(file);
            QFAIL("no error");
        } catch (const robotsim::FileError& error) {
            QCOMPARE(QString(error.what()), QString::fromStdString(file) +
                                                ":4:6: the frame must be closed: '---' expected");
        }
        QCOMPARE(e.board.Describe(), before);
        QVERIFY(!e.editor.CanUndo());
        QCOMPARE(e.fits, 0);
    }

    void clicksAndUndoWaitWhileARunGoes() {
        Editing e;
        e.editor.Click(QPoint(37, 37));  // inside (1, 1): the robot goes there, or turns
        QVERIFY(e.editor.CanUndo());
        e.memo.setPlainText("00Turn\n01Can(00,00)");
        e.presenter.Start();
        // The click above is still in the history; the run merely holds it back. Pausing makes it
        // available again, as the last check shows.
        QVERIFY(!e.editor.CanUndo());
        const BoardDescription running = e.board.Describe();
        e.editor.Click(QPoint(62, 62));
        e.editor.Undo();
        QCOMPARE(e.board.Describe().Robot, running.Robot);
        e.presenter.TogglePause();
        QVERIFY(e.editor.CanUndo());
    }

    void theHatchCoversTheShutOffCellsWhenAsked() {
        Editing e;
        // A 3 x 2 board whose right column is walled off from the robot in (0, 0).
        e.board.SetBoard(
            robotsim::ReadBoardText("robotsim board 1\nsize 3 2\nrobot 0 0 east\n"
                                    "+---+---+---+\n"
                                    "|       |   |\n"
                                    "+   +   +   +\n"
                                    "|       |   |\n"
                                    "+---+---+---+\n"));
        // The board was set directly and not through the editor, so the hatch is brought up to
        // date by this call. The second cell lies one row lower, at y = 25 + 1 = 26.
        e.editor.UpdateShutOffHatch(true);
        QCOMPARE(e.view.Hatched(),
                 (std::vector<QRect>{QRect(51, 1, 24, 24), QRect(51, 26, 24, 24)}));
        e.editor.UpdateShutOffHatch(false);
        QVERIFY(e.view.Hatched().empty());
    }
};

QTEST_MAIN(BoardEditorTest)
#include "board_editor_test.moc"
