#pragma once

namespace robotsim {

// Where a run stands.
enum class RunState {
    Idle,     // no run loaded: before the first "Start", after "Reset" or a failed load
    Running,  // the timer is on and each tick runs one step
    Paused,   // stopped between two steps; resuming goes on where it stopped
    Halted,   // the program ran out of instructions or jumped to -1
    Crashed,  // the robot ran into a wall
    Failed,   // a step could not be executed; the counter still names its slot
};

const char* RunStateName(RunState state);

}  // namespace robotsim
