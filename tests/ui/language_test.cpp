// The window in another language, read as a screen reader reads it: through the accessibility
// interface, as the other window tests read the English one.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <cstring>

#include "runtime/translation.h"
#include "ui/check_text_window.h"
#include "ui/language_menu.h"
#include "ui/window_language.h"
#include "ui/window_layout.h"
#include "ui/window_test.h"
#include "ui/window_text.h"

namespace {

QString AccessibleName(QObject* object) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(object);
    return read ? read->text(QAccessible::Name) : QString();
}

// Whether a control stands in the column of the program text, which keeps to the window's
// right edge as the board grows.
bool InTextColumn(const QString& name) {
    for (const robotsim::ControlPlacement& placement : robotsim::ControlPlacements()) {
        if (name == QLatin1String(placement.ObjectName))
            return placement.Anchoring == robotsim::Anchor::TopRight;
    }
    return false;
}

// A line as Qt lays it out in a font: its direction, and the x of the cursor at each place.
struct LaidOutLine {
    Qt::LayoutDirection Direction = Qt::LeftToRight;
    QList<int> X;
};
LaidOutLine LayOut(const QString& line, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(line);
    document.setTextWidth(4000);
    static_cast<void>(document.size());  // lays it out
    const QTextBlock block = document.begin();
    LaidOutLine laid{block.textDirection(), {}};
    for (int at = 0; at <= line.size(); ++at)
        laid.X << static_cast<int>(block.layout()->lineAt(0).cursorToX(at));
    return laid;
}
// Whether a part of a line reads left to right: each of its characters right of the one before
// (measured between them, since a cursor at either end of a run stands where the runs meet).
bool ReadsLeftToRight(const LaidOutLine& laid, qsizetype from, qsizetype to) {
    for (qsizetype at = from + 1; at + 1 < to; ++at) {
        if (laid.X[at + 1] <= laid.X[at])
            return false;
    }
    return true;
}

class LanguageTest : public robotsim::testing::WindowTest {
    Q_OBJECT

    robotsim::RunDetailsWindow* Details() const {
        return window->findChild<robotsim::RunDetailsWindow*>("frmRunDetails");
    }
    // Chooses a language in the context menu's "Language", as a learner does.
    void Choose(const char* code) {
        QAction* item = Item((std::string("mitLanguage_") + code).c_str());
        QVERIFY(item);
        item->trigger();
    }
    void Key(QWidget* target, int key) { QTest::keyClick(target, static_cast<Qt::Key>(key)); }

  private slots:
    void init() { Open(); }
    void cleanup() {
        robotsim::UseWindowLanguage("en");
        window.reset();
    }

    void germanCaptionsErrorsDetailsAndAnnouncements() {
        Choose("de");
        QCOMPARE(robotsim::CurrentLanguage(), std::string_view("de"));
        QCOMPARE(AccessibleName(Button("btnReset")), QString("Leeren"));
        QCOMPARE(window->windowTitle(), QString("Robotersimulation"));
        QCOMPARE(Button("btnGenerate")->text(), QString("Erzeugen"));
        QCOMPARE(AccessibleName(Spin("spinCols")), QString("Spalten"));
        QCOMPARE(Item("mitStepBack")->text(), QString("Schritt zurück"));
        QCOMPARE(Item("mitLanguage")->text(), QString("Sprache (Language)"));
        QVERIFY(Item("mitLanguage_de")->isChecked());

        // The error box says what is wrong in German, the program text staying as typed.
        Memo()->setPlainText("AB");
        QTest::mouseClick(Button("btnStart"), Qt::LeftButton);
        QCOMPARE(dialogs->errors, QStringList{"'AB' ist keine gültige ganze Zahl."});
        QCOMPARE(Memo()->toPlainText(), QString("AB"));

        Memo()->setPlainText("00Clean\n01Can(00,00)");
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(robotsim::testing::LastSaid(window.get()).left(24),
                 QString("Schritt 1, Platz 00, Cle"));
        Key(Memo(), Qt::Key_F6);
        QVERIFY(Details() && Details()->isVisible());
        QCOMPARE(Details()->windowTitle(), QString("Laufdetails"));
        QCOMPARE(Details()->Value("State"), QString("Pause"));
        auto* steps = Details()->findChild<QLabel*>("Steps");
        QCOMPARE(AccessibleName(steps), QString("Schritte: 1"));
        Key(Memo(), Qt::Key_F10);
        QCOMPARE(robotsim::testing::LastSaid(window.get()),
                 QString("Schritt 2, Platz 01: Can: Der Weg voraus ist frei, also als Nächstes "
                         "00. Pause bei Platz 00"));

        // Back in English, every text is as it was.
        Choose("en");
        QCOMPARE(AccessibleName(Button("btnReset")), QString("Reset"));
        QCOMPARE(window->windowTitle(), QString("Robot simulation"));
        QCOMPARE(Item("mitLanguage")->text(), QString("Language"));
        QCOMPARE(AccessibleName(steps), QString("Steps: 2"));
    }

