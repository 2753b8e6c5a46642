#include "runtime/file_position.h"

#include <algorithm>

namespace robotsim {

TextFileError::TextFileError(int line, int column, const std::string& reason)
    : RobotSimError("Line " + std::to_string(line) +
                    (column > 0 ? ", column " + std::to_string(column) : std::string()) + ": " +
                    reason),
      line_(line),
      column_(column),
      reason_(reason) {}

int LineAtOffset(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::string FilePositionMessage(const std::string& file, int line, int column,
                                const std::string& message) {
    std::string text = file;
    text += ':';
    text += std::to_string(line);
    if (column > 0) {
        text += ':';
        text += std::to_string(column);
    }
    text += ": ";
    text += message;
    return text;
}

}  // namespace robotsim
