// Writes robotsim-run's manual page or its bash completion, for the build to install:
// robotsim-run-docs man VERSION DATE | robotsim-run-docs completion
#include <cstdio>
#include <iostream>
#include <string>

#include "runner/runner_manual.h"

int main(int argc, char* argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "man" && argc == 4) {
        std::cout << robotsim::RunnerManualPage(argv[2], argv[3]);
    } else if (what == "completion" && argc == 2) {
        std::cout << robotsim::RunnerBashCompletion();
    } else {
        std::fputs("usage: robotsim-run-docs man VERSION DATE | completion\n", stderr);
        return 2;
    }
    return std::cout.good() ? 0 : 1;
}
