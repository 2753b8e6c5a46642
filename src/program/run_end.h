#pragma once

namespace robotsim {

// How a run ends: the one vocabulary of the core for a board's outcome in a batch, which a
// grade's reasons for a run that ended badly refer to. (A step's StepEnd and a run's RunState
// say where a run stands while it is driven; these are where it ended.)
enum class RunEnd {
    Halted,       // nothing was left to run, or a jump to -1
    Crashed,      // the robot ran into a wall
    Error,        // a step could not be executed
    StepLimit,    // stopped at the most steps it was given
    Clean,        // stopped once every reachable cell was marked, as asked
    Interrupted,  // stopped from outside (a signal, a cancelled check)
    EndlessLoop,  // back at a state it was in before, so it can never finish
};

// The end's name in every output a script reads: "halted", "crashed", "error", "step limit",
// "clean", "interrupted", "endless loop".
const char* RunEndName(RunEnd end);

}  // namespace robotsim
