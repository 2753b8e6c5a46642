#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <optional>
#include <string>

#include "runtime/text_lines.h"

class QAction;

namespace robotsim {

// The program text box. Its lines are the lines the user typed: a line wider than the box
// wraps on screen but still reads as one line. It can mark two lines, the one that runs next
// and one that failed, by their background alone: the text, the cursor and the selection stay
// as they are.
class ProgramMemo final : public QPlainTextEdit, public TextLines {
    Q_OBJECT
  public:
    static inline const QColor kRunningLineColor{0xFF, 0xEE, 0x99};
    static inline const QColor kFailingLineColor{0xFF, 0xB8, 0xB8};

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

    // Actions shown after the box's own editing items in its context menu.
    void SetExtraActions(const QList<QAction*>& actions) { extraActions_ = actions; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void ScrollToShow(int line);

    std::optional<int> running_;
    std::optional<int> failing_;
    QList<QAction*> extraActions_;
};

}  // namespace robotsim
