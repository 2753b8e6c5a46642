#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "runner/runner_environment.h"

namespace robotsim {

// The whole of robotsim-run: reads the arguments, loads the program files by the same rule as
// the window's text box, runs them on the boards asked for and reports. Returns the exit code:
// 128 plus the signal's number when interrupted.
int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const RunnerEnvironment& environment = {});

}  // namespace robotsim
