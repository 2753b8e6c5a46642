// A challenge in the window: opened with its task and first board, the text box's program
// checked against it away from the window's thread (here run when the test says so, and
// followed on the fake progress timer), a check cancelled, and a failing board opened with
// the program that failed on it.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "program/run_state.h"
#include "ui/challenge_actions.h"
#include "ui/challenge_panel.h"
#include "ui/window_language.h"
#include "ui/window_test.h"
#include "world/board_file.h"

namespace {

// QStringLiteral is built at compile time, so the build must define ROBOTSIM_CHALLENGES as a
// string literal.
const QString kShipped = QStringLiteral(ROBOTSIM_CHALLENGES);

// The name is relative to the shipped folder and may hold a subfolder, as in
// "boards/corridor-short.board".
QString Shipped(const QString& name) {
    return kShipped + QLatin1Char('/') + name;
}

// An unreadable file ends the whole test program through qFatal, so that a missing example is not
// mistaken for an empty program. The file is opened without QIODevice::Text, so its line endings
// arrive as they are stored.
QString FileText(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

}  // namespace

class ChallengeTest : public robotsim::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() { OpenInEmptyFolder(); }
    // Qt Test calls this after a failed test too. The language is set by a free function and not
    // on the window, so it has to be put back to English or the next test's English texts would
    // not match.
    void cleanup() {
        robotsim::UseWindowLanguage("en");
        CloseAndLeaveFolder();
    }

