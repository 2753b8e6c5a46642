// The file actions on their own: the shipped programs, the files they remember and offer, and
// saves that a cancelled dialog or a failed write leave undone.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "runtime/errors.h"
#include "ui/file_actions.h"
#include "ui/part_fixture.h"
#include "world/board_file.h"

// Drives the file actions directly, with fake dialogs in place of real ones. What the actions
// remember is not read from them but seen from outside: the next dialog records the name it is
// offered as a preset, even when the test then cancels it. Each test makes its own Files, so no
// remembered name passes from one to the next.
class FileActionsTest : public QObject {
    Q_OBJECT

    struct Files : robotsim::testing::PartFixture {
        // Default names such as "board.board" are offered in the current folder, so that is moved
        // into the temporary one.
        Files() { QDir::setCurrent(folder.path()); }
        // The body runs before the members are destroyed, so the folder is no longer the current
        // one when QTemporaryDir removes it; Windows refuses to delete a current folder.
        ~Files() { QDir::setCurrent(start); }
        QString Path(const QString& name) const {
            return QDir(folder.path()).absoluteFilePath(name);
        }

        // Initialised before the constructor's body changes the folder, so it holds the one to go
        // back to.
        QString start = QDir::currentPath();
        QTemporaryDir folder;
        // Built from the fixture's dialogs, window and memo, which as base members exist before it
        // and outlive it.
        robotsim::FileActions files{dialogs, window, memo};
    };

  private slots:
    void eachShippedProgramLoadsItsFileAndIsOfferedForSaving_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("Prog 1") << 1;
        QTest::newRow("Prog 2") << 2;
        QTest::newRow("Prog 3") << 3;
    }
    void eachShippedProgramLoadsItsFileAndIsOfferedForSaving() {
        QFETCH(int, number);
        Files f;
        const QString name = QStringLiteral("prog%1.txt").arg(number);
        QFile file(f.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written with CRLF, while the text box gives its lines back with a plain "\n".
        file.write("00Turn\r\n");
        file.close();
        f.files.LoadShippedProgram(number);
        QCOMPARE(f.memo.toPlainText(), QString("00Turn\n"));
        // An empty answer stands for a cancelled dialog; the preset is recorded all the same.
        f.dialogs.nextFile.reset();
        f.files.SaveProgram();
        QCOMPARE(f.dialogs.fileDialogPresets, QStringList{f.Path(name)});
    }

    void aBoardIsRememberedOnlyOnceItOpened() {
        Files f;
        f.dialogs.nextFile = f.Path("first.board");
        // The error from the callback has to pass through OpenBoard to the caller.
        QVERIFY_THROWS_EXCEPTION(robotsim::FileError, f.files.OpenBoard([](const std::string&) {
            throw robotsim::FileError("Cannot open file first.board");
        }));
        std::string opened;
        f.dialogs.nextFile = f.Path("second.board");
        f.files.OpenBoard([&opened](const std::string& file) { opened = file; });
        QCOMPARE(QString::fromStdString(opened), f.Path("second.board"));
        f.dialogs.nextFile.reset();
        f.files.SaveBoard(f.board);
        // One preset for each dialog: the first open, the second open and the save. The second is
        // still empty because the board that failed was not remembered.
        QCOMPARE(f.dialogs.fileDialogPresets,
                 QStringList({QString(), QString(), f.Path("second.board")}));
    }

    void savesWriteWhatTheyShowAndACancelledOneWritesNothing() {
        Files f;
        f.dialogs.nextFile.reset();
        f.files.SaveBoard(f.board);
        f.files.SavePicture(f.board);
        QVERIFY(QDir(f.folder.path()).isEmpty());
        // Nothing remembered yet: the default names in the current folder are offered.
        QCOMPARE(f.dialogs.fileDialogPresets,
                 QStringList({f.Path("board.board"), f.Path("board.png")}));

        f.dialogs.nextFile = f.Path("mine.board");
        f.files.SaveBoard(f.board);
        // Reading the file back must give the same description as the board that was saved.
        QCOMPARE(robotsim::LoadBoardFile(f.Path("mine.board").toStdString()), f.board.Describe());
        f.memo.setPlainText("00Go\n01Turn");
        f.dialogs.nextFile = f.Path("mine.txt");
        f.files.SaveProgram();
        QFile saved(f.Path("mine.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Read as raw bytes, so this also pins the line ending: a plain "\n" and none added after
        // the last line.
        QCOMPARE(saved.readAll(), QByteArray("00Go\n01Turn"));
    }
};

QTEST_MAIN(FileActionsTest)
#include "file_actions_test.moc"
