#include "runtime/file_position.h"

namespace robotsim {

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
