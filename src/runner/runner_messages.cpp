#include "runner/runner_messages.h"

#include "runtime/file_position.h"

namespace robotsim {

std::string RunnerMessage(std::string_view text) {
    std::string message = "robotsim-run: ";
    message += text;
    return message;
}

std::string RunnerFileMessage(std::string_view file, std::string_view text) {
    std::string message(file);
    message += ": ";
    message += text;
    return RunnerMessage(message);
}

std::string LoadErrorText(const std::string& file, const RobotSimError& error) {
    if (error.HasLine())
        return FilePositionMessage(file, error.Line() + 1, 0, error.what());
    return RunnerFileMessage(file, error.what());
}

}  // namespace robotsim
