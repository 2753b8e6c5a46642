// The program's real timer, on the wall clock: the one window test that is about real time.
#include <QElapsedTimer>
#include <QTest>

#include "ui/qt_timer.h"

class QtTimerTest : public QObject {
    Q_OBJECT

  private slots:
    // Setting the interval or the enabled state to the value it already has must not begin a new
    // period; a caller that repeats them could otherwise put off the tick for ever.
    void restartsOnlyWhenAValueChanges() {
        robotsim::QtTimer timer;
        QCOMPARE(timer.Qt().timerType(), Qt::PreciseTimer);
        timer.SetInterval(1000);
        timer.SetEnabled(true);
        QElapsedTimer waited;
        waited.start();
        QTest::qWait(300);
        timer.SetInterval(1000);
        timer.SetEnabled(true);
        const int remaining = timer.Qt().remainingTime();
        // After about 300 of 1000 ms some 700 remain, while a restart would leave nearly 1000. On
        // a slow machine the period may run out and begin anew, which looks like a restart.
        if (waited.elapsed() >= 900)
            QSKIP("the machine was too busy to tell a restart from none");
        QVERIFY2(remaining < 800, "the same values restarted the period");
        timer.SetInterval(900);
        QVERIFY(timer.Qt().remainingTime() > 800);
        QCOMPARE(timer.Interval(), 900u);
        timer.SetEnabled(false);
        QVERIFY(!timer.Enabled());
    }

    void callsItsHandlerAtEachTick() {
        robotsim::QtTimer timer;
        int ticks = 0;
        timer.SetOnTick([&ticks] { ++ticks; });
        timer.SetInterval(1);
        timer.SetEnabled(true);
        QTRY_VERIFY(ticks >= 3);
        timer.Hold();  // no tick is due while a box is open
        QVERIFY(!timer.Qt().isActive());
        timer.Release();
        QVERIFY(timer.Qt().isActive());
        // Hold stops the Qt timer but leaves the interval as set.
        QCOMPARE(timer.Interval(), 1u);
        timer.SetEnabled(false);
    }
};

QTEST_MAIN(QtTimerTest)
#include "qt_timer_test.moc"
