#pragma once

#include <ostream>

#include "runner/runner_environment.h"
#include "runner/runner_options.h"

namespace robotsim {

// robotsim-run --challenge: grades each program on every board of the challenge, on the
// batch's pool. One program gets its boards' rows and then its grade, where a summary goes;
// several (a class) get one table, a row a program, and a program that cannot be loaded gets
// its row with the error while the others are still graded. With --shrink, the first failing
// board of the one program is shrunk and written as a board file. Returns the exit code.
int GradeChallenge(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                   const RunnerEnvironment& environment);

// robotsim-run --challenge FILE --self-check: grades the weak programs that should not pass
// and says, as compilers do ("FILE: warning: ..."), each thing a teacher should know.
// Returns kExitFindings when there was a warning, 0 when there was none, 1 when the
// challenge cannot be read.
int SelfCheck(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace robotsim
