// "Predict, then run" in the window as a person uses it: the prediction put and turned by
// clicks and by keys on the board, drawn as an outline on the screen only, "Start" refused
// without one, and after the run what happened shown beside it with the verdict; a course's
// lesson that asks for predictions, keeping them, and a hint keyed to a mistake opening there.
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ui/board_view.h"
#include "ui/course_actions.h"
#include "ui/lesson_panel.h"
#include "ui/window_language.h"
#include "ui/window_test.h"
#include "world/progress_file.h"

namespace {

// Four cells by two, the robot in the top-left cell facing east, no walls inside.
const QByteArray kRoom =
    "robotsim board 1\nsize 4 2\nrobot 0 0 east\n"
    "+---+---+---+---+\n|               |\n+   +   +   +   +\n|               |\n"
    "+---+---+---+---+\n";
// A lesson on a corridor that asks for predictions, with a hint keyed to a mistake.
const QByteArray kCorridor =
    "robotsim challenge 1\ntitle Clean a corridor\ngoal clean\ngoal halts\nstep-limit 200\n"
    "board\nsize 4 2\nrobot 0 0 east\n"
    "+---+---+---+---+\n|               |\n+---+---+---+---+\n|               |\n"
    "+---+---+---+---+\nend\n";
const QByteArray kCourse =
    "robotsim course 1\ntitle Predicting\nlesson corridor.challenge\nstarter 00CanGo(00,-1)\n"
    "predict\nhint when clean-after-step Clean before the first step.\n";
constexpr int kCell = 25;
// The prediction's dashed outline and the solid one of where the run ended, as the screen
// shows them.
const QColor kPredicted(150, 30, 190);
const QColor kEnded(20, 20, 20);

QPoint Centre(int col, int row) {
    return {col * kCell + kCell / 2, row * kCell + kCell / 2};
}

// How many pixels of a colour the board shows inside a cell.
int PixelsIn(const QImage& picture, int col, int row, const QColor& colour) {
    int count = 0;
    for (int y = row * kCell; y < (row + 1) * kCell; ++y) {
        for (int x = col * kCell; x < (col + 1) * kCell; ++x)
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

class PredictionTest : public robotsim::testing::WindowTest {
    Q_OBJECT

  private slots:
    // The settings folder, where a course's progress is kept, is one of the test's own.
    void initTestCase() {
        QVERIFY(settings.isValid());
        qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    }
    void init() {
        QDir(settings.path()).removeRecursively();
        QDir().mkpath(settings.path());
        OpenInEmptyFolder();
        WriteFile("room.board", kRoom);
        window->OpenBoardFile("room.board");
        QCOMPARE(dialogs->errors, QStringList());
    }
    void cleanup() {
        robotsim::UseWindowLanguage("en");
        CloseAndLeaveFolder();
    }

    // Clicks put the prediction on a cell and turn it there, keys do the same on the cell
    // cursor; neither edits the board while the mode is on, and with it off again the board's
    // pixels are exactly those of before and clicks edit again.
    void clicksAndKeysPredictAndOnlyTheScreenShowsIt() {
        const QImage before = Shown();
        const robotsim::BoardDescription board = window->board().Describe();
        QTest::keyClick(window.get(), Qt::Key_F4);
        QVERIFY(Item("mitPredict")->isChecked());
        QCOMPARE(Shown(), before);

        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 1));
        QCOMPARE(Said(), "Your prediction: the robot ends in column 2, row 1, facing east.");
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 1));
        QCOMPARE(Said(), "Your prediction: the robot ends in column 2, row 1, facing south.");
        // A quick second click comes as a double click after the first: a turn, as a slow one.
        DoubleClick(Centre(2, 1));
        QCOMPARE(Said(), "Your prediction: the robot ends in column 2, row 1, facing north.");
        QVERIFY(window->board().Describe() == board);
        const QImage predicted = Shown();
        QVERIFY(PixelsIn(predicted, 2, 1, kPredicted) > 20);
        for (const auto& [col, row] : {std::pair{0, 0}, {1, 1}, {3, 1}, {2, 0}})
            QCOMPARE(PixelsIn(predicted, col, row, kPredicted), 0);

