#pragma once

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

namespace robotsim {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // a file could not be loaded, or an output not written
inline constexpr int kExitUsage = 2;

// What the runner finds around it.
struct RunnerEnvironment {
    // Whether standard error is a terminal that may show progress.
    bool ProgressToTerminal = false;
    // Set to a signal's number (SIGINT, SIGTERM) when the user asks the run to stop.
    const std::atomic<int>* Interrupt = nullptr;
};

// The whole of robotsim-run: reads the arguments, loads the program files by the same rule as
// the window's text box, runs them on the boards asked for and reports. Returns the exit code:
// 128 plus the signal's number when interrupted.
int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const RunnerEnvironment& environment = {});

}  // namespace robotsim
