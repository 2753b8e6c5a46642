#pragma once

#include <optional>
#include <string>

#include "program/program_store.h"
#include "program/step_result.h"

namespace robotsim {

// What the last step's test found and where the run goes from it, in a learner's words:
// "Can: the way ahead is open, so next 09", "Been: this cell is not marked, so next 03",
// "Rnd: chose 06". Nothing when the step ran no test.
std::optional<std::string> SensedTestText(const ProgramStore& store, const StepResult& step);

}  // namespace robotsim