    // A count takes its language's form: Polish has three, Arabic six; English two.
    void aCountTakesTheFormOfItsLanguage() {
        QCOMPARE(robotsim::FindingsSummary(1),
                 QString("1 finding. Choose it to go to its place in the text."));
        QCOMPARE(robotsim::FindingsSummary(2),
                 QString("2 findings. Choose one to go to its place in the text."));
        robotsim::UseWindowLanguage("pl");
        QVERIFY(robotsim::FindingsSummary(3).startsWith("3 uwagi."));
        QVERIFY(robotsim::FindingsSummary(5).startsWith("5 uwag."));
        QVERIFY(robotsim::FindingsSummary(22).startsWith("22 uwagi."));
        robotsim::UseWindowLanguage("ar");
        QVERIFY(robotsim::FindingsSummary(2).startsWith(QString::fromUtf8("ملاحظتان.")));
        QVERIFY(robotsim::FindingsSummary(7).startsWith(QString::fromUtf8("7 ملاحظات.")));
        QVERIFY(robotsim::FindingsSummary(11).startsWith(QString::fromUtf8("11 ملاحظة.")));
    }

    // The progress of a check or a grading, and a report, take the form for their count, in the
    // languages with three and six forms; the English says "boards" for any count.
    void theProgressTakesTheFormForItsBoards_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("english");
        QTest::addColumn<int>("boards");
        QTest::addColumn<QString>("shown");
        const QString checking = "Checking: %1 of %n boards";
        const QString grading = "Grading the hand-ins: %1 of %n boards";
        QTest::newRow("en one") << "en" << checking << 1 << "Checking: 0 of 1 boards";
        QTest::newRow("en many") << "en" << grading << 5 << "Grading the hand-ins: 0 of 5 boards";
        QTest::newRow("pl one") << "pl" << checking << 1 << "Sprawdzanie: 0 z 1 planszy";
        QTest::newRow("pl few") << "pl" << grading << 3 << "Ocenianie oddanych prac: 0 z 3 plansz";
        QTest::newRow("uk one") << "uk" << checking << 21 << "Перевірка: 0 з 21 поля";
        QTest::newRow("uk many") << "uk" << checking << 12 << "Перевірка: 0 з 12 полів";
        QTest::newRow("ar two") << "ar" << checking << 2 << "جارٍ الفحص: 0 من لوحتين";
        QTest::newRow("ar few") << "ar" << grading << 4 << "يجري تقييم التسليمات: 0 من 4 لوحات";
        const QString graded = "Graded %n programs, %1 passed: the report is %2.";
        QTest::newRow("en report")
            << "en" << graded << 1 << "Graded 1 programs, 0 passed: the report is %2.";
        QTest::newRow("pl report")
            << "pl" << graded << 12 << "Oceniono 12 programów, zaliczone: 0; raport to %2.";
        QTest::newRow("ar report") << "ar" << graded << 2 << "قُيِّم برنامجان، نجح 0: التقرير هو %2.";
        QTest::newRow("ar other") << "ar" << grading << 100
                                  << "يجري تقييم التسليمات: 0 من 100 لوحة";
    }
    void theProgressTakesTheFormForItsBoards() {
        QFETCH(QString, code);
        QFETCH(QString, english);
        QFETCH(int, boards);
        QFETCH(QString, shown);
        robotsim::UseWindowLanguage(code.toStdString());
        const QByteArray source = english.toUtf8();
        // The check and the reports say it through Window::Tr; the grading jobs keep their
        // progress text without comment.
        const QString said =
            !english.startsWith("Grading")
                ? Window::Tr(source.constData(), source.constData(), boards)
                : QCoreApplication::translate("Window", source.constData(), nullptr, boards);
        QCOMPARE(said.arg(0), shown);
    }

    // In a locale with digits of its own the size boxes show them, and they read back as shown,
    // in both Arabic-Indic sets, with the same rules (and the same errors) as ASCII digits.
    void theSizeBoxesReadTheLocalesOwnDigits_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cols");
        QTest::addColumn<QString>("rows");
        QTest::newRow("ar_EG, Arabic-Indic")
            << "ar_EG" << QString::fromUtf8("٢٠") << QString::fromUtf8("١٢");
        QTest::newRow("ar_SA, Eastern Arabic-Indic typed")
            << "ar_SA" << QString::fromUtf8("۲۰") << QString::fromUtf8("۱۲");
        QTest::newRow("ar_SA, mixed with ASCII") << "ar_SA" << QString::fromUtf8("2٠") << "1۲";
    }
    void theSizeBoxesReadTheLocalesOwnDigits() {
        QFETCH(QString, locale);
        QFETCH(QString, cols);
        QFETCH(QString, rows);
        window.reset();
        startLocale = QLocale(locale);
        Open();
        startLocale = QLocale(QLocale::English, QLocale::UnitedStates);
        const auto& first = window->board().Settings();
        QCOMPARE(first.Cols, 15);
        QCOMPARE(first.Rows, 9);
        QCOMPARE(Spin("spinCols")->text(), QLocale(locale).toString(15));

        TypeInto(Spin("spinCols"), cols);
        TypeInto(Spin("spinRows"), rows);
        Click(Button("btnGenerate"));
        const auto& built = window->board().Settings();
        QCOMPARE(built.Cols, 20);
        QCOMPARE(built.Rows, 12);
        QCOMPARE(Spin("spinRows")->text(), QLocale(locale).toString(12));
        QVERIFY(dialogs->errors.isEmpty());

        // Out of range and no number at all read as they do in ASCII.
        TypeInto(Spin("spinCols"), QString::fromUtf8("٤٥"));
        TypeInto(Spin("spinRows"), QString::fromUtf8("١x"));
        Click(Button("btnGenerate"));
        QCOMPARE(window->board().Settings().Cols, 30);
        QCOMPARE(window->board().Settings().Rows, 2);
    }

    // The reference explains the same instruction names in the learner's words, and an open
    // one changes with the language.
    void theInstructionReferenceFollowsTheLanguage() {
        QTest::keyClick(Memo(), Qt::Key_F1, Qt::ShiftModifier);
        auto* reference = window->findChild<QTextBrowser*>("frmInstructionReference");
        QVERIFY(reference && reference->isVisible());
        QVERIFY(reference->toPlainText().contains("What the robot does"));
        Choose("de");
        QCOMPARE(reference->windowTitle(), QString("Befehlsübersicht"));
        const QString german = reference->toPlainText();
        QVERIFY(german.contains("Was der Roboter tut"));
        QVERIFY(german.contains("CanGo(a,b)"));
        QVERIFY(german.contains("Spiel vorbei!"));
        Choose("en");
        QVERIFY(reference->toPlainText().contains("What the robot does"));
    }

    // An open "Check text" and the text box's findings are said again in the language chosen.
    void theFindingsFollowTheLanguage() {
        Memo()->setPlainText("00go");
        Item("mitCheckText")->trigger();
        auto* check = window->findChild<robotsim::CheckTextWindow*>("frmCheckText");
        QVERIFY(check && check->isVisible());
        Choose("de");
        QCOMPARE(check->windowTitle(), QString("Text prüfen"));
        QCOMPARE(check->SummaryText(),
                 QString("1 Fund. Wähle ihn, um zu seiner Stelle im Text zu gehen."));
        QCOMPARE(check->findChild<QListWidget*>("lstFindings")->item(0)->text(),
                 QString("Zeile 1, Spalte 3: 'go' ist kein Befehl, also tut diese Zeile nichts; "
                         "meintest du 'Go'?"));
        QVERIFY(Memo()->Findings().front().Message.starts_with("'go' ist kein Befehl"));
    }

    void arabicMirrorsTheWindowsButNotTheBoardOrThePlaces() {
        const QImage before = View()->grab().toImage();
        const QRect start = Button("btnStart")->geometry();
        const int englishWidth = window->width();
        Choose("ar");
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(AccessibleName(Button("btnReset")), QString("مسح"));
        QCOMPARE(Item("mitRunDetails")->text(), QString("تفاصيل التشغيل"));
        Key(Memo(), Qt::Key_F6);
        QVERIFY(Details()->isRightToLeft());
        QCOMPARE(Details()->Value("State"), QString("جاهز"));
        // The board is a picture of the board, not text: it reads the same in every language.
        QCOMPARE(View()->grab().toImage(), before);
        // "Start" stands as far from the window's left edge as it stood from the right.
        QCOMPARE(Button("btnStart")->geometry(), QRect(englishWidth - 1 - start.right(),
                                                       start.top(), start.width(), start.height()));
        // The error box and what a screen reader hears, the program text as typed.
        Memo()->setPlainText("AB");
        QTest::mouseClick(Button("btnStart"), Qt::LeftButton);
        QCOMPARE(dialogs->errors, QStringList{"'AB' ليس عددًا صحيحًا سليمًا."});
        Memo()->setPlainText("00Clean\n01Can(00,00)");
        Key(Memo(), Qt::Key_F10);
        QVERIFY(robotsim::testing::LastSaid(window.get()).startsWith("الخطوة 1، الخانة 00"));

        Memo()->setPlainText("00Clean\n01Go\n02Go\n03Go\n04Go\n05Go\n06Go\n07Go\n08Go\n09Go");
        QTest::mouseClick(Button("btnStart"), Qt::LeftButton);
        for (int i = 0; i < 40 && dialogs->messages.isEmpty(); ++i)
            timers->run->Fire();
        QCOMPARE(dialogs->messages, QStringList{"انتهت اللعبة!"});
        Choose("en");
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }

    // In Arabic a task's line that begins with an instruction lays out right to left, the
    // instruction at its right end; a program line and a path in a message read left to right
    // inside the line, the path's first slash before its first folder.
    void arabicLinesReadRightToLeftWithCodeAndPathsLeftToRight() {
        Choose("ar");
        dialogs->nextFile = QStringLiteral(ROBOTSIM_CHALLENGES "/2-clean-a-corridor.challenge");
        Item("mitOpenChallenge")->trigger();
        auto* task = window->findChild<QLabel*>("lblChallengeTask");
        QVERIFY(task);
        QString cleanLine;
        for (const QString& line : task->text().split('\n')) {
            if (line.contains("Clean"))
                cleanLine = line;
        }
        const LaidOutLine laid = LayOut(cleanLine, task->font());
        QCOMPARE(laid.Direction, Qt::RightToLeft);
        const qsizetype clean = cleanLine.indexOf("Clean");
        QVERIFY(ReadsLeftToRight(laid, clean, clean + 5));
        const qsizetype canGo = cleanLine.indexOf("CanGo");
        QVERIFY(ReadsLeftToRight(laid, canGo, canGo + 5));
        for (qsizetype at = clean + 7; at < canGo - 1; ++at)  // the Arabic between them
            QVERIFY2(laid.X[at] < laid.X[clean + 1], qPrintable(QString::number(at)));

        dialogs->nextChoice = QStringLiteral("/nowhere/my programs/01Go.txt");
        Click(Button("btnLoad"));
        QCOMPARE(dialogs->errors.size(), 1);
        const QString shown = robotsim::InLanguageDirection(dialogs->errors.first());
        const LaidOutLine message = LayOut(shown, task->font());
        QCOMPARE(message.Direction, Qt::RightToLeft);
        const qsizetype path = shown.indexOf("/nowhere");
        QVERIFY(path > 0);
        QVERIFY(ReadsLeftToRight(message, path,
                                 path + qsizetype(strlen("/nowhere/my programs/01Go.txt"))));
        Choose("en");
    }

    // The text box's own menu opens mirrored in Arabic, although the text stays left to right:
    // whole on the screen, its keys shown.
    void theTextBoxsMenuIsMirroredInArabic() {
        Choose("ar");
        Memo()->setFocus();
        QRect menuPlace;
        bool rightToLeft = false;
        QStringList keys;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    menuPlace = menu->geometry();
                    rightToLeft = menu->isRightToLeft();
                    for (const QAction* item : menu->actions()) {
                        if (item->text().contains('\t'))
                            keys << item->text().section('\t', 1);
                        else if (!item->shortcut().isEmpty())
                            keys << item->shortcut().toString(QKeySequence::NativeText);
                    }
                    menu->close();
                }
            },
            Qt::QueuedConnection);
        const QPoint asked = Memo()->viewport()->mapToGlobal(Memo()->cursorRect().center());
        QContextMenuEvent event(QContextMenuEvent::Keyboard, Memo()->cursorRect().center(), asked);
        QCoreApplication::sendEvent(Memo()->viewport(), &event);
        QVERIFY(rightToLeft);
        QVERIFY(Memo()->screen()->geometry().contains(menuPlace));
        QVERIFY(keys.contains(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
        Choose("en");
    }

    // A screenshot of the Arabic window against the English one, control by control: each
    // stands on the other side at the same height, the rows read from the right, and what is
    // not a caption looks the same: the board picture, the program text, "++" and "- -" (in
    // their frames, which may have grown to pad them).
    void theArabicWindowIsTheEnglishOneMirroredControlByControl() {
        const auto shot = [this] {
            QMap<QString, QRect> places;
            for (QWidget* control :
                 window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (control->isVisible() && !control->objectName().isEmpty())
                    places[control->objectName()] = control->geometry();
            }
            return std::pair(window->grab().toImage(), places);
        };
        const auto [english, englishPlaces] = shot();
        const int englishWidth = window->width();
        Choose("ar");
        const auto [arabic, arabicPlaces] = shot();
        const int arabicWidth = window->width();
        QCOMPARE(arabicPlaces.keys(), englishPlaces.keys());
        QVERIFY(arabicPlaces.size() >= 18);
        const auto mirrored = [arabicWidth](QRect r) {
            return QRect(arabicWidth - 1 - r.right(), r.top(), r.width(), r.height());
        };
        // The text box spans the column, so it widens with it.
        const int columnGrowth = arabicPlaces["memProg"].width() - englishPlaces["memProg"].width();
        QCOMPARE(arabicWidth - mirrored(arabicPlaces["memProg"]).right(),
                 englishWidth - englishPlaces["memProg"].right());
        for (auto place = englishPlaces.cbegin(); place != englishPlaces.cend(); ++place) {
            const QRect was = place.value();
            const QRect is = mirrored(arabicPlaces[place.key()]);
            QVERIFY2(is.top() == was.top() && is.height() == was.height(), qPrintable(place.key()));
            QVERIFY2(is.width() >= was.width(), qPrintable(place.key()));
            if (InTextColumn(place.key())) {
                // The text box's column keeps its distance to the window's far edge and widens
                // by what its widest row grew; within it a control moves towards the far edge
                // only as far as the ones before it on its row grew.
                int grewBefore = 0;
                for (auto other = englishPlaces.cbegin(); other != englishPlaces.cend(); ++other) {
                    if (InTextColumn(other.key()) && other.value().top() == was.top() &&
                        other.value().left() < was.left())
                        grewBefore += arabicPlaces[other.key()].width() - other.value().width();
                }
                const int moved =
                    (englishWidth - was.left()) + columnGrowth - (arabicWidth - is.left());
                QVERIFY2(moved >= 0 && moved <= grewBefore, qPrintable(place.key()));
                QVERIFY2(
                    arabicWidth - is.right() >= englishWidth - englishPlaces["memProg"].right(),
                    qPrintable(place.key()));
            } else {
                // The rows below the board move along only as far as longer captions push them.
                QVERIFY2(is.left() >= was.left(), qPrintable(place.key()));
            }
        }
        QCOMPARE(arabicPlaces["imgMain"].right(), arabicWidth - 1);
        QVERIFY(arabicPlaces["memProg"].right() < arabicPlaces["imgMain"].left());
        for (const char* same : {"imgMain", "memProg"}) {
            QVERIFY2(arabic.copy(arabicPlaces[same]) == english.copy(englishPlaces[same]), same);
        }
        // A button may have grown to pad its caption; its caption's ink looks the same.
        const auto ink = [](const QImage& shot, QRect r) {
            QRect box;
            for (int y = r.top() + 2; y <= r.bottom() - 2; ++y) {
                for (int x = r.left() + 2; x <= r.right() - 2; ++x) {
                    if (qGray(shot.pixel(x, y)) < 128)
                        box |= QRect(x, y, 1, 1);
                }
            }
            return shot.copy(box).convertToFormat(QImage::Format_Grayscale8);
        };
        for (const char* same : {"btnIncSpeed", "btnDecSpeed"}) {
            const QImage was = ink(english, englishPlaces[same]);
            QVERIFY2(!was.isNull() && ink(arabic, arabicPlaces[same]) == was, same);
        }
    }
};

}  // namespace

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
