#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <optional>
#include <string>

#include "program/run_session.h"
#include "runtime/text_lines.h"

class QAction;

namespace robotsim {

// The program text box. Its lines are the lines the user typed: a line wider than the box
// wraps on screen but still reads as one line. It can mark two lines, the one that runs next
// and one that failed, by their background alone: the text, the cursor and the selection stay
// as they are. It also holds the breakpoints of its lines, shown by a tint of their own, which
// stay with their lines as the text is edited; they belong to the text in the box, and a new
// text (a program loaded) has none.
class ProgramMemo final : public QPlainTextEdit, public TextLines, public Breakpoints {
    Q_OBJECT
  public:
    static inline const QColor kRunningLineColor{0xFF, 0xEE, 0x99};
    static inline const QColor kFailingLineColor{0xFF, 0xB8, 0xB8};
    static inline const QColor kBreakpointLineColor{0xC8, 0xD8, 0xFF};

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

    // Actions shown after the box's own editing items in its context menu.
    void SetExtraActions(const QList<QAction*>& actions) { extraActions_ = actions; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A click in the narrow margin left of the text toggles the breakpoint of that line.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void ScrollToShow(int line);
    // Shows the breakpoints and the two marks.
    void ShowSelections();

    std::optional<int> running_;
    std::optional<int> failing_;
    QList<QAction*> extraActions_;
    int breakpoints_ = 0;  // lines that hold one, so that edits of a text without any cost nothing
};

}  // namespace robotsim
