// Every caption of every language the window speaks, measured against its control in the
// control's own font: the main window and each window of its own. A caption that reads whole
// to a screen reader may still be cut off on the screen, so this measures what is drawn.
#include <QLabel>

#include "runtime/translation.h"
#include "ui/caption_fit.h"
#include "ui/window_language.h"
#include "ui/window_test.h"

namespace {

class CaptionFitTest : public robotsim::testing::WindowTest {
    Q_OBJECT

    // The main window and its windows of their own, opened as a learner opens them.
    QList<QWidget*> EveryWindow() {
        QTest::keyClick(Memo(), Qt::Key_F6);
        QTest::keyClick(Memo(), Qt::Key_F7, Qt::ShiftModifier);
        QTest::keyClick(Memo(), Qt::Key_F1, Qt::ShiftModifier);
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/2-clean-a-corridor.challenge");
        Item("mitOpenChallenge")->trigger();
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/first-steps.course");
        Item("mitOpenCourse")->trigger();
        QList<QWidget*> windows{window.get()};
        for (const char* name : {"frmRunDetails", "frmCheckText", "frmInstructionReference",
                                 "frmChallenge", "frmCourse"}) {
            auto* own = window->findChild<QWidget*>(QString::fromLatin1(name));
            if (!own || !own->isVisible())
                qFatal("the window %s is not open", name);
            windows << own;
        }
        return windows;
    }

  private slots:
    void init() { Open(); }
    void cleanup() {
        robotsim::UseWindowLanguage("en");
        window.reset();
    }

    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<QString>("code");
        for (const robotsim::Language& language : robotsim::Languages()) {
            const QString code = QString::fromLatin1(language.Code.data(),
                                                     static_cast<qsizetype>(language.Code.size()));
            QTest::newRow(qPrintable(code)) << code;
        }
    }
    void everyCaptionFitsItsControl() {
        QFETCH(QString, code);
        Item(qPrintable(QStringLiteral("mitLanguage_") + code))->trigger();
        QCOMPARE(QString::fromLatin1(robotsim::CurrentLanguage().data()), code);
        const QList<QWidget*> windows = EveryWindow();
        QCoreApplication::processEvents();  // lays out what a change of language moved
        for (QWidget* shown : windows) {
            const QStringList cut = robotsim::testing::CutCaptions(*shown);
            QVERIFY2(cut.isEmpty(), qPrintable(shown->objectName() + QStringLiteral(": ") +
                                               cut.join(QStringLiteral("; "))));
        }
    }

    // The measure finds a caption the screen would cut.
    void aPlantedLongCaptionIsFound() {
        auto* label = Find<QLabel>("Label2");
        label->setText(QStringLiteral("Colonnes du plateau :"));
        const QStringList cut = robotsim::testing::CutCaptions(*window);
        QCOMPARE(cut.size(), 1);
        QVERIFY2(cut.front().startsWith("Label2: 'Colonnes du plateau :' needs "),
                 qPrintable(cut.front()));
    }
};

}  // namespace

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
