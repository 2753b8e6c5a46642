#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace robotsim {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // the program file could not be loaded, or the picture
inline constexpr int kExitUsage = 2;

// The whole of robotsim-run: reads the arguments, loads the program file by the same rules as
// the window's text box, runs it on the boards asked for and reports. Returns the exit code.
// progressToTerminal says whether standard error is a terminal that may show progress.
int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool progressToTerminal);

}  // namespace robotsim
