#pragma once

#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace robotsim {

// What robotsim-run says on standard error, one line each, as command-line tools do: its name,
// then the text ("robotsim-run: cannot write the output").
std::string RunnerMessage(std::string_view text);
// About a file: "robotsim-run: FILE: text".
std::string RunnerFileMessage(std::string_view file, std::string_view text);
// A file that could not be loaded: "FILE:LINE: message" where the error names a line, as
// compilers write it, and otherwise as RunnerFileMessage.
std::string LoadErrorText(const std::string& file, const RobotSimError& error);

}  // namespace robotsim
