// Every caption of every language the window speaks, measured against its control in the
// control's own font: the main window with its lesson panel and each window of its own. A
// caption that reads whole to a screen reader may still be cut off on the screen, so this
// measures what is drawn. And the window with a lesson open fits a 1366 x 768 laptop's screen
// in every language, its lesson panel's controls all on it and none over another.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "runtime/translation.h"
#include "ui/caption_fit.h"
#include "ui/window_language.h"
#include "ui/window_layout.h"
#include "ui/window_test.h"

namespace {

class CaptionFitTest : public robotsim::testing::WindowTest {
    Q_OBJECT

    // The main window and its windows of their own, opened as a learner opens them.
    QList<QWidget*> EveryWindow() {
        QTest::keyClick(Memo(), Qt::Key_F6);
        QTest::keyClick(Memo(), Qt::Key_F7, Qt::ShiftModifier);
        QTest::keyClick(Memo(), Qt::Key_F1, Qt::ShiftModifier);
        Item("mitTeacher")->trigger();
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/2-clean-a-corridor.challenge");
        Item("mitOpenChallenge")->trigger();
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/first-steps.course");
        Item("mitOpenCourse")->trigger();
        QList<QWidget*> windows{window.get()};
        for (const char* name : {"frmRunDetails", "frmCheckText", "frmInstructionReference",
                                 "frmTeacher", "pnlChallenge", "pnlCourse"}) {
            auto* own = window->findChild<QWidget*>(QString::fromLatin1(name));
            if (!own || !own->isVisible())
                qFatal("the window %s is not open", name);
            windows << own;
        }
        return windows;
    }

    void EveryLanguage() {
        QTest::addColumn<QString>("code");
        for (const robotsim::Language& language : robotsim::Languages()) {
            const QString code = QString::fromLatin1(language.Code.data(),
                                                     static_cast<qsizetype>(language.Code.size()));
            QTest::newRow(qPrintable(code)) << code;
        }
    }

  private slots:
    void init() { Open(); }
    void cleanup() {
        robotsim::UseWindowLanguage("en");
        window.reset();
    }

