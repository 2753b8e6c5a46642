#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "runner/runner_main.h"
#include "runtime/translation.h"

namespace {

// The signal handler's only way to reach the run: a lock-free atomic, which is safe to set
// from a handler. The runner only reads it.
std::atomic<int> interrupt{0};

extern "C" void OnInterrupt(int signal) {
    interrupt.store(signal);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed pipe is a write error the runner reports, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);

    const std::vector<std::string> args(argv + 1, argv + argc);
    robotsim::RunnerEnvironment environment;
    environment.ProgressToTerminal = isatty(STDERR_FILENO) == 1;
    environment.Interrupt = &interrupt;
    environment.Language = robotsim::LanguageOfEnvironment(
        std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return robotsim::RunnerMain(args, std::cout, std::cerr, environment);
}
