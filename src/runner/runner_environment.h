#pragma once

#include <atomic>
#include <string_view>

namespace robotsim {

// The exit codes of robotsim-run, all in one place.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // a file could not be loaded, or an output not written
inline constexpr int kExitUsage = 2;
inline constexpr int kExitChallengeFailed = 3;
inline constexpr int kExitFindings = 4;  // --check found something in a program

// What the runner finds around it.
struct RunnerEnvironment {
    // Whether standard error is a terminal that may show progress.
    bool ProgressToTerminal = false;
    // Set to a signal's number (SIGINT, SIGTERM) when the user asks the run to stop.
    const std::atomic<int>* Interrupt = nullptr;
    // The language of the messages a person reads (errors, the text report, grading reasons),
    // from LC_ALL, LC_MESSAGES and LANG; CSV and JSON keys and codes are the same in every one.
    std::string_view Language = "en";
};

}  // namespace robotsim
