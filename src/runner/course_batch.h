#pragma once

#include <ostream>

#include "runner/runner_environment.h"
#include "runner/runner_options.h"

namespace robotsim {

// robotsim-run --course FILE --hand-ins ...: grades every hand-in again, lesson by lesson, on
// the lessons' boards, and writes one table, a row for each learner's lesson; a hand-in that
// is not graded (unreadable, a progress file, for another course or version) gets a row with
// the reason, and is told on standard error. With --report, the teacher's page too. Returns
// the exit code.
int GradeCourse(const RunnerOptions& options, std::ostream& out, std::ostream& err,
                const RunnerEnvironment& environment);

// robotsim-run --course FILE --self-check: the challenge's self-check of every lesson, each
// warning as "FILE: LESSON: warning: ...".
int SelfCheckCourse(const RunnerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace robotsim