    void openingAChallengeShowsItsTaskAndOpensItsFirstBoard() {
        dialogs->nextFile = Shipped("2-clean-a-corridor.challenge");
        Item("mitOpenChallenge")->trigger();
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->fileDialogs, QStringList{"Open challenge"});
        robotsim::ChallengePanel* task = TaskWindow();
        // In the main window, beside the board and the text.
        QVERIFY(task->isVisible());
        QCOMPARE(task->window(), window.get());
        QCOMPARE(task->findChild<QLabel*>("lblChallengeTitle")->text(),
                 QString("Clean a corridor"));
        // The lines of a paragraph flow as one; paragraphs keep an empty line between them.
        QCOMPARE(task->findChild<QLabel*>("lblChallengeTask")->text(),
                 QString("The robot stands at one end of a corridor, facing along it. Clean "
                         "every cell of the corridor, then stop.\n\nClean marks the cell the "
                         "robot stands on; CanGo steps forward when the way is open."));
        auto* boards = task->findChild<QListWidget*>("lstChallengeBoards");
        QCOMPARE(boards->count(), 4);
        QCOMPARE(boards->item(1)->text(), QString("boards/corridor-long.board"));
        QCOMPARE(window->board().Describe(),
                 robotsim::LoadBoardFile(Shipped("boards/corridor-short.board").toStdString()));
        // Choosing another board opens it, undoably, as "Open board…" does.
        boards->setCurrentRow(2);
        emit boards->itemActivated(boards->item(2));
        QCOMPARE(window->board().Describe(),
                 robotsim::LoadBoardFile(Shipped("boards/corridor-west.board").toStdString()));
        Item("mitUndo")->trigger();
        QCOMPARE(window->board().Settings().Cols, 6);
    }

    // The board on the board is marked in the list; once the learner edits or generates one,
    // it is marked as their own, and a board of the list chosen again is marked again.
    void theBoardShownIsMarkedAndAnEditedOneIsTheLearners() {
        OpenShipped("2-clean-a-corridor");
        auto* boards = TaskWindow()->findChild<QListWidget*>("lstChallengeBoards");
        const auto* own = TaskWindow()->findChild<QLabel*>("lblOwnBoard");
        const auto marked = [boards] {
            QList<int> rows;
            for (int row = 0; row < boards->count(); ++row) {
                if (boards->item(row)->font().bold())
                    rows << row;
            }
            return rows;
        };
        QCOMPARE(marked(), QList<int>{0});
        QVERIFY(own->isHidden());
        emit boards->itemActivated(boards->item(3));
        QCOMPARE(marked(), QList<int>{3});
        Click(Button("btnGenerate"));
        QCOMPARE(marked(), QList<int>());
        QVERIFY(!own->isHidden());
        // A board of the list chosen again is the lesson's.
        emit boards->itemActivated(boards->item(1));
        QCOMPARE(marked(), QList<int>{1});
        QVERIFY(own->isHidden());
        // The marks stay through a change of language.
        robotsim::UseWindowLanguage("de");
        QCOMPARE(marked(), QList<int>{1});
    }

    void aCheckRunsAwayFromTheWindowAndShowsEachFailingBoard() {
        OpenShipped("2-clean-a-corridor");
        Memo()->setPlainText(FileText(Shipped("examples/2-clean-a-corridor.wrong.txt")));
        QTest::keyClick(Memo(), Qt::Key_F7);
        QCOMPARE(dialogs->errors, QStringList());
        QVERIFY(work.Pending());
        QVERIFY(window->challenges().Checking());
        QCOMPARE(Result(), QString("Checking: 0 of 4 boards"));
        QVERIFY(!Find<QPushButton>("btnCheckProgram")->isEnabled());
        // The window goes on while the check runs: a run can start and tick.
        Click(Button("btnStart"));
        QVERIFY(Tick(3));
        QVERIFY(work.RunPending());
        QVERIFY(timers->progress->Fire());
        // The verdict names the likely mistake where the first failing board shows it.
        QCOMPARE(Result(), QString("Not passed: 0 of 4 boards passed. On board "
                                   "boards/corridor-short.board, at step 1, the robot stepped "
                                   "before cleaning, so the cell it started on stays white (line "
                                   "00)."));
        const QListWidget* failures = Failures();
        QCOMPARE(failures->count(), 4);
        QCOMPARE(failures->item(0)->text(),
                 QString("boards/corridor-short.board: halted with 1 reachable cell left"));
        // The list says what choosing does, and nothing looks chosen before the learner
        // chooses.
        QVERIFY(TaskWindow()->findChild<QLabel*>("lblFailingBoards")->text().contains("open"));
        QCOMPARE(failures->currentRow(), -1);
        QVERIFY(failures->selectedItems().isEmpty());
        QVERIFY(!timers->progress->Enabled());
        QVERIFY(Find<QPushButton>("btnCheckProgram")->isEnabled());
    }

    // A class reads the task in the window's language, when the challenge has it, and an open
    // challenge changes with the language.
    void theTaskIsInTheLearnersLanguage() {
        robotsim::UseWindowLanguage("de");
        dialogs->nextFile = Shipped("2-clean-a-corridor.challenge");
        Item("mitOpenChallenge")->trigger();
        robotsim::ChallengePanel* task = TaskWindow();
        QCOMPARE(Title(), QString("Putze einen Gang"));
        QVERIFY(task->findChild<QLabel*>("lblChallengeTask")
                    ->text()
                    .startsWith("Der Roboter steht an einem Ende eines Gangs"));
        QCOMPARE(Find<QPushButton>("btnCheckProgram")->text(), QString("Programm prüfen"));
        robotsim::UseWindowLanguage("en");
        QCOMPARE(Title(), QString("Clean a corridor"));
        QVERIFY(task->findChild<QLabel*>("lblChallengeTask")
                    ->text()
                    .startsWith("The robot stands at one end of a corridor"));
        QCOMPARE(Find<QPushButton>("btnCheckProgram")->text(), QString("Check program"));
    }

    void theSampleSolutionPasses() {
        OpenShipped("5-back-to-start");
        Memo()->setPlainText(FileText(Shipped("examples/5-back-to-start.solution.txt")));
        Click(Find<QPushButton>("btnCheckProgram"));
        QVERIFY(work.RunPending());
        timers->progress->Fire();
        QCOMPARE(Result(), QString("Passed: the program passed all 4 boards."));
        QCOMPARE(Failures()->count(), 0);
        // A screen reader hears the verdict.
        QCOMPARE(robotsim::testing::LastSaid(window.get()), Result());
    }

    // With an even number of boards the median is the mean of the two middle step counts, here the
    // 100th and 101st of 200. The two add up to 13301, which gives 6650.5. The exact figure holds
    // only as long as the same boards and steps come out on every run.
    void theResultSaysTheMedianAgainstTheChallengesBar() {
        OpenShipped("4-clean-any-room");
        Memo()->setPlainText(FileText(Shipped("examples/4-clean-any-room.solution.txt")));
        Item("mitCheckProgram")->trigger();
        QVERIFY(work.RunPending());
        timers->progress->Fire();
        QCOMPARE(Result(), QString("Passed: the program passed all 200 boards. Median steps: "
                                   "6650.5, against the challenge's bar of 10000."));
    }

    void aCheckCanBeCancelled() {
        OpenShipped("4-clean-any-room");
        Memo()->setPlainText(FileText(Shipped("examples/4-clean-any-room.solution.txt")));
        Item("mitCheckProgram")->trigger();
        // A tick before the work has run reports progress without ending the check.
        QVERIFY(timers->progress->Fire());
        QCOMPARE(Result(), QString("Checking: 0 of 200 boards"));
        // Cancelling leaves the work pending. It still has to run, where it stops before its first
        // board, and one more tick then ends the check with 0 of 200.
        Click(Find<QPushButton>("btnCancelCheck"));
        QVERIFY(work.RunPending());
        timers->progress->Fire();
        QCOMPARE(Result(), QString("Check cancelled after 0 of 200 boards: 0 passed so far."));
        QVERIFY(!window->challenges().Checking());
    }

    // The text box is changed after the check, so getting the wrong program back shows that the
    // list opens the program that was checked and not the text of the moment.
    void aFailingBoardOpensWithTheProgramThatFailedOnIt() {
        OpenShipped("5-back-to-start");
        const QString wrong = FileText(Shipped("examples/5-back-to-start.wrong.txt"));
        Memo()->setPlainText(wrong);
        Item("mitCheckProgram")->trigger();
        work.RunPending();
        timers->progress->Fire();
        Memo()->setPlainText("00Turn");
        QListWidget* failures = Failures();
        QCOMPARE(failures->count(), 4);
        // Rows count from 0 and boards from 1, so row 1 is "board 2".
        QVERIFY(failures->item(1)->text().startsWith("board 2: halted on cell 0 1, not on 9 1"));
        failures->setCurrentRow(1);
        QTest::keyClick(failures, Qt::Key_Return);
        QCOMPARE(Text(), wrong);
        QCOMPARE(window->board().Settings().Cols, 10);
        // The robot is back on its starting cell 9 1, where the challenge also wants it to end.
        // The run below leaves it on 0 1, the very cell the failure names.
        QCOMPARE(*window->board().RobotCell(), (robotsim::Cell{9, 1}));
        // Ready to run: "Start" runs it into the same failure.
        Click(Button("btnStart"));
        TickUntilStopped();
        QCOMPARE(window->run().State(), robotsim::RunState::Halted);
        QCOMPARE(*window->board().RobotCell(), (robotsim::Cell{0, 1}));
    }

    // Three refusals in turn: no challenge open, a challenge file that cannot be read, and a
    // program that cannot be read.
    void whatCannotBeCheckedIsSaidInABox() {
        Item("mitCheckProgram")->trigger();
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY(dialogs->errors.front().startsWith("No challenge is open"));
        // The error's 3:6 is line and column, both counted from 1: in "goal tidy" on the third
        // line, the "t" is the sixth character.
        WriteFile("bad.challenge", "robotsim challenge 1\ntitle x\ngoal tidy\n");
        dialogs->nextFile = QDir::current().absoluteFilePath("bad.challenge");
        Item("mitOpenChallenge")->trigger();
        QCOMPARE(dialogs->errors.size(), 2);
        QVERIFY2(dialogs->errors.back().endsWith("bad.challenge:3:6: 'tidy' is no goal; use clean, "
                                                 "halts, ends-at, facing, wall-ahead, no-crash or "
                                                 "max-steps."),
                 qPrintable(dialogs->errors.back()));
        OpenShipped("1-walk-to-a-wall");
        // The first two characters of a program line are read as a number, so "5Go" fails on "5G".
        // The check is refused before any work is handed over.
        Memo()->setPlainText("5Go");
        Item("mitCheckProgram")->trigger();
        QCOMPARE(dialogs->errors.back(), QString("'5G' is not a valid integer value."));
        QVERIFY(!work.Pending());
    }

    // A teacher's grading, from the teacher's window without a challenge open: the challenge
    // and the program files chosen, the report written only once the grading is whole, and
    // then shown in the browser.
    void gradingAClassWritesItsReportAndShowsIt() {
        const QString report = QDir::current().absoluteFilePath("class.html");
        dialogs->queuedFiles = {Shipped("2-clean-a-corridor.challenge"), report};
        dialogs->nextFiles = QStringList{Shipped("examples/2-clean-a-corridor.solution.txt"),
                                         Shipped("examples/2-clean-a-corridor.wrong.txt")};
        Click(TeacherButton("btnGradeClass"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->fileDialogs,
                 (QStringList{"Grade on the challenge", "Grade a class", "Save the class report"}));
        QVERIFY(!window->findChild<robotsim::ChallengePanel*>()->isVisible());
        QCOMPARE(Graded(), QString("Grading the class: 0 of 8 boards"));
        QVERIFY(!TeacherButton("btnGradeFolder")->isEnabled());
        timers->gradingProgress->Fire();
        QVERIFY(!QFile::exists(report));
        QVERIFY(work.RunPending());
        QVERIFY(!QFile::exists(report));  // written by the window once the grading is whole
        timers->gradingProgress->Fire();
        QCOMPARE(Graded(), QString("Graded 2 programs, 1 passed: the report is %1.")
                               .arg(QDir::toNativeSeparators(report)));
        QCOMPARE(dialogs->shownInBrowser, QStringList{report});
        const QString page = FileText(report);
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        QVERIFY(page.contains("2 programs on 4 boards: 1 passed."));
        QVERIFY(!timers->gradingProgress->Enabled());
        QVERIFY(TeacherButton("btnGradeClass")->isEnabled());
        // Escape closes the teacher's window, as it closes a box.
        auto* teacher = Find<robotsim::TeacherWindow>("frmTeacher");
        QApplication::setActiveWindow(teacher);
        QTest::keyClick(TeacherButton("btnGradeClass"), Qt::Key_Escape);
        QVERIFY(!teacher->isVisible());
    }

    void gradingAFolderTakesItsProgramFilesAndCancelLeavesNoFile() {
        const QString report = QDir::current().absoluteFilePath("class.html");
        dialogs->queuedFiles = {Shipped("4-clean-any-room.challenge"), report};
        dialogs->nextFolder = kShipped + "/examples";
        Click(TeacherButton("btnGradeFolder"));
        QCOMPARE(dialogs->errors, QStringList());
        // 200 boards for each program file of the folder.
        const auto programs = QDir(kShipped + "/examples").entryList({"*.txt"}, QDir::Files).size();
        QCOMPARE(Graded(), QString("Grading the class: 0 of %1 boards").arg(200 * programs));
        Click(TeacherButton("btnCancelGrading"));
        QVERIFY(work.RunPending());
        timers->gradingProgress->Fire();
        QCOMPARE(Graded(), QString("Grading cancelled: no report was written."));
        QVERIFY(!QFile::exists(report));
        QCOMPARE(dialogs->shownInBrowser, QStringList());

        QDir().mkdir("empty");
        dialogs->nextFile = Shipped("4-clean-any-room.challenge");
        dialogs->nextFolder = QDir::current().absoluteFilePath("empty");
        Click(TeacherButton("btnGradeFolder"));
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY2(dialogs->errors.front().contains("holds no program files (*.txt) to grade"),
                 qPrintable(dialogs->errors.front()));
        QVERIFY(!work.Pending());
    }

    // With a challenge open in the window, a grading offers it before any file dialog, in the
    // teacher's language; another may still be chosen, and Cancel grades nothing.
    void gradingOffersTheChallengeOpenInTheWindow() {
        OpenShipped("2-clean-a-corridor");
        const QString report = QDir::current().absoluteFilePath("class.html");
        dialogs->fileDialogs.clear();
        dialogs->nextFile = report;
        dialogs->nextFiles = QStringList{Shipped("examples/2-clean-a-corridor.solution.txt")};
        Click(TeacherButton("btnGradeClass"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->questions,
                 QStringList{"Grade on the challenge open in the window, “Clean a corridor”?"});
        QCOMPARE(dialogs->questionAnswers.front(),
                 (QStringList{"Grade on it", "Choose another…", "Cancel"}));
        QCOMPARE(dialogs->fileDialogs, (QStringList{"Grade a class", "Save the class report"}));
        QCOMPARE(Graded(), QString("Grading the class: 0 of 4 boards"));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());
        QVERIFY2(Graded().startsWith("Graded 1 programs, 1 passed"), qPrintable(Graded()));

        // Another challenge, chosen in the file dialog as before.
        dialogs->fileDialogs.clear();
        dialogs->nextAnswer = 1;
        dialogs->queuedFiles = {Shipped("4-clean-any-room.challenge"), report};
        dialogs->nextFolder = kShipped + "/examples";
        Click(TeacherButton("btnGradeFolder"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->fileDialogs.front(), QString("Grade on the challenge"));
        const auto programs = QDir(kShipped + "/examples").entryList({"*.txt"}, QDir::Files).size();
        QCOMPARE(Graded(), QString("Grading the class: 0 of %1 boards").arg(200 * programs));
        Click(TeacherButton("btnCancelGrading"));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());

        // Cancel, or the box closed, asks for nothing more; the title follows the language.
        robotsim::UseWindowLanguage("de");
        dialogs->fileDialogs.clear();
        dialogs->questions.clear();
        dialogs->nextAnswer = 2;
        Click(TeacherButton("btnGradeClass"));
        QCOMPARE(dialogs->questions.size(), 1);
        QVERIFY2(dialogs->questions.front().contains("„Putze einen Gang“"),
                 qPrintable(dialogs->questions.front()));
        QCOMPARE(dialogs->fileDialogs, QStringList());
        QVERIFY(!work.Pending());
    }

    // The real question box: Return takes the first answer, Escape the last, a click the one
    // clicked, and a title that looks like markup is shown as it is written.
    void theQuestionBoxAnswersAsItsButtonsSay() {
        const QStringList answers{"Grade on it", "Choose another…", "Cancel"};
        const struct {
            const char* Name;
            std::function<void(QMessageBox&)> Press;
            int Answer;
        } cases[] = {
            {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, 0},
            {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, 2},
            {"a click",
             [](QMessageBox& box) { QTest::mouseClick(box.buttons().at(1), Qt::LeftButton); }, 1},
        };
        for (const auto& c : cases) {
            QString shown;
            Qt::TextFormat format = Qt::AutoText;
            // Answers the box once it is up; the box is modal, so this runs inside its exec.
            std::function<void()> answer = [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    QTimer::singleShot(0, answer);
                    return;
                }
                shown = box->text();
                format = box->textFormat();
                c.Press(*box);
            };
            QTimer::singleShot(0, answer);
            robotsim::QtDialogs real;
            QCOMPARE(real.Ask(window.get(), "Grade on “<b>x</b>”?", answers), c.Answer);
            QVERIFY2(shown.contains("“<b>x</b>”"), c.Name);
            QCOMPARE(format, Qt::PlainText);
        }
    }

    // The real message and error boxes show a file's name as it is written, never as markup
    // ("<b>x</b>" would otherwise show as a bold x), and close on Return.
    void theMessageBoxesShowTheirTextAsWritten() {
        robotsim::QtDialogs real;
        const QString text = "Cannot open file <b>x</b>.board";
        for (const bool error : {false, true}) {
            QString shown;
            Qt::TextFormat format = Qt::AutoText;
            std::function<void()> answer = [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    QTimer::singleShot(0, answer);
                    return;
                }
                shown = box->text();
                format = box->textFormat();
                QTest::keyClick(box, Qt::Key_Return);
            };
            QTimer::singleShot(0, answer);
            if (error)
                real.ShowError(window.get(), text);
            else
                real.ShowMessage(window.get(), text);
            QVERIFY(shown.contains(text));
            QCOMPARE(format, Qt::PlainText);
        }
    }

  private:
    void OpenShipped(const char* name) {
        const qsizetype errors = dialogs->errors.size();
        dialogs->nextFile = Shipped(QString::fromLatin1(name) + ".challenge");
        Item("mitOpenChallenge")->trigger();
        QCOMPARE(dialogs->errors.size(), errors);
    }
    robotsim::ChallengePanel* TaskWindow() const {
        auto* task = window->findChild<robotsim::ChallengePanel*>("pnlChallenge");
        if (!task)
            qFatal("no challenge panel");
        return task;
    }
    QString Title() const { return TaskWindow()->findChild<QLabel*>("lblChallengeTitle")->text(); }
    QString Result() const { return TaskWindow()->ResultText(); }
    QListWidget* Failures() const {
        return TaskWindow()->findChild<QListWidget*>("lstFailingBoards");
    }
};

// Runs each private slot as a test, apart from init and cleanup. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ChallengeTest)
#include "challenge_test.moc"
