#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/challenge_grading.h"
#include "batch/mistake.h"
#include "program/program_store.h"
#include "world/challenge.h"

namespace robotsim {

// The typical mistake that a program's failing board shows, found by running it again on that
// board with its trace watched, and where a rule needs proof, on the board with one small
// repair. Nothing when the board passes or when no rule is sure: a guess teaches nothing. The
// text, when given, is the program's lines as the learner wrote them.
std::optional<Mistake> FindMistake(const ProgramStore& program, const Challenge& challenge,
                                   const ChallengeRun& run,
                                   const std::vector<std::string>* text = nullptr);

}  // namespace robotsim
