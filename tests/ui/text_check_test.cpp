// The checker in the window, as a learner meets it: findings appear once typing pauses (on the
// fake check timer), as marks that follow the text's edits, with the sentence as a tooltip and
// in the "Check text" window, whose entries put the cursor on their place; "Start" runs the
// program whatever the findings say. And the text box's colours, its completion and the
// reference opened at the instruction under the cursor.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QListWidget>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/instruction_reference_window.h"
#include "ui/program_highlighter.h"

#include "ui/check_text_window.h"
#include "ui/text_check_actions.h"
#include "ui/window_test.h"

using robotsim::FindingKind;

class TextCheckTest : public robotsim::testing::WindowTest {
    Q_OBJECT

    robotsim::CheckTextWindow* CheckWindow() const {
        auto* found = window->findChild<robotsim::CheckTextWindow*>("frmCheckText");
        if (!found)
            qFatal("no Check text window");
        return found;
    }

    void TypeProgram(const QString& text) {
        Memo()->setFocus();
        Memo()->selectAll();
        QTest::keyClick(Memo(), Qt::Key_Delete);
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(Memo(), Qt::Key_Return);
            else
                QTest::keyClicks(Memo(), QString(c));
        }
    }

  private slots:
    void init() { OpenInEmptyFolder(); }
    void cleanup() { CloseAndLeaveFolder(); }

    void theDefaultProgramHasNoFindings() {
        QVERIFY(Memo()->Findings().empty());
        QVERIFY(Memo()->FindingParts().isEmpty());
    }

    void findingsAppearOnlyOnceTypingPauses() {
        TypeProgram("00go\n01Turn");
        // While keys keep coming, the pause starts again and nothing is checked.
        QVERIFY(timers->check->Enabled());
        QCOMPARE(timers->check->Interval(), robotsim::TextCheckActions::kPauseMs);
        QVERIFY(Memo()->Findings().empty());
        QVERIFY(timers->check->Fire());
        QVERIFY(!timers->check->Enabled());
        QCOMPARE(Memo()->Findings().size(), std::size_t{1});
        const robotsim::Finding& finding = Memo()->Findings().front();
        QCOMPARE(finding.Kind, FindingKind::UnknownName);
        // The wavy underline covers the name, and the sentence is the tooltip there.
        const QTextCursor part = Memo()->FindingParts().front();
        QCOMPARE(part.selectedText(), QString("go"));
        const QList<QTextEdit::ExtraSelection> selections = Memo()->extraSelections();
        QVERIFY(std::any_of(selections.begin(), selections.end(), [](const auto& s) {
            return s.format.underlineStyle() == QTextCharFormat::WaveUnderline &&
                   s.cursor.selectedText() == "go";
        }));
        QCOMPARE(Memo()->FindingTextsAt(0, 3),
                 QStringList{"'go' is no instruction, so this line does nothing; did you mean "
                             "'Go'?"});
        QVERIFY(Memo()->FindingTextsAt(1, 0).isEmpty());
    }

    void theMarksFollowEditsUntilTheNextCheck() {
        TypeProgram("00Turn\n01go");
        timers->check->Fire();
        QCOMPARE(Memo()->FindingParts().front().blockNumber(), 1);
        // A line typed above moves the mark down with its line before the check runs again.
        Memo()->moveCursor(QTextCursor::Start);
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(Memo()->FindingParts().front().blockNumber(), 2);
        QCOMPARE(Memo()->FindingParts().front().selectedText(), QString("go"));
        // Now the empty first line hides the rest from "Start", and the check says so.
        timers->check->Fire();
        QCOMPARE(Memo()->Findings().size(), std::size_t{1});
        QCOMPARE(Memo()->Findings().front().Kind, FindingKind::NeverLoaded);
        QCOMPARE(Memo()->Findings().front().Line, 2);
    }

    void choosingAFindingPutsTheCursorThere() {
        Memo()->setPlainText("00Turn\n01Turn\n02Can(05,-1)\n06Go");
        Item("mitCheckText")->trigger();
        QCOMPARE(dialogs->errors, QStringList());
        robotsim::CheckTextWindow* check = CheckWindow();
        QVERIFY(check->isVisible());
        QCOMPARE(check->SummaryText(),
                 QString("1 finding. Choose it to go to its place in the text."));
        auto* list = check->findChild<QListWidget*>("lstFindings");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(list->item(0)->text(),
                 QString("Line 3, column 7: slot 05 is empty, so this jump goes on at slot 06 "
                         "(line 4)"));
        emit list->itemActivated(list->item(0));
        QCOMPARE(Memo()->textCursor().blockNumber(), 2);
        QCOMPARE(Memo()->textCursor().positionInBlock(), 6);
        // The window follows the text as it is checked again.
        Memo()->setPlainText("00Turn");
        timers->check->Fire();
        QCOMPARE(list->count(), 0);
        QCOMPARE(check->SummaryText(), QString("Nothing found: every line does what it says."));
    }

    void startRunsAProgramWithFindingsAsItIs() {
        TypeProgram("00go\n01Turn\n02Can(00,00)");
        timers->check->Fire();
        QVERIFY(!Memo()->Findings().empty());
        Click(Button("btnStart"));
        QCOMPARE(dialogs->errors, QStringList());
        QVERIFY(Tick(3));
        QCOMPARE(window->run().StepsRun(), 3);
        QCOMPARE(Counter(), 0);
    }

    void aRunningLineWithABreakpointShowsBoth() {
        Memo()->setPlainText("00Turn\n01Turn\n02Can(00,00)");
        Memo()->ToggleBreakpoint(1);
        Memo()->SetMarks(1, std::nullopt);
        const QList<QTextEdit::ExtraSelection> selections = Memo()->extraSelections();
        const auto running = std::find_if(selections.begin(), selections.end(), [](const auto& s) {
            return s.cursor.blockNumber() == 1 && s.format.background().gradient();
        });
        QVERIFY(running != selections.end());
        QStringList colours;
        for (const auto& stop : running->format.background().gradient()->stops())
            colours << stop.second.name();
        QVERIFY(colours.contains(robotsim::ProgramMemo::kBreakpointLineColor.name()));
        QVERIFY(colours.contains(robotsim::ProgramMemo::kRunningLineColor.name()));
    }

    // The colours of one character of a line, as the highlighter set them.
    static QTextCharFormat FormatAt(const QTextBlock& block, int position) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (position >= range.start && position < range.start + range.length)
                return range.format;
        }
        return {};
    }

    void eachPartOfALineHasAColourOfItsOwn() {
        using robotsim::ProgramHighlighter;
        Memo()->setPlainText("00Can(09,03)\n01go");
        const QTextBlock first = Memo()->document()->findBlockByNumber(0);
        QCOMPARE(FormatAt(first, 0).foreground().color(), ProgramHighlighter::kSlotColor);
        QCOMPARE(FormatAt(first, 2).foreground().color(), ProgramHighlighter::kNameColor);
        QCOMPARE(FormatAt(first, 2).fontWeight(), static_cast<int>(QFont::Bold));
        QCOMPARE(FormatAt(first, 6).foreground().color(), ProgramHighlighter::kTargetColor);
        QCOMPARE(FormatAt(first, 9).foreground().color(), ProgramHighlighter::kTargetColor);
        const QTextBlock second = Memo()->document()->findBlockByNumber(1);
        QCOMPARE(FormatAt(second, 2).foreground().color(), ProgramHighlighter::kUnknownColor);
        QVERIFY(FormatAt(second, 2).fontItalic());
    }

    void completionIsOfferedOnCtrlSpaceOnly() {
        TypeProgram("00Turn\n01Ca");
        QCompleter* completer = Memo()->Completer();
        QVERIFY(!completer->popup()->isVisible());
        QTest::keyClick(Memo(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->completionPrefix(), QString("Ca"));
        QStringList offered;
        for (int i = 0; completer->setCurrentRow(i); ++i)
            offered << completer->currentCompletion();
        QCOMPARE(offered, QStringList({"Can", "CanGo"}));
        emit completer->activated(QStringLiteral("CanGo"));
        QCOMPARE(Memo()->document()->findBlockByNumber(1).text(), QString("01CanGo"));
        QVERIFY(!Text().contains(' '));
    }

    void theReferenceOpensAtTheInstructionUnderTheCursor() {
        Memo()->setPlainText("00Turn\n01CanGo(00,02)\n02Trun");
        Memo()->PutCursorAt(2, 4);
        Item("mitReference")->trigger();
        auto* reference =
            window->findChild<robotsim::InstructionReferenceWindow*>("frmInstructionReference");
        QVERIFY(reference && reference->isVisible());
        QCOMPARE(reference->textCursor().selectedText(), QString("CanGo"));
        // A name that is none opens at the one meant.
        Memo()->PutCursorAt(3, 3);
        Item("mitReference")->trigger();
        QCOMPARE(reference->textCursor().selectedText(), QString("Turn"));
    }

    // Escape closes each window of the program's own, as it closes a box, and leaves the main
    // window and the text as they were.
    void escapeClosesCheckTextTheReferenceAndTheRunDetails() {
        Memo()->setPlainText("00go");
        Item("mitCheckText")->trigger();
        Item("mitReference")->trigger();
        QTest::keyClick(Memo(), Qt::Key_F6);
        QWidget* reference = window->findChild<QWidget*>("frmInstructionReference");
        QWidget* details = window->findChild<QWidget*>("frmRunDetails");
        for (QWidget* shown : {static_cast<QWidget*>(CheckWindow()), reference, details}) {
            QVERIFY(shown && shown->isVisible());
            QApplication::setActiveWindow(shown);
            QCOMPARE(QApplication::activeWindow(), shown);
            QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Escape);
            QVERIFY(!shown->isVisible());
        }
        QVERIFY(window->isVisible());
        QCOMPARE(Text(), QString("00go"));
    }
};

QTEST_MAIN(TextCheckTest)
#include "text_check_test.moc"
