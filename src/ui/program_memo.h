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

    // Replaces the whole text with a file's contents; CR LF, LF and CR alone end lines. Throws
    // FileError, keeping the text, when the file cannot be opened or does not fit.
    void LoadFromFile(const QString& name);
};

// A program file's bytes as text: UTF-8 when they are valid UTF-8, else one character a byte.
QString DecodeProgramText(const std::string& bytes);

}  // namespace robotsim
