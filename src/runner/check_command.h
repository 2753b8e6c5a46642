#pragma once

#include <ostream>

#include "runner/runner_environment.h"
#include "runner/runner_options.h"

namespace robotsim {

// robotsim-run --check: reads each program file, checks its text and writes every finding in
// the format asked for, running nothing. Gives the exit code: 0 when nothing was found,
// kExitFindings when something was, 1 when a file could not be read (the others are checked).
int CheckPrograms(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace robotsim
