#pragma once

#include <optional>

#include "program/run_session.h"
#include "world/board.h"
#include "world/prediction.h"

namespace robotsim {

// What a watched run did, as a prediction is judged against it: halted, crashed or failed
// with the robot where it ended, or, once the run is proved to repeat itself, an endless loop
// (the run goes on, but the robot never stops). Nothing while the run may still stop (going
// or paused), and before a run.
std::optional<RunOutcome> RunOutcomeOf(const RunSession& session, const Board& board);

}  // namespace robotsim
