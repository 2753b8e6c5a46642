#pragma once

#include <ostream>

#include "runner/runner_options.h"

namespace robotsim {

// A finding in some program, for --check.
inline constexpr int kExitFindings = 4;

// robotsim-run --check: reads each program file, checks its text and writes every finding in
// the format asked for, running nothing. Gives the exit code: 0 when nothing was found,
// kExitFindings when something was, 1 when a file could not be read (the others are checked).
int CheckPrograms(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace robotsim
