// The window as a screen reader meets it: every control named and described, the board and
// the text box described as they stand, the run details readable as text, and the run's
// changes, steps by hand and the board's cells announced. Read through QAccessible, as
// assistive technology reads them. (An announcement is the name of the window's announcer, a
// notification; the offscreen platform passes no events on, so the tests read that name, and
// hear each announcement by its signal.)
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include "ui/window_test.h"

using robotsim::RunState;

namespace {

QString Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}
QString Description(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public robotsim::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() { OpenInEmptyFolder(); }
    void cleanup() { CloseAndLeaveFolder(); }

    void everyControlHasANameAndADescription() {
        for (const char* name : {"btnStart", "btnReset", "btnIncSpeed", "btnDecSpeed", "btnProg1",
                                 "btnProg2", "btnProg3", "btnLoad", "spinCols", "spinRows",
                                 "spinBorders", "btnGenerate", "memProg", "imgMain"}) {
            QWidget* control = Find<QWidget>(name);
            QVERIFY2(!Name(control).isEmpty(), name);
            QVERIFY2(!Description(control).isEmpty(), name);
        }
        QCOMPARE(Name(Button("btnIncSpeed")), QString("Faster"));  // not "++"
        QCOMPARE(Name(Spin("spinCols")), QString("Columns"));
        // Every menu item has a caption to read, and a key.
        for (QAction* action : Find<QMenu>("pumMain")->actions()) {
            if (action->isVisible() && !action->isSeparator())
                QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
        }
    }

    // The items without a key of their own ("Save picture…", "Show shut-off cells") are
    // reached through the menu, which the Menu key and Shift+F10 open wherever the focus is:
    // in the text box and the size boxes, their own menu with the window's items after it.
    void theMenuKeysOpenTheMenuFromAnyControl() {
        QStringList shown;
        for (const char* name : {"btnStart", "btnGenerate", "imgMain", "memProg", "spinRows"}) {
            for (const QKeySequence& key :
                 {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
                window->activateWindow();  // again, once the last menu has closed
                QCoreApplication::processEvents();
                QWidget* control = Find<QWidget>(name);
                control->setFocus();
                // Runs inside the menu's own loop, once it is shown, and closes it.
                QMetaObject::invokeMethod(
                    qApp,
                    [&shown] {
                        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                            shown << menu->actions().last()->text();
                            menu->close();
                        }
                    },
                    Qt::QueuedConnection);
                QTest::keySequence(control, key);
                QCoreApplication::processEvents();
            }
        }
        QCOMPARE(shown.size(), 10);
        for (const QString& last : shown)
            QCOMPARE(last, QString("Show shut-off cells"));
    }

    void theBoardAndTheTextAreDescribedAsTheyStand() {
        WriteFile("room.board",
                  "robotsim board 1\nsize 3 2\nrobot 2 1 west\n+---+---+---+\n| *         |\n"
                  "+   +   +   +\n|           |\n+---+---+---+\n");
        window->OpenBoardFile("room.board");
        QCOMPARE(Description(View()),
                 QString("3 by 2 cells; the robot is in column 2, row 1, facing west; 1 cell "
                         "cleaned"));
        Memo()->setPlainText("00Turn\n01Clean\n02Can(00,00)");
        QTest::keyClick(Memo(), Qt::Key_F10);
        QCOMPARE(Description(Memo()),
                 QString("The program, one instruction a line; next runs line 2, slot 01"));
        QTest::keyClick(Memo(), Qt::Key_F10);
        QCOMPARE(Description(View()),
                 QString("3 by 2 cells; the robot is in column 2, row 1, facing south; 2 cells "
                         "cleaned"));
    }

    void theRunsStateChangesAreAnnounced() {
        QVERIFY(Said().isEmpty());
        Memo()->setPlainText("00Turn\n01Turn\n02Can(05,05)\n05Go\n06Can(05,05)");
        Click(Button("btnStart"));
        QCOMPARE(Said(), QString("Running"));
        QVERIFY(Tick(2));
        QTest::keyClick(Memo(), Qt::Key_F8);
        QCOMPARE(Said(), QString("Paused at slot 02"));
        QTest::keyClick(Memo(), Qt::Key_F8);
        QCOMPARE(Said(), QString("Running"));
        TickUntilStopped(200);  // forward until a wall
        QCOMPARE(State(), RunState::Crashed);
        // Where it crashed, as the picture and the board's description show it.
        QVERIFY2(Said().startsWith("Game Over! The robot crashed in column "), qPrintable(Said()));
        QCOMPARE("Game Over! T" + Description(View()).section("; ", 1).mid(1), Said());
        Click(Button("btnGenerate"));  // a robot again
        Memo()->setPlainText("00Turn\n01Can(x,1)");
        Click(Button("btnStart"));
        TickUntilStopped();
        QCOMPARE(Said(), QString("Stopped by an error in slot 01"));
    }

    // While a run goes, a screen reader hears its changes of state only: at 10 ms each step
    // would drown them. A step by hand, or back, is heard whole, with where the run stands.
    void stepsByHandAreHeardAndAGoingRunIsNot() {
        WriteFile("room.board",
                  "robotsim board 1\nsize 3 2\nrobot 0 0 east\n+---+---+---+\n|           |\n"
                  "+   +   +   +\n|           |\n+---+---+---+\n");
        window->OpenBoardFile("room.board");
        Memo()->setPlainText("00Clean\n01Can(02,03)\n02Go\n03Left\n04Can(00,00)");
        QSignalSpy said(&robotsim::Announcer::Of(*window), &robotsim::Announcer::Said);
        QTest::keyClick(Memo(), Qt::Key_F10);
        QTest::keyClick(Memo(), Qt::Key_F10);
        QTest::keyClick(Memo(), Qt::Key_F10);
        QTest::keyClick(Memo(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(
            Heard(said),
            QStringList({
                "Step 1, slot 00, Clean: the robot is in column 0, row 0, facing east; 1 cell "
                "cleaned. "
                "Paused at slot 01",
                "Step 2, slot 01: Can: the way ahead is open, so next 02. Paused at slot 02",
                "Step 3, slot 02, Go: the robot is in column 1, row 0, facing east; 1 cell "
                "cleaned. "
                "Paused at slot 03",
                "Back at step 2: the robot is in column 0, row 0, facing east; 1 cell cleaned. "
                "Paused at slot 02",
            }));

        said.clear();
        QTest::keyClick(Memo(), Qt::Key_F8);  // "Resume"
        QVERIFY(Tick(40));
        QTest::keyClick(Memo(), Qt::Key_F8);
        QCOMPARE(Heard(said).size(), 2);
        QCOMPARE(Heard(said).front(), QString("Running"));
        QVERIFY2(Heard(said).back().startsWith("Paused at slot "), qPrintable(Heard(said).back()));
    }

    // The cell cursor says each cell it reaches, an edit by keys what it changed, and F2 the
    // robot's state.
    void theBoardIsHeardCellByCell() {
        WriteFile("room.board",
                  "robotsim board 1\nsize 3 2\nrobot 2 1 west\n+---+---+---+\n| *         |\n"
                  "+   +   +   +\n|           |\n+---+---+---+\n");
        window->OpenBoardFile("room.board");
        QSignalSpy said(&robotsim::Announcer::Of(*window), &robotsim::Announcer::Said);
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Up);  // the edge: the same cell again
        QTest::keyClick(View(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Down);
        QTest::keyClick(View(), Qt::Key_Space);
        QTest::keyClick(View(), Qt::Key_F2);
        QCOMPARE(Heard(said),
                 QStringList({
                     "column 1, row 0; a wall north; not cleaned",
                     "column 1, row 0; a wall north; not cleaned",
                     "wall east of column 1, row 0 added",
                     "column 2, row 0; walls north, east and west; not cleaned",
                     "column 2, row 1; walls east and south; the robot, facing west; not cleaned",
                     "robot in column 2, row 1, facing north",
                     "The robot is in column 2, row 1, facing north; 1 cell cleaned",
                 }));
    }

    void theRunDetailsReadAsText() {
        Memo()->setPlainText("00Clean\n01Turn");
        QTest::keyClick(Memo(), Qt::Key_F6);
        QTest::keyClick(Memo(), Qt::Key_F10);
        auto* details = window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
        QVERIFY(details);
        QCOMPARE(Name(details->findChild<QLabel*>("Steps")), QString("Steps: 1"));
        QCOMPARE(Name(details->findChild<QLabel*>("State")), QString("State: paused"));
        QCOMPARE(Name(details->findChild<QLabel*>("Cells cleaned")), QString("Cells cleaned: 1"));
    }

  private:
    RunState State() const { return window->run().State(); }
    // What the window last announced, and each text a spy heard.
    QString Said() const { return robotsim::testing::LastSaid(window.get()); }
    static QStringList Heard(const QSignalSpy& spy) {
        QStringList texts;
        for (const QList<QVariant>& arguments : spy)
            texts << arguments.at(0).toString();
        return texts;
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
