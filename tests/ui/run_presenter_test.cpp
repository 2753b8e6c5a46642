// The run presenter on its own: the run's timer and the frame timer follow the run, boxes
// hold a going run, and the marks follow the steps.
#include <QTest>

#include "runtime/errors.h"
#include "ui/part_fixture.h"

using robotsim::RunState;

// Commands the presenter directly and reads the effect from the parts around it: the two timers,
// the memo's marks and the recorded dialog messages. Each test builds its own PartFixture, so no
// state passes from one to the next. The run timer advances when a test calls Fire(), which keeps
// step counts exact, and the tests call Refresh() before they read the marks.
class RunPresenterTest : public QObject {
    Q_OBJECT

  private slots:
    void theTimersFollowTheRunAndItsSpeed() {
        robotsim::testing::PartFixture f;
        f.memo.setPlainText("00Turn\n01Can(00,00)");
        f.presenter.Start();
        f.presenter.Refresh();
        QVERIFY(f.timers.run->Enabled());
        QCOMPARE(f.timers.run->Interval(), 50u);
        QVERIFY(f.timers.frame->Enabled());
        QCOMPARE(f.timers.frame->Interval(), 16u);
        // Takes 10 ms off the starting 50, so the turn that Fire() runs next is followed by a wait
        // of 40 ms.
        f.presenter.IncreaseSpeed();
        QCOMPARE(f.program.StepInterval, 40);
        QVERIFY(f.timers.run->Fire());
        QCOMPARE(f.timers.run->Interval(), 40u);  // after a turn, the step interval
        QVERIFY(f.timers.run->Fire());
        QCOMPARE(f.timers.run->Interval(), 1u);  // after a look ahead, 1 ms
        f.presenter.TogglePause();
        f.presenter.Refresh();
        QCOMPARE(f.presenter.State(), RunState::Paused);
        QVERIFY(!f.timers.run->Enabled());
        QVERIFY(!f.timers.frame->Enabled());
        f.presenter.Step();
        QCOMPARE(f.presenter.Run().StepsRun(), 3);
        f.presenter.Reset();
        QCOMPARE(f.presenter.State(), RunState::Idle);
        QVERIFY(!f.timers.run->Enabled());
    }

    void aBoxHoldsAGoingRunOnly() {
        robotsim::testing::PartFixture f;
        f.memo.setPlainText("00Turn\n01Can(00,00)");
        f.presenter.Start();
        QVERIFY(f.presenter.HoldForBox());
        QVERIFY(f.timers.run->Held());
        // While held, the timer refuses to fire, so no step runs behind an open box.
        QVERIFY(!f.timers.run->Fire());
        f.presenter.ReleaseAfterBox();
        QVERIFY(f.timers.run->Fire());
        f.presenter.TogglePause();
        QVERIFY(!f.presenter.HoldForBox());
    }

    void gameOverIsShownOverTheBoardAndMarksTheGo() {
        robotsim::testing::PartFixture f;
        // Forward until the frame: at most five steps on a 6 x 4 board.
        f.memo.setPlainText("00Go\n01Can(00,00)");
        f.presenter.Start();
        // Go and the jump back alternate, so five free moves, five jumps and the crashing Go need
        // at most 11 ticks; the bound of 20 ends the loop if no crash comes.
        for (int i = 0; i < 20 && f.presenter.State() == RunState::Running; ++i)
            f.timers.run->Fire();
        QCOMPARE(f.presenter.State(), RunState::Crashed);
        QCOMPARE(f.dialogs.messages, QStringList{"Game Over!"});
        f.presenter.Refresh();
        QCOMPARE(f.memo.FailingMark(), std::optional<int>(0));
        QCOMPARE(f.memo.RunningMark(), std::nullopt);
    }

    void aLineThatCannotBeLoadedIsMarkedAndTheCursorGoesThere() {
        robotsim::testing::PartFixture f;
        f.memo.setPlainText("00Turn\n1x");
        // Step loads the text first, and 1x gives no slot number, so the error reaches the caller
        // before any step runs.
        QVERIFY_THROWS_EXCEPTION(robotsim::RobotSimError, f.presenter.Step());
        f.presenter.PutCursorAfterError();
        f.presenter.Refresh();
        QCOMPARE(f.memo.FailingMark(), std::optional<int>(1));
        QCOMPARE(f.memo.textCursor().blockNumber(), 1);
        QCOMPARE(f.presenter.State(), RunState::Idle);
    }

    void nothingTicksOnceClosed() {
        robotsim::testing::PartFixture f;
        f.memo.setPlainText("00Turn\n01Can(00,00)");
        f.presenter.Start();
        f.presenter.ShowDetails();
        f.presenter.Close();
        QVERIFY(!f.timers.run->Enabled());
        QVERIFY(!f.timers.frame->Enabled());
        // Called directly, past the disabled timer: a closed presenter must itself refuse the
        // step.
        f.presenter.Tick();
        QCOMPARE(f.presenter.Run().StepsRun(), 0);
        QVERIFY(!f.window.findChild<QWidget*>("frmRunDetails")->isVisible());
    }
};

QTEST_MAIN(RunPresenterTest)
#include "run_presenter_test.moc"
