// The progress the window keeps for each course, on a file system of the test's own: named by
// the course's title and lessons, found again under the names earlier versions gave it, and a
// file that cannot be read set aside under a name of its own, never deleted nor written over,
// also when the rename that sets it aside fails.
#include <QTest>

#include "runtime/errors.h"
#include "ui/fake_file_system.h"
#include "ui/progress_store.h"
#include "world/course_file.h"
#include "world/progress_file.h"

namespace {

const QString kFolder = QStringLiteral("/settings/robotsim/courses");
const std::string kUnreadable = "robotsim progress 1\ntries many\n";

robotsim::Course CourseOf(const std::string& title, const std::vector<std::string>& lessons) {
    robotsim::Course course;
    course.Title = title;
    course.Hash = "0123456789abcdef";
    for (const std::string& name : lessons) {
        course.Lessons.emplace_back();
        course.Lessons.back().ChallengeName = name;
    }
    return course;
}

// The course's progress with its first lesson tried as often as given.
robotsim::CourseProgress Tried(const robotsim::Course& course, int tries) {
    robotsim::CourseProgress progress = robotsim::NewProgress(course);
    progress.Lessons.front().Tries = tries;
    progress.Lessons.front().Failures = tries;
    return progress;
}

}  // namespace

class ProgressStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void aFileIsNamedByTheTitleAndTheLessonsSoCoursesOfOneTitleKeepApart() {
        robotsim::testing::FakeFileSystem files;
        robotsim::ProgressStore store(files, kFolder);
        const robotsim::Course walk = CourseOf("First steps", {"walk.challenge"});
        const robotsim::Course paint = CourseOf("First steps", {"paint.challenge"});
        QVERIFY(store.FileOf(walk).startsWith(kFolder + "/First-steps-"));
        QVERIFY(store.FileOf(walk).endsWith(".progress"));
        QVERIFY(store.FileOf(walk) != store.FileOf(paint));

        store.Save(walk, Tried(walk, 3));
        QCOMPARE(store.Load(paint).Progress, robotsim::NewProgress(paint));
        QCOMPARE(store.Load(walk).Progress, Tried(walk, 3));
        QVERIFY(store.Load(walk).Problem.isEmpty());
    }

    // Progress kept under the title alone, as earlier windows kept it, or for an earlier list of
    // the course's lessons, is found; its file stays as it was, and saving writes the course's.
    void progressKeptUnderAnEarlierNameIsFoundAndLeftInPlace() {
        robotsim::testing::FakeFileSystem files;
        robotsim::ProgressStore store(files, kFolder);
        const robotsim::Course course = CourseOf("First steps", {"walk.challenge"});
        const QString titleOnly = kFolder + '/' +
                                  QString::fromStdString(robotsim::CourseTextHash("First steps")) +
                                  ".progress";
        files.Write(titleOnly, robotsim::WriteProgressText(Tried(course, 2)));
        QCOMPARE(store.Load(course).Progress, Tried(course, 2));

        store.Save(course, Tried(course, 4));
        QVERIFY(files.Exists(titleOnly));
        QCOMPARE(files.Read(titleOnly), robotsim::WriteProgressText(Tried(course, 2)));

        const robotsim::Course longer =
            CourseOf("First steps", {"walk.challenge", "corridor.challenge"});
        QCOMPARE(store.Load(longer).Progress.Lessons.front().Tries, 4);
    }

    // Each unreadable file is set aside under the next free name; none set aside before is
    // deleted or written over.
    void unreadableFilesAreSetAsideUnderNumberedNames() {
        robotsim::testing::FakeFileSystem files;
        robotsim::ProgressStore store(files, kFolder);
        const robotsim::Course course = CourseOf("First steps", {"walk.challenge"});
        const QString kept = store.FileOf(course);
        for (const QString& aside :
             {kept + ".unreadable", kept + ".unreadable-2", kept + ".unreadable-3"}) {
            files.Write(kept, kUnreadable + aside.toStdString());
            const robotsim::ProgressStore::Kept loaded = store.Load(course);
            QCOMPARE(loaded.Progress, robotsim::NewProgress(course));
            QVERIFY2(loaded.Problem.contains("it is kept as " + aside), qPrintable(loaded.Problem));
            QVERIFY(!files.Exists(kept));
            QCOMPARE(files.Read(aside), kUnreadable + aside.toStdString());
        }
        QCOMPARE(files.All().size(), 3);
    }

    // A rename that fails is said, the file is not claimed to be kept aside, and nothing is
    // saved over it until it can be set aside.
    void aFailedRenameIsSaidAndTheFileIsNeverWrittenOver() {
        robotsim::testing::FakeFileSystem files;
        robotsim::ProgressStore store(files, kFolder);
        const robotsim::Course course = CourseOf("First steps", {"walk.challenge"});
        const QString kept = store.FileOf(course);
        files.Write(kept, kUnreadable);
        files.failRenames = true;

        const robotsim::ProgressStore::Kept loaded = store.Load(course);
        QCOMPARE(files.renames, 1);
        QVERIFY2(loaded.Problem.contains("cannot be set aside (Permission denied)"),
                 qPrintable(loaded.Problem));
        QVERIFY(!loaded.Problem.contains("kept as"));
        QCOMPARE(loaded.Progress, robotsim::NewProgress(course));

        QVERIFY_THROWS_EXCEPTION(robotsim::FileError, store.Save(course, Tried(course, 1)));
        QCOMPARE(files.Read(kept), kUnreadable);

        files.failRenames = false;
        store.Save(course, Tried(course, 1));
        QCOMPARE(files.Read(kept + ".unreadable"), kUnreadable);
        QCOMPARE(store.Load(course).Progress, Tried(course, 1));
    }
};

QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "progress_store_test.moc"
