#include "runner/runner_messages.h"

#include <cerrno>
#include <cstring>

#include "report/text_escape.h"
#include "runtime/file_position.h"
#include "runtime/translation.h"

namespace robotsim {

std::string RunnerMessage(std::string_view text) {
    return "robotsim-run: " + EscapeControls(text);
}

std::string RunnerFileMessage(std::string_view file, std::string_view text) {
    std::string message(file);
    message += ": ";
    message += text;
    return RunnerMessage(message);
}

// Reads errno, so call it before another library call can change the value; 0 gives the general
// text.
std::string WriteFailureReason() {
    return errno != 0 ? std::strerror(errno) : "write error";
}

std::string OutputFailureMessage(std::string_view reason) {
    return RunnerMessage(Fill(Core::Tr("cannot write the output: %1"), {reason}));
}

std::string RunnerPositionMessage(const std::string& file, int line, int column,
                                  const std::string& message) {
    return EscapeControls(FilePositionMessage(file, line, column, message));
}

std::string LoadErrorText(const std::string& file, const RobotSimError& error) {
    if (error.HasLine())
        return RunnerPositionMessage(file, error.Line() + 1, 0, error.what());
    return RunnerFileMessage(file, error.what());
}

}  // namespace robotsim