        // By keys: the cursor moved by an arrow, Space puts it there, Shift and an arrow turn it.
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Space);
        QCOMPARE(Said(), "Your prediction: the robot ends in column 1, row 0, facing north.");
        QTest::keyClick(View(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Said(), "Your prediction: the robot ends in column 1, row 0, facing west.");
        QTest::keyClick(View(), Qt::Key_Return);
        QCOMPARE(Said(), "Your prediction: the robot ends in column 1, row 0, facing north.");
        // The cell cursor meeting it says it, as the screen shows it.
        QTest::keyClick(View(), Qt::Key_Down);
        QTest::keyClick(View(), Qt::Key_Up);
        QVERIFY(Said().endsWith("; not cleaned; your prediction, facing north"));
        QVERIFY(window->board().Describe() == board);
        QVERIFY(PixelsIn(Shown(), 1, 0, kPredicted) > 20);
        QCOMPARE(PixelsIn(Shown(), 2, 1, kPredicted), 0);

        Item("mitPredict")->trigger();
        View()->clearFocus();
        QCOMPARE(Shown(), before);
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 1));
        QCOMPARE(*window->board().RobotCell(), (robotsim::Cell{2, 1}));
    }

    // "Start" without a prediction says what to do and runs nothing; with one, the run ends
    // shown beside it with the verdict, and the next run asks for a prediction of its own.
    void aRunTakesAPredictionAndEndsBesideIt() {
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Item("mitPredict")->trigger();
        Click(Button("btnStart"));
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].startsWith("Predict first: click the cell where you think"));
        QCOMPARE(window->run().State(), robotsim::RunState::Idle);

        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 0));
        Click(Button("btnStart"));
        // The prediction stays the run's while it goes.
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(1, 1));
        QVERIFY(Said().startsWith("The run is under way"));
        // "Reset" keeps it for the next run, which needs no other.
        Click(Button("btnReset"));
        QVERIFY(PixelsIn(Shown(), 2, 0, kPredicted) > 20);
        Click(Button("btnStart"));
        QCOMPARE(dialogs->messages.size(), 1);
        TickUntilStopped();
        QCOMPARE(window->run().State(), robotsim::RunState::Halted);
        const QImage ended = Shown();
        QVERIFY(PixelsIn(ended, 2, 0, kPredicted) > 20);
        QVERIFY(PixelsIn(ended, 3, 0, kEnded) > 20);
        QCOMPARE(PixelsIn(ended, 1, 1, kPredicted), 0);
        // Outside a lesson the verdict comes in a box.
        QCOMPARE(dialogs->messages.size(), 2);
        QCOMPARE(dialogs->messages[1],
                 "Not right: you said the robot would stop in column 2, row 0, facing east; it "
                 "stopped in column 3, row 0, facing east.");

        Click(Button("btnStart"));
        QCOMPARE(dialogs->messages.size(), 3);
        QCOMPARE(window->run().State(), robotsim::RunState::Halted);
        // A new board takes what was shown away.
        Click(Button("btnGenerate"));
        QCOMPARE(View()->Outlines().size(), std::size_t{0});
    }

    // A run on a board without a robot has nothing to judge by: it ends unjudged, and the
    // prediction waits for the next run instead of being held by one that is over.
    void aRunWithoutARobotLeavesThePredictionFree() {
        WriteFile("empty.board",
                  "robotsim board 1\nsize 4 2\nrobot none\n"
                  "+---+---+---+---+\n|               |\n+   +   +   +   +\n"
                  "|               |\n+---+---+---+---+\n");
        window->OpenBoardFile("empty.board");
        Memo()->setPlainText("00Go\n");
        Item("mitPredict")->trigger();
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(1, 1));
        Click(Button("btnStart"));
        TickUntilStopped();
        QVERIFY(window->run().State() != robotsim::RunState::Running);
        QVERIFY(dialogs->messages.filter(QRegularExpression("^(Right|Not right): ")).isEmpty());
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(2, 1));
        QCOMPARE(Said(), "Your prediction: the robot ends in column 2, row 1, facing north.");
    }

    // A prediction is for the board it was made on: "Generate Grid" during the run takes it
    // away, and the run goes on to its end on the new board unjudged.
    void aNewBoardDuringTheRunTakesThePredictionAway() {
        Memo()->setPlainText("00CanGo(00,-1)\n");
        Item("mitPredict")->trigger();
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(3, 0));
        Click(Button("btnStart"));
        Click(Button("btnGenerate"));
        QCOMPARE(View()->Outlines().size(), std::size_t{0});
        QVERIFY(TickUntilStopped() > 0);
        QCOMPARE(window->run().State(), robotsim::RunState::Halted);
        QCOMPARE(dialogs->messages, QStringList());
        QCOMPARE(View()->Outlines().size(), std::size_t{0});
    }

    // However the run ends, the verdict comes once it is known, and the solid outline shows
    // where the robot came to a stop: the cell it crashed in, and none for a run that never
    // stops (judged once the run is proved to repeat itself, while it goes on).
    void eachEndIsJudgedAndOutlined_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<bool>("byStep");  // begun by "Step", then resumed
        const QString crashed =
            "Right: you said the robot would stop in column 3, row 0, facing "
            "east; it crashed in column 3, row 0, facing east.";
        QTest::newRow("crash") << "00Go\n01Go\n02Go\n03Go\n" << crashed << true << false;
        QTest::newRow("crash, begun by Step") << "00Go\n01Go\n02Go\n03Go\n"
                                              << crashed << true << true;
        QTest::newRow("endless") << "00Right\n01Can(00,00)\n"
                                 << "Not right: you said the robot would stop in column 3, row 0, "
                                    "facing east; "
                                 << false << false;
    }
    void eachEndIsJudgedAndOutlined() {
        QFETCH(QString, program);
        QFETCH(QString, verdict);
        QFETCH(bool, outlined);
        QFETCH(bool, byStep);
        Memo()->setPlainText(program);
        Item("mitPredict")->trigger();
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(3, 0));
        if (byStep) {
            QTest::keyClick(window.get(), Qt::Key_F10);
            QTest::keyClick(window.get(), Qt::Key_F8);
        } else {
            Click(Button("btnStart"));
        }
        // A crash says "Game Over!" in a box of its own first.
        const auto verdicts = [this] {
            return dialogs->messages.filter(QRegularExpression("^(Right|Not right): "));
        };
        for (int tick = 0; tick < 200 && verdicts().isEmpty(); ++tick)
            Tick();
        QCOMPARE(verdicts().size(), 1);
        QVERIFY2(verdicts()[0].startsWith(verdict), qPrintable(verdicts()[0]));
        QCOMPARE(PixelsIn(Shown(), 3, 0, kEnded) > 20, outlined);
        QVERIFY(PixelsIn(Shown(), 3, 0, kPredicted) > 20);
    }

    // A lesson that asks for predictions switches the mode on while it is open: one right
    // prediction by clicks and one wrong by keys, each said in the panel and kept with the
    // lesson's progress; then a failing check opens the hint keyed to its mistake.
    void aLessonAsksForPredictionsKeepsThemAndOpensAKeyedHint() {
        OpenPredictingCourse();
        QVERIFY(Item("mitPredict")->isChecked());
        QVERIFY(!Item("mitPredict")->isEnabled());
        QCOMPARE(Verdict(), "This lesson asks for your prediction before each run.");
        QCOMPARE(Said(), Verdict());

        Click(Button("btnStart"));
        QVERIFY(dialogs->messages.last().startsWith("Predict first"));
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(3, 0));
        Run();
        const QString right =
            "Right: you said the robot would stop in column 3, row 0, facing "
            "east; it stopped in column 3, row 0, facing east.";
        QCOMPARE(Verdict(), right + "\nRight in this lesson: 1 of 1 prediction.");
        QCOMPARE(Said(), right);

        // By keys alone: the cursor to column 3, row 1, the prediction put there facing south.
        View()->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Down);
        QTest::keyClick(View(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Verdict(), "Right in this lesson: 1 of 1 prediction.");
        Run();
        QVERIFY(
            Verdict().startsWith("Not right: you said the robot would stop in column 3, row "
                                 "1, facing south; "));
        QVERIFY(Verdict().endsWith("\nRight in this lesson: 1 of 2 predictions."));
        const QImage shown = Shown();
        QVERIFY(PixelsIn(shown, 3, 1, kPredicted) > 20);
        QVERIFY(PixelsIn(shown, 3, 0, kEnded) > 20);
        const robotsim::CourseProgress kept =
            robotsim::LoadProgressFile(window->courses().ProgressFile().toStdString());
        QCOMPARE(kept.Lessons.at(0).PredictionsRight, 1);
        QCOMPARE(kept.Lessons.at(0).PredictionsWrong, 1);

        Memo()->setPlainText("00CanGo(01,-1)\n01Clean\n02Can(00,00)\n");
        Item("mitCheckProgram")->trigger();
        QVERIFY(work.RunPending());
        QVERIFY(timers->progress->Fire());
        QVERIFY(Find<QLabel>("lblHints")
                    ->text()
                    .contains("Hint on your mistake: Clean before the first step."));

        // The count is there at the next start, the lesson open again; out of the lesson the
        // mode is the learner's own again: off.
        window->close();
        window.reset();
        Open();
        QCOMPARE(Verdict(), "Right in this lesson: 1 of 2 predictions.");
        Click(Button("btnCloseLesson"));
        QVERIFY(Item("mitPredict")->isEnabled());
        QVERIFY(!Item("mitPredict")->isChecked());
    }

    // In Arabic the prediction is said and judged in Arabic, the verdict in a panel laid out
    // right to left; it says itself again in the language chosen next.
    void theVerdictIsInTheLearnersLanguage() {
        OpenPredictingCourse();
        Item("mitLanguage_ar")->trigger();
        QTest::mouseClick(View(), Qt::LeftButton, {}, Centre(3, 0));
        QVERIFY(Said().startsWith("توقّعك: ينتهي الروبوت في العمود 3، الصف 0"));
        Run();
        QVERIFY(Find<QLabel>("lblPrediction")->isRightToLeft());
        QVERIFY(Verdict().contains("صحيح: قلت إن الروبوت سيتوقف في العمود 3، الصف 0"));
        Item("mitLanguage_en")->trigger();
        QVERIFY(Verdict().startsWith("Right: you said the robot would stop in column 3, row 0"));
        QVERIFY(!Find<QLabel>("lblPrediction")->isRightToLeft());
    }

  private:
    QTemporaryDir settings;

    void OpenPredictingCourse() {
        WriteFile("corridor.challenge", kCorridor);
        WriteFile("predicting.course", kCourse);
        dialogs->nextFile = QDir::current().absoluteFilePath("predicting.course");
        Item("mitOpenCourse")->trigger();
        QCOMPARE(dialogs->errors, QStringList());
    }

    void Run() {
        Click(Button("btnStart"));
        QVERIFY(TickUntilStopped() > 0);
    }
    QString Verdict() const { return Find<robotsim::LessonPanel>("pnlLesson")->PredictionText(); }
    QImage Shown() const { return View()->grab().toImage(); }
    // What a display server gives for a double click: a press and a release, then the second
    // press as a double click alone, and its release.
    void DoubleClick(QPoint at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, View()->mapToGlobal(at), Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(View(), &event);
        }
    }
    QString Said() const { return robotsim::testing::LastSaid(window.get()); }
};

QTEST_MAIN(PredictionTest)
#include "prediction_test.moc"
