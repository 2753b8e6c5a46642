// A course in the window's lesson panel: opened with its lessons and their states, a lesson
// failed, its hint asked for, passed, the next lesson opened, and the work handed in; nothing
// typed lost (drafts, the text from before, the next start); the progress kept in the settings
// folder, exported and imported without losing anything, and never written over when it cannot
// be read.
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "batch/hand_in_stream.h"
#include "report/course_report_job.h"
#include "ui/challenge_panel.h"
#include "ui/course_actions.h"
#include "ui/course_panel.h"
#include "ui/lesson_panel.h"
#include "ui/window_test.h"
#include "world/course_file.h"
#include "world/progress_file.h"

namespace {

const QByteArray kWalk =
    "robotsim challenge 1\n"
    "title Walk to a wall\n"
    "goal halts\n"
    "goal wall-ahead\n"
    "goal no-crash\n"
    "step-limit 200\n"
    "generate 6 5 4 seeds 1 to 4\n";
const QByteArray kCorridor =
    "robotsim challenge 1\n"
    "title Clean a corridor\n"
    "goal clean\n"
    "goal halts\n"
    "step-limit 200\n"
    "board\n"
    "size 4 2\n"
    "robot 0 0 east\n"
    "+---+---+---+---+\n"
    "|               |\n"
    "+---+---+---+---+\n"
    "|               |\n"
    "+---+---+---+---+\n"
    "end\n";
const QByteArray kCourse =
    "robotsim course 1\n"
    "title First steps\n"
    "lesson walk.challenge\n"
    "starter 00Go\n"
    "hint 1 CanGo steps only while the way is open.\n"
    "hint 3 CanGo(00,-1) is all it takes.\n"
    "lesson corridor.challenge\n"
    "starter 00Clean\n"
    "hint when clean-after-step Clean before the first step.\n";

}  // namespace

class CourseTest : public robotsim::testing::WindowTest {
    Q_OBJECT

  private slots:
    // The settings folder is one of the test's own, never the user's.
    void initTestCase() {
        QVERIFY(settings.isValid());
        qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    }
    void init() {
        QDir(settings.path()).removeRecursively();
        QDir().mkpath(settings.path());
        OpenWithCourseFiles();
    }
    void cleanup() { CloseAndLeaveFolder(); }

