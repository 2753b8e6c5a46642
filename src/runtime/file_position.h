#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace robotsim {

// A text file that cannot be read (a board file, a challenge file), with the line (1 for the
// first) and, where it helps, the column (1 for the first) at fault. The message names them:
// "Line 6, column 9: ...".
class TextFileError : public RobotSimError {
  public:
    TextFileError(int line, int column, const std::string& reason);
    int FileLine() const { return line_; }
    int FileColumn() const { return column_; }  // 0: the whole line
    const std::string& Reason() const { return reason_; }

  private:
    int line_;
    int column_;
    std::string reason_;
};

// The line (1 for the first) that the byte at offset stands on, for a file cut off there.
int LineAtOffset(std::string_view text, std::size_t offset);

// A message about a place in a file, written as compilers write it: "file:line:column: message".
// Lines and columns count from 1; a column of 0 (the whole line) is left out.
std::string FilePositionMessage(const std::string& file, int line, int column,
                                const std::string& message);

}  // namespace robotsim
