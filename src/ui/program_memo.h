#pragma once

#include <QPlainTextEdit>
#include <string>

#include "runtime/text_lines.h"

namespace robotsim {

// The program text box. Its lines are the lines the user typed: a line wider than the box
// wraps on screen but still reads as one line.
class ProgramMemo final : public QPlainTextEdit, public TextLines {
    Q_OBJECT
  public:
    explicit ProgramMemo(QWidget* parent = nullptr);

    int Count() const override;
    std::string Line(int index) const override;

    // Replaces the whole text with a program file's, read by the one rule for program files
    // (ReadProgramText). Throws FileError, keeping the text, when it cannot be read.
    void LoadFromFile(const QString& name);
};

}  // namespace robotsim
