/*
 * Builds messages that point at a place in a text file, and finds the line number for a byte
 * offset.
 */
#include "runtime/file_position.h"

#include <algorithm>

#include "runtime/errors.h"
#include "runtime/translation.h"

namespace robotsim {

// The base class makes NUL bytes visible in the message only, so the reason kept apart needs the
// same treatment to match it.
TextFileError::TextFileError(int line, int column, const std::string& reason)
    : RobotSimError(column > 0 ? Fill(Core::Tr("Line %1, column %2: %3"),
                                      {std::to_string(line), std::to_string(column), reason})
                               : Fill(Core::Tr("Line %1: %2"), {std::to_string(line), reason})),
      line_(line),
      column_(column),
      reason_(VisibleNul(reason)) {}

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