    // The labels at the window's edge keep 4 px between their first letter's ink and the edge
    // (the right one in Arabic); English keeps its design, its labels starting at the edge.
    void theLabelsKeepTheirRoomFromTheWindowsEdge_data() { EveryLanguage(); }
    void theLabelsKeepTheirRoomFromTheWindowsEdge() {
        QFETCH(QString, code);
        if (code == QLatin1String("en"))
            return;
        Item(qPrintable(QStringLiteral("mitLanguage_") + code))->trigger();
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage();
        for (const char* name : {"Label1", "Label2"}) {
            const QRect place = Find<QLabel>(name)->geometry();
            int nearest = shot.width();
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if (qGray(shot.pixel(x, y)) < 128) {
                        const int fromEdge =
                            QGuiApplication::isRightToLeft() ? shot.width() - 1 - x : x;
                        nearest = std::min(nearest, fromEdge);
                    }
                }
            }
            QVERIFY2(nearest >= 4 && nearest < shot.width(),
                     qPrintable(QStringLiteral("%1: %2 px").arg(name).arg(nearest)));
        }
    }

    void everyCaptionFitsItsControl_data() { EveryLanguage(); }
    void everyCaptionFitsItsControl() {
        QFETCH(QString, code);
        Item(qPrintable(QStringLiteral("mitLanguage_") + code))->trigger();
        QCOMPARE(QString::fromLatin1(robotsim::CurrentLanguage().data()), code);
        const QList<QWidget*> windows = EveryWindow();
        QCoreApplication::processEvents();  // lays out what a change of language moved
        // English keeps its design, where "++" and "Generate Grid" come closer to the frame
        // than the style's padding.
        QStringList designed;
        if (code == QLatin1String("en")) {
            for (const robotsim::ControlPlacement& placement : robotsim::ControlPlacements())
                designed << QString::fromLatin1(placement.ObjectName);
        }
        for (QWidget* shown : windows) {
            const QStringList cut = robotsim::testing::CutCaptions(
                *shown, shown == window.get() ? designed : QStringList());
            QVERIFY2(cut.isEmpty(), qPrintable(shown->objectName() + QStringLiteral(": ") +
                                               cut.join(QStringLiteral("; "))));
        }
    }

    void theLessonFitsALaptopScreen_data() { EveryLanguage(); }
    void theLessonFitsALaptopScreen() {
        QFETCH(QString, code);
        Item(qPrintable(QStringLiteral("mitLanguage_") + code))->trigger();
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/first-steps.course");
        Item("mitOpenCourse")->trigger();
        QCOMPARE(dialogs->errors, QStringList());
        // A failed check: the failing boards and the hint's line are shown too; and a run
        // predicted, its verdict and the lesson's count under the lesson.
        Item("mitCheckProgram")->trigger();
        QVERIFY(work.RunPending());
        QVERIFY(timers->progress->Fire());
        Item("mitPredict")->trigger();
        QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(12, 12));
        QTest::mouseClick(Button("btnStart"), Qt::LeftButton);
        TickUntilStopped();
        QVERIFY(!Find<QLabel>("lblPrediction")->text().isEmpty());
        QCoreApplication::processEvents();
        // The screen less a task bar, and the title bar a window manager adds.
        const QRect screen(0, 0, 1366, 768 - 48 - 32);
        QVERIFY2(screen.contains(QRect(QPoint(0, 0), window->OuterSize())),
                 qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
        auto* panel = Find<QWidget>("pnlLesson");
        QVERIFY(panel->isVisible());
        // Every control of the window, the panel's included, whole inside the window and clear of
        // every other; a label may hold no text yet, so only those with text count.
        QList<QWidget*> shown;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool leaf = qobject_cast<QAbstractButton*>(control) ||
                              qobject_cast<QAbstractItemView*>(control) ||
                              qobject_cast<QProgressBar*>(control) ||
                              qobject_cast<QPlainTextEdit*>(control) ||
                              qobject_cast<robotsim::BoardView*>(control) ||
                              qobject_cast<QAbstractSpinBox*>(control) ||
                              (qobject_cast<QLabel*>(control) &&
                               !qobject_cast<QLabel*>(control)->text().isEmpty());
            if (leaf && control->isVisibleTo(window.get()))
                shown << control;
        }
        QVERIFY(shown.size() > 25);
        const auto place = [this](const QWidget* w) {
            return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        };
        for (const QWidget* a : shown) {
            QVERIFY2(window->rect().contains(place(a)), qPrintable(a->objectName()));
            QVERIFY2(a->height() >= a->minimumSizeHint().height() || a->height() >= 20,
                     qPrintable(a->objectName() + " is squeezed"));
            for (const QWidget* b : shown) {
                if (a < b && !a->isAncestorOf(b) && !b->isAncestorOf(a))
                    QVERIFY2(!place(a).intersects(place(b)),
                             qPrintable(a->objectName() + " covers " + b->objectName()));
            }
        }
        // The lesson's board, its task, its check and the hint are among them.
        for (const char* name : {"imgMain", "lblChallengeTask", "btnCheckProgram", "btnHint",
                                 "btnNextLesson", "lstLessons", "lstChallengeBoards",
                                 "lstFailingBoards", "btnHandIn", "btnCloseLesson"})
            QVERIFY2(shown.contains(Find<QWidget>(name)), name);
        const QStringList cut = robotsim::testing::CutCaptions(*panel);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // A task takes the height of its lines, whole, and no more, leaving the room to the boards
    // and the failing boards; in a course's lesson and in a challenge on its own alike.
    void aTaskTakesTheHeightOfItsLines_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("file");
        QTest::newRow("a course's lesson") << "mitOpenCourse"
                                           << "first-steps.course";
        QTest::newRow("a challenge") << "mitOpenChallenge"
                                     << "turn-around.challenge";
    }
    void aTaskTakesTheHeightOfItsLines() {
        QFETCH(QString, menuItem);
        QFETCH(QString, file);
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/") + file;
        Item(qPrintable(menuItem))->trigger();
        QCOMPARE(dialogs->errors, QStringList());
        QCoreApplication::processEvents();
        const auto* task = Find<QLabel>("lblChallengeTask");
        const int lines = task->heightForWidth(task->width());
        QVERIFY2(
            task->height() >= lines && task->height() < lines + task->fontMetrics().height(),
            qPrintable(QStringLiteral("%1 px for %2 px of lines").arg(task->height()).arg(lines)));
        const auto* boards = Find<QWidget>("lstChallengeBoards");
        QVERIFY(boards->geometry().top() - task->geometry().bottom() <
                4 * task->fontMetrics().height());
    }

    // A lesson open while the language changes is sized again for its new captions.
    void theOpenLessonFitsTheLanguageChosenAfterIt() {
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/first-steps.course");
        Item("mitOpenCourse")->trigger();
        Item("mitLanguage_nl")->trigger();
        QCoreApplication::processEvents();
        const QStringList cut = robotsim::testing::CutCaptions(*Find<QWidget>("pnlLesson"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The measure finds a caption the screen would cut, and one that fills its button to the
    // frame without the style's padding.
    void aPlantedLongCaptionIsFound() {
        Item("mitLanguage_fr")->trigger();
        QCoreApplication::processEvents();
        const QStringList before = robotsim::testing::CutCaptions(*window);
        QVERIFY2(before.isEmpty(), qPrintable(before.join(QStringLiteral("; "))));
        auto* label = Find<QLabel>("Label2");
        label->setText(QStringLiteral("Colonnes du plateau :"));
        auto* button = Find<QPushButton>("btnGenerate");
        QStyleOptionButton option;
        option.initFrom(button);
        const int frame =
            button->width() -
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        button->resize(button->fontMetrics().horizontalAdvance(button->text()) + frame,
                       button->height());
        const QStringList cut = robotsim::testing::CutCaptions(*window);
        const QString found = cut.join(QLatin1Char('\n'));
        QCOMPARE(cut.size(), 2);
        QVERIFY2(found.contains("Label2: 'Colonnes du plateau :' needs "), qPrintable(found));
        QVERIFY2(found.contains("btnGenerate: 'Nouveau plateau' needs "), qPrintable(found));
        QCOMPARE(robotsim::testing::CutCaptions(*window, {QStringLiteral("btnGenerate")}).size(),
                 1);
    }
};

}  // namespace

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
