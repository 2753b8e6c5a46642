#pragma once

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/announcer.h"
#include "ui/fake_dialogs.h"
#include "ui/fake_timers.h"
#include "ui/fake_work.h"
#include "ui/main_window.h"
#include "ui/run_details_window.h"
#include "ui/teacher_window.h"

namespace robotsim::testing {

// What a window last said to a screen reader: its announcer's name, read as assistive
// technology reads it, and only while the announcer is a notification, which Orca speaks.
inline QString LastSaid(QWidget* window) {
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        return {};
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(announcer);
    return read->role() == QAccessible::Notification ? read->text(QAccessible::Name) : QString();
}

// What the window tests share: a real window, shown and active, in an empty working folder,
// its boxes recorded by fake dialogs, its timers ticking only when the test says so, and ways
// to reach its controls as a person would.
class WindowTest : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<FakeDialogs> dialogs;
    std::unique_ptr<FakeTimerFactory> timers;
    FakeWork work;  // a challenge's check, run when the test says so
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
    QString startFolder;
    // The locale the next Open() starts the window in.
    QLocale startLocale{QLocale::English, QLocale::UnitedStates};

    // Opens the window; clicks then move the keyboard focus as they would for a person.
    void Open(const QString& shippedFolder = {}) {
        // The tests own their language as they own their clock: English, whatever the
        // machine's locale, unless a test chooses another.
        QLocale::setDefault(startLocale);
        // Nor do they read or write the user's settings: a folder of the process's own.
        static QTemporaryDir settings;
        if (!qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
        dialogs = std::make_unique<FakeDialogs>();
        timers = std::make_unique<FakeTimerFactory>();
        window = std::make_unique<MainWindow>(
            *dialogs, *timers, [] { return 4242u; }, shippedFolder, nullptr, work.Factory());
        window->show();
        window->activateWindow();
        // The offscreen platform activates a window through its event queue, at once.
        QCoreApplication::processEvents();
        QVERIFY(window->isActiveWindow());
    }
    void OpenInEmptyFolder() {
        startFolder = QDir::currentPath();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(folder->path()));
        Open();
    }
    void CloseAndLeaveFolder() {
        window.reset();
        QDir::setCurrent(startFolder);
        folder.reset();
    }
    // The window's controls, found by their object names as a person finds them by caption.
    template <typename Control>
    Control* Find(const char* name) const {
        auto* control = window->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control named %s", name);
        return control;
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    SpinEdit* Spin(const char* name) const { return Find<SpinEdit>(name); }
    ProgramMemo* Memo() const { return Find<ProgramMemo>("memProg"); }
    BoardView* View() const { return Find<BoardView>("imgMain"); }
    QAction* Item(const char* name) const { return Find<QAction>(name); }
    // The teacher's window, opened from the menu as a teacher opens it.
    QPushButton* TeacherButton(const char* name) {
        Item("mitTeacher")->trigger();
        auto* teacher = window->findChild<TeacherWindow*>("frmTeacher");
        if (!teacher || !teacher->isVisible())
            qFatal("no teacher's window");
        return teacher->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString Graded() const { return window->findChild<TeacherWindow*>("frmTeacher")->ResultText(); }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void TypeInto(SpinEdit* spin, const QString& text) {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Delete);
        // QTest types Latin-1 only; other characters come as a keyboard layout gives them.
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(spin, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, spin, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, spin, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    void Generate(int cols, int rows) {
        Spin("spinCols")->setValue(cols);
        Spin("spinRows")->setValue(rows);
        Click(Button("btnGenerate"));
    }
    void WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Ticks of the run's timer, each followed by a frame as the screen shows it; false when
    // the timer was off (or held) before all of them ran.
    bool Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            if (!timers->run->Fire())
                return false;
            timers->frame->Fire();
        }
        return true;
    }
    // Ticks until the run's timer stops (at most a given number of ticks); how many ran.
    int TickUntilStopped(int most = 1000) {
        int ticks = 0;
        while (ticks < most && Tick())
            ++ticks;
        return ticks;
    }
    QString Text() const { return Memo()->toPlainText(); }
    int Counter() const { return window->program().ProgramCounter; }
};

}  // namespace robotsim::testing
