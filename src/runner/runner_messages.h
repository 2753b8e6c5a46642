#pragma once

#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace robotsim {

// What robotsim-run says on standard error, one line each, as command-line tools do: its name,
// then the text ("robotsim-run: cannot write the output"). Each of these escapes the whole
// text for a terminal (EscapeControls), since file names and what files say are in it.
std::string RunnerMessage(std::string_view text);
// About a file: "robotsim-run: FILE: text".
std::string RunnerFileMessage(std::string_view file, std::string_view text);
// Why the last write to a stream failed, as the system says it ("No space left on device").
std::string WriteFailureReason();
// "robotsim-run: cannot write the output: <reason>".
std::string OutputFailureMessage(std::string_view reason);
// "FILE:LINE:COLUMN: message", as compilers write it.
std::string RunnerPositionMessage(const std::string& file, int line, int column,
                                  const std::string& message);
// A file that could not be loaded: "FILE:LINE: message" where the error names a line, as
// compilers write it, and otherwise as RunnerFileMessage.
std::string LoadErrorText(const std::string& file, const RobotSimError& error);

}  // namespace robotsim