    void aLessonIsFailedHelpedPassedAndTheNextOneOpens() {
        OpenCourse();
        QCOMPARE(Lines(),
                 (QStringList{"1. Walk to a wall: not tried", "2. Clean a corridor: locked"}));
        QVERIFY(!(Lessons()->item(1)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(Text(), QString("00Go\n"));
        QCOMPARE(TaskTitle(), QString("Walk to a wall"));
        QVERIFY(Course()->StateText().contains("The next hint opens after one more failed check."));

        Check();
        QCOMPARE(Lines().front(), QString("1. Walk to a wall: tried once"));
        // The hint that the failed check opened is shown and said with the verdict.
        QVERIFY(Course()->StateText().contains("A hint is ready: press Hint to read it."));
        QVERIFY(robotsim::testing::LastSaid(window.get())
                    .endsWith(" A hint is ready: press Hint to read it."));
        // Hint from the keyboard: the focus stays on it.
        QPushButton* hint = CourseButton("btnHint");
        hint->setFocus();
        QTest::keyClick(hint, Qt::Key_Space);
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(Course()->findChild<QLabel*>("lblHints")->text(),
                 QString("Hint 1: CanGo steps only while the way is open."));
        QVERIFY(hint->hasFocus());
        QVERIFY(Course()->StateText().contains("The next hint opens after 2 more failed checks."));

        Memo()->setPlainText("00CanGo(00,-1)\n");
        Check();
        QCOMPARE(Lines(),
                 (QStringList{"1. Walk to a wall: passed", "2. Clean a corridor: not tried"}));
        QVERIFY(Course()->StateText().contains("Passed! Next: Clean a corridor"));
        // What the learner did is kept at once, the hint and both checks included.
        const robotsim::CourseProgress kept = Kept();
        QCOMPARE(kept.Lessons[0].Tries, 2);
        QCOMPARE(kept.Lessons[0].Failures, 1);
        QCOMPARE(kept.Lessons[0].HintsOpened, 1);
        QVERIFY(kept.Lessons[0].Passed);
        QCOMPARE(kept.Lessons[0].Program, std::vector<std::string>{"00CanGo(00,-1)"});

        Click(CourseButton("btnNextLesson"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(TaskTitle(), QString("Clean a corridor"));
        QCOMPARE(Text(), QString("00Clean\n"));
        // The lesson's starter came in as an edit: Undo brings the passing program back.
        Memo()->undo();
        QCOMPARE(Text(), QString("00CanGo(00,-1)\n"));
        // Back to the first lesson and on again: what was typed for each is still there.
        Memo()->setPlainText("00Clean\n01CanGo(00,-1)\n");
        Choose(0);
        QCOMPARE(Text(), QString("00CanGo(00,-1)\n"));
        Choose(1);
        QCOMPARE(Text(), QString("00Clean\n01CanGo(00,-1)\n"));
    }

    void aLockedLessonIsRefusedAndAHintNotYetOpenIsSaid() {
        OpenCourse();
        Choose(1);
        QCOMPARE(dialogs->errors,
                 QStringList{"This lesson opens once the lesson before it is passed."});
        QCOMPARE(TaskTitle(), QString("Walk to a wall"));
        Click(CourseButton("btnHint"));
        QCOMPARE(dialogs->errors.size(), 2);
        QCOMPARE(dialogs->errors.back(), QString("No hint is open yet: check your program first."));
    }

    void theWorkIsHandedInWithTheNameAndReadsBackTheSame() {
        OpenCourse();
        Check();
        dialogs->nextText = "  Ada Lovelace ";
        dialogs->nextFile = QDir::current().absoluteFilePath("ada.hand-in");
        Click(CourseButton("btnHandIn"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->textDialogs, QStringList{"Hand in"});
        QCOMPARE(dialogs->fileDialogPresets.back(), QString("Ada-Lovelace.hand-in"));
        const robotsim::CourseProgress handIn =
            robotsim::LoadProgressFile(dialogs->nextFile->toStdString());
        QCOMPARE(handIn.Learner, std::optional<std::string>("Ada Lovelace"));
        QCOMPARE(handIn.Course, std::string("First steps"));
        QCOMPARE(handIn.Lessons[0].Tries, 1);
        QCOMPARE(handIn.Lessons[0].Program, std::vector<std::string>{"00Go"});
        // Apart from the name, it is the progress as kept.
        robotsim::CourseProgress withoutName = handIn;
        withoutName.Learner.reset();
        QCOMPARE(withoutName, Kept());
        QVERIFY(dialogs->messages.back().startsWith("Handed in as "));

        // A name that is no name is refused, and nothing is written.
        dialogs->nextText = "   ";
        dialogs->nextFile = QDir::current().absoluteFilePath("nobody.hand-in");
        Click(CourseButton("btnHandIn"));
        QCOMPARE(dialogs->errors, QStringList{"the name is empty."});
        QVERIFY(!QFile::exists("nobody.hand-in"));
    }

    void theProgressIsThereAtTheNextStartAndAnImportDropsNothing() {
        OpenCourse();
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Check();
        // Opened again: the first lesson to do opens.
        Restart();
        Click(Find<QPushButton>("btnCloseLesson"));
        OpenCourse();
        QCOMPARE(Lines(),
                 (QStringList{"1. Walk to a wall: passed", "2. Clean a corridor: not tried"}));
        QCOMPARE(TaskTitle(), QString("Clean a corridor"));

        // Progress from another device: more tries on the second lesson, fewer on the first.
        robotsim::CourseProgress other = Kept();
        other.Lessons[0].Tries = 1;
        other.Lessons[0].Passed = true;
        other.Lessons[1].Tries = 3;
        other.Lessons[1].Failures = 3;
        robotsim::SaveProgressFile("other.progress", other);
        dialogs->nextFile = QDir::current().absoluteFilePath("other.progress");
        Click(CourseButton("btnImportProgress"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(Lines(),
                 (QStringList{"1. Walk to a wall: passed", "2. Clean a corridor: tried 3 times"}));
        QCOMPARE(Kept().Lessons[0].Program, std::vector<std::string>{"00CanGo(00,-1)"});
        QCOMPARE(dialogs->messages.back(), "Imported the progress from " +
                                               QDir::toNativeSeparators(*dialogs->nextFile) +
                                               ": 1 of 2 lessons passed.");

        // Another course's progress is refused and changes nothing.
        other.Course = "Another course";
        robotsim::SaveProgressFile("another.progress", other);
        const robotsim::CourseProgress before = Kept();
        dialogs->nextFile = QDir::current().absoluteFilePath("another.progress");
        Click(CourseButton("btnImportProgress"));
        QCOMPARE(dialogs->errors.size(), 1);
        QCOMPARE(Kept(), before);
    }

    // Export says where it wrote; an import puts the open lesson's program in the text box, as
    // an edit that Undo takes back, where it holds what the lesson opened with.
    void exportAndImportSayWhatTheyDidAndTheLessonShowsItsProgram() {
        OpenCourse();
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Check();
        dialogs->nextFile = QDir::current().absoluteFilePath("mine.progress");
        Click(CourseButton("btnExportProgress"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->messages.back(),
                 "Exported the progress to " + QDir::toNativeSeparators(*dialogs->nextFile) + ".");
        // Another computer, where lesson 2 was tried with a program of its own.
        robotsim::CourseProgress other = Kept();
        other.Lessons[1].Tries = 1;
        other.Lessons[1].Failures = 1;
        other.Lessons[1].Program = {"00Clean", "01Turn"};
        robotsim::SaveProgressFile("other.progress", other);
        Click(CourseButton("btnNextLesson"));
        QCOMPARE(Text(), QString("00Clean\n"));
        dialogs->nextFile = QDir::current().absoluteFilePath("other.progress");
        Click(CourseButton("btnImportProgress"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(Text(), QString("00Clean\n01Turn\n"));
        Memo()->undo();
        QCOMPARE(Text(), QString("00Clean\n"));
    }

    // A teacher grades hand-ins from the teacher's window, without a course open: the course's
    // report, or nothing when the grading is cancelled.
    void handInsAreGradedIntoTheCoursesReport() {
        HandInAsAda();
        Click(Find<QPushButton>("btnCloseLesson"));
        QVERIFY(!Course()->isVisible());
        const QString handIn = *dialogs->nextFile;
        const QString report = QDir::current().absoluteFilePath("course.html");
        const QString course = QDir::current().absoluteFilePath("first.course");
        dialogs->nextFiles = QStringList{handIn};
        dialogs->queuedFiles = {course, report};
        Click(TeacherButton("btnGradeHandIns"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(Graded(), QString("Grading the hand-ins: 0 of 4 boards"));
        Click(TeacherButton("btnCancelGrading"));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());
        QCOMPARE(Graded(), QString("Grading cancelled: no report was written."));
        QVERIFY(!QFile::exists(report));

        dialogs->queuedFiles = {course, report};
        Click(TeacherButton("btnGradeHandIns"));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());
        QCOMPARE(Graded(), "Graded the hand-ins: 0 of 1 passed every lesson; the report is " +
                               QDir::toNativeSeparators(report) + ".");
        QCOMPARE(dialogs->shownInBrowser, QStringList{report});
        QFile page(report);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY(html.contains("<h1>Course report: First steps</h1>"));
        QVERIFY(html.contains("<th scope=\"row\" title=\"" + handIn + "\">Ada</th>"));
        QVERIFY(!Course()->isVisible());
    }

    // With the course open in the window, "Grade hand-ins…" offers it before any file dialog,
    // and another course may still be chosen.
    void gradingHandInsOffersTheCourseOpenInTheWindow() {
        HandInAsAda();
        const QString handIn = *dialogs->nextFile;
        const QString report = QDir::current().absoluteFilePath("course.html");
        dialogs->fileDialogs.clear();
        dialogs->nextFiles = QStringList{handIn};
        dialogs->nextFile = report;
        Click(TeacherButton("btnGradeHandIns"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->questions,
                 QStringList{"Grade on the course open in the window, “First steps”?"});
        QCOMPARE(dialogs->fileDialogs, (QStringList{"Grade hand-ins", "Save the course report"}));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());
        QCOMPARE(Graded(), "Graded the hand-ins: 0 of 1 passed every lesson; the report is " +
                               QDir::toNativeSeparators(report) + ".");
        QVERIFY(Course()->isVisible());  // the learner's lesson stays as it was

        dialogs->fileDialogs.clear();
        dialogs->nextAnswer = 1;
        dialogs->queuedFiles = {QDir::current().absoluteFilePath("first.course"), report};
        Click(TeacherButton("btnGradeHandIns"));
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(dialogs->fileDialogs,
                 (QStringList{"Grade on the course", "Grade hand-ins", "Save the course report"}));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());
    }

    // A class too large to show unfolded is graded the runner's group at a time, and its folded
    // page written as the groups come: the summary counts the whole class, and the page is the
    // one made of the whole class at once.
    void aLargeClassIsGradedAGroupAtATimeIntoItsFoldedReport() {
        HandInAsAda();
        Click(Find<QPushButton>("btnCloseLesson"));
        QFile ada(QDir::current().absoluteFilePath("ada.hand-in"));
        QVERIFY(ada.open(QIODevice::ReadOnly));
        const QByteArray handIn = ada.readAll();
        const int learners = static_cast<int>(robotsim::kCourseLearnersAtOnce) + 1;
        QStringList files;
        std::vector<std::string> places;
        QVERIFY(QDir().mkpath("class"));
        for (int k = 0; k < learners; ++k) {
            files << QDir::current().absoluteFilePath(
                QString("class/learner-%1.hand-in").arg(k, 4, 10, QChar('0')));
            places.push_back(files.back().toStdString());
            QFile file(files.back());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(
                QByteArray(handIn).replace("name Ada", "name Learner " + QByteArray::number(k)));
        }
        const QString report = QDir::current().absoluteFilePath("class.html");
        dialogs->nextFiles = files;
        dialogs->queuedFiles = {QDir::current().absoluteFilePath("first.course"), report};
        Click(TeacherButton("btnGradeHandIns"));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());
        QCOMPARE(Graded(), QString("Graded the hand-ins: 0 of %1 passed every lesson; the report "
                                   "is %2.")
                               .arg(learners)
                               .arg(QDir::toNativeSeparators(report)));
        QFile page(report);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray written = page.readAll();
        auto course =
            std::make_shared<const robotsim::Course>(robotsim::LoadCourseFile("first.course"));
        robotsim::CourseReportJob whole(course, robotsim::ReadHandIns(*course, places), 1);
        whole.Run();
        QVERIFY(whole.Page()->find("A class this large is folded") != std::string::npos);
        QVERIFY2(written.toStdString() == *whole.Page(),
                 qPrintable(
                     QString("%1 bytes against %2").arg(written.size()).arg(whole.Page()->size())));
        // Nothing of the groups is left beside the page.
        QCOMPARE(QDir().entryList({"class.html*"}, QDir::Files), QStringList{"class.html"});

        // A page that cannot be written is said, as a small class's is.
        const QString nowhere = QDir::current().absoluteFilePath("no-folder/class.html");
        dialogs->queuedFiles = {QDir::current().absoluteFilePath("first.course"), nowhere};
        Click(TeacherButton("btnGradeHandIns"));
        QVERIFY(work.RunPending());
        QVERIFY(timers->gradingProgress->Fire());
        QCOMPARE(Graded(), QString("The report could not be written."));
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY2(dialogs->errors.front().contains("Cannot write file"),
                 qPrintable(dialogs->errors.front()));
        QVERIFY(!QFile::exists(nowhere));
    }

    // What was in the text box before the course, and each lesson's draft, survive opening,
    // leaving and the next start; each replacement is an edit that Undo takes back.
    void nothingTypedIsLost() {
        Memo()->setPlainText("00Mine\n");
        OpenCourse();
        QCOMPARE(Text(), QString("00Go\n"));
        Memo()->undo();
        QCOMPARE(Text(), QString("00Mine\n"));
        Memo()->redo();
        Memo()->setPlainText("00Go\n01Turn\n");  // a draft, never checked
        // The next start opens the course again at its lesson, with its draft.
        Restart();
        QVERIFY(Course()->isVisible());
        QCOMPARE(TaskTitle(), QString("Walk to a wall"));
        QCOMPARE(Text(), QString("00Go\n01Turn\n"));
        // Leaving gives back the text from before the course, undoably.
        Click(Find<QPushButton>("btnCloseLesson"));
        QVERIFY(!Find<robotsim::LessonPanel>("pnlLesson")->isVisible());
        QCOMPARE(Text(), QString("00Mine\n"));
        Memo()->undo();
        QCOMPARE(Text(), QString("00Go\n01Turn\n"));
        Memo()->redo();
        // Left, the course stays closed at the next start, and opened again keeps its draft.
        Restart();
        QVERIFY(!Find<robotsim::LessonPanel>("pnlLesson")->isVisible());
        OpenCourse();
        QCOMPARE(Text(), QString("00Go\n01Turn\n"));
    }

    // A course left open whose file is gone is said once at the next start, and forgotten.
    void aCourseGoneSinceIsSaidOnceAtTheStart() {
        OpenCourse();
        QVERIFY(QFile::remove("first.course"));
        Restart();
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY2(dialogs->errors.front().contains("first.course"),
                 qPrintable(dialogs->errors.front()));
        QVERIFY(!Find<robotsim::LessonPanel>("pnlLesson")->isVisible());
        Restart();
        QCOMPARE(dialogs->errors, QStringList());
    }

    // One click opens a lesson; the window's keys work with the focus anywhere in the panel.
    void oneClickOpensALessonAndKeysWorkInThePanel() {
        OpenCourse();
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Check();
        Choose(0);
        QListWidget* lessons = Lessons();
        QTest::mouseClick(lessons->viewport(), Qt::LeftButton, {},
                          lessons->visualItemRect(lessons->item(1)).center());
        QCOMPARE(dialogs->errors, QStringList());
        QCOMPARE(TaskTitle(), QString("Clean a corridor"));
        // F7 checks from the lesson list.
        lessons->setFocus();
        QTest::keyClick(lessons, Qt::Key_F7);
        QCOMPARE(dialogs->errors, QStringList());
        QVERIFY(window->challenges().Checking());
    }

    void progressThatCannotBeReadIsKeptAsideAndSaid() {
        OpenCourse();
        Check();
        const QString kept = window->courses().ProgressFile();
        QVERIFY(QFile::exists(kept));
        // Twice: the file set aside the first time stays beside the second.
        for (const QString& aside : {kept + ".unreadable", kept + ".unreadable-2"}) {
            Restart();
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("robotsim progress 1\ntries many\n");
            file.close();
            OpenCourse(1);
            QCOMPARE(dialogs->errors.front().startsWith(
                         "The progress kept for this course cannot be read"),
                     true);
            QVERIFY(dialogs->errors.front().contains(aside));
            QVERIFY(QFile::exists(aside));
            QCOMPARE(Lines().front(), QString("1. Walk to a wall: not tried"));
        }
        QVERIFY(QFile::exists(kept + ".unreadable"));
    }

    void aBrokenCourseFileIsSaidWithItsLineAndChangesNothing() {
        WriteFile("broken.course", "robotsim course 1\ntitle Broken\nlesson missing.challenge\n");
        dialogs->nextFile = QDir::current().absoluteFilePath("broken.course");
        Item("mitOpenCourse")->trigger();
        QCOMPARE(dialogs->errors.size(), 1);
        // In the runner's and the page's words.
        QVERIFY2(dialogs->errors.front().contains(
                     "broken.course:3:8: the challenge file 'missing.challenge' cannot be opened"),
                 qPrintable(dialogs->errors.front()));
        QVERIFY(!window->courses().Following());
        QVERIFY(!Course()->isVisible());
    }

    // A check that finds a mistake the lesson keys a hint to opens that hint at once, names the
    // mistake in the verdict, and says so with it.
    void aHintKeyedToTheMistakeOpensWithTheVerdict() {
        OpenCourse();
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Check();
        Click(CourseButton("btnNextLesson"));
        Memo()->setPlainText("00CanGo(01,-1)\n01Clean\n02Can(00,00)\n");
        Check();
        QVERIFY(Course()
                    ->findChild<QLabel*>("lblHints")
                    ->text()
                    .contains("Hint on your mistake: Clean before the first step."));
        QVERIFY(robotsim::testing::LastSaid(window.get())
                    .contains("the robot stepped before cleaning, so the cell it started on "
                              "stays white (line 00)."));
        QVERIFY(robotsim::testing::LastSaid(window.get())
                    .endsWith("The check found a likely mistake: a hint on it is open."));
    }

  private:
    // Ada passes the course's first lesson and hands in: ada.hand-in, the course still open.
    void HandInAsAda() {
        OpenCourse();
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Check();
        dialogs->nextText = "Ada";
        dialogs->nextFile = QDir::current().absoluteFilePath("ada.hand-in");
        Click(CourseButton("btnHandIn"));
    }

    QTemporaryDir settings;

    void OpenWithCourseFiles() {
        OpenInEmptyFolder();
        WriteFile("walk.challenge", kWalk);
        WriteFile("corridor.challenge", kCorridor);
        WriteFile("first.course", kCourse);
    }
    // The window closed and started again in the same folder, with the settings folder as it
    // was left.
    void Restart() {
        window->close();
        window.reset();
        Open();
    }

    void OpenCourse(int errors = 0) {
        dialogs->nextFile = QDir::current().absoluteFilePath("first.course");
        Item("mitOpenCourse")->trigger();
        QCOMPARE(dialogs->errors.size(), errors);
        QVERIFY(Course()->isVisible());
        QCOMPARE(Course()->window(), window.get());
    }
    // "Check program", run to its end.
    void Check() {
        Item("mitCheckProgram")->trigger();
        QCOMPARE(dialogs->errors, QStringList());
        QVERIFY(work.RunPending());
        QVERIFY(timers->progress->Fire());
    }
    void Choose(int row) {
        QListWidget* lessons = Lessons();
        emit lessons->itemActivated(lessons->item(row));
    }
    robotsim::CoursePanel* Course() const {
        auto* course = window->findChild<robotsim::CoursePanel*>("pnlCourse");
        if (!course)
            qFatal("no course panel");
        return course;
    }
    QListWidget* Lessons() const { return Course()->findChild<QListWidget*>("lstLessons"); }
    QPushButton* CourseButton(const char* name) const {
        return Course()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QStringList Lines() const {
        QStringList lines;
        for (int row = 0; row < Lessons()->count(); ++row)
            lines << Lessons()->item(row)->text();
        return lines;
    }
    QString TaskTitle() const {
        return Find<robotsim::ChallengePanel>("pnlChallenge")
            ->findChild<QLabel*>("lblChallengeTitle")
            ->text();
    }
    robotsim::CourseProgress Kept() const {
        return robotsim::LoadProgressFile(window->courses().ProgressFile().toStdString());
    }
};

QTEST_MAIN(CourseTest)
#include "course_test.moc"
