// The window as a screen reader meets it: every control named and described, the board and
// the text box described as they stand, the run details readable as text, and the run's
// state changes announced. Read through QAccessible, as assistive technology reads them. (An
// announcement is the window's description, sent with an alert event; the offscreen platform
// passes no events on, so the tests read the description each alert points to.)
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>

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
        QCOMPARE(Said(), QString("Game Over!"));
        Click(Button("btnGenerate"));  // a robot again
        Memo()->setPlainText("00Turn\n01Can(x,1)");
        Click(Button("btnStart"));
        TickUntilStopped();
        QCOMPARE(Said(), QString("Stopped by an error in slot 01"));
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
    // What the window last announced.
    QString Said() const { return Description(window.get()); }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
