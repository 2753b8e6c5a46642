#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <optional>
#include <string>
#include <vector>

#include "program/program_check.h"
#include "program/run_session.h"
#include "runtime/text_lines.h"

class QAction;
class QCompleter;

namespace robotsim {

// The program text box. Its lines are the lines the user typed: a line wider than the box
// wraps on screen but still reads as one line. It can mark two lines, the one that runs next
// and one that failed, by their background alone: the text, the cursor and the selection stay
// as they are. It also holds the breakpoints of its lines, shown by a tint of their own, which
// stay with their lines as the text is edited; they belong to the text in the box, and a new
// text (a program loaded) has none. The checker's findings are shown by a mark in the margin
// left of their lines and a wavy underline under the part concerned, with the sentence as a
// tooltip; they too move with the text as it is edited, until the next check.
class ProgramMemo final : public QPlainTextEdit, public TextLines, public Breakpoints {
    Q_OBJECT
  public:
    static inline const QColor kRunningLineColor{0xFF, 0xEE, 0x99};
    static inline const QColor kFailingLineColor{0xFF, 0xB8, 0xB8};
    static inline const QColor kBreakpointLineColor{0xC8, 0xD8, 0xFF};
    // Dark orange: apart from the three tints in hue and far darker than any of them.
    static inline const QColor kFindingColor{0xC0, 0x50, 0x00};

    explicit ProgramMemo(QWidget* parent = nullptr);

    int Count() const override;
    std::string Line(int index) const override;

    // Replaces the whole text with a program file's, read by the one rule for program files
    // (ReadProgramText). Throws FileError, keeping the text, when it cannot be read.
    void LoadFromFile(const QString& name);

    // Marks the lines (0 for the first), or none; scrolls only as far as it must to show a
    // newly marked line. Setting the marks it already shows changes nothing.
    void SetMarks(std::optional<int> running, std::optional<int> failing);
    std::optional<int> RunningMark() const { return running_; }
    std::optional<int> FailingMark() const { return failing_; }
    // Puts the text cursor at the start of a line.
    void PutCursorAtLine(int line);
    // Breakpoints, by line (0 for the first).
    void ToggleBreakpoint(int line);
    bool HasBreakpoint(int line) const override;
    QList<int> BreakpointLines() const;
    // The line of the text cursor.
    int CursorLine() const { return textCursor().blockNumber(); }
    // Puts the text cursor at a line and column (both from 1), as far as the line reaches.
    void PutCursorAt(int line, int column);

    // The checker's findings of the text as it stands, shown until the next ones.
    void SetFindings(std::vector<Finding> findings);
    const std::vector<Finding>& Findings() const { return findings_; }
    // The sentences of the findings at a line (from 0) and, where the column (from 0) is
    // given, those whose part takes it in; the line's own where none does.
    QStringList FindingTextsAt(int line, std::optional<int> column = std::nullopt) const;
    // The parts of the text the findings are about, as they stand after any edits since.
    const QList<QTextCursor>& FindingParts() const { return findingParts_; }

    // The instruction names, offered at the cursor on Ctrl+Space only (never by themselves
    // while a learner types); the one chosen takes the place of the name begun. The list is
    // made the first time it is wanted: with its model and view it is a good part of the
    // window's memory, and many learners never open it.
    QCompleter* Completer();
    void OfferCompletion();
    // The name of the instruction on the cursor's line, as loading cuts it.
    QString NameAtCursor() const;

    // Actions shown after the box's own editing items in its context menu.
    void SetExtraActions(const QList<QAction*>& actions) { extraActions_ = actions; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click in the narrow margin left of the text toggles the breakpoint of that line.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void ScrollToShow(int line);
    void InsertCompletion(const QString& name);
    // Shows the breakpoints and the two marks.
    void ShowSelections();

    std::optional<int> running_;
    std::optional<int> failing_;
    QList<QAction*> extraActions_;
    int breakpoints_ = 0;  // lines that hold one, so that edits of a text without any cost nothing
    std::vector<Finding> findings_;
    QCompleter* completer_ = nullptr;
    QList<QTextCursor> findingParts_;  // one a finding, kept in step with edits by the document
};

}  // namespace robotsim
