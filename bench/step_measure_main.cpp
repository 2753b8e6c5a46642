// The native side of the page's step figure: the same function the WebAssembly module runs,
// with the same steps, so that bench/web.mjs can take turns between the two in one run.
// Prints "drawn", "undrawn" and "check", each with its steps a second, the best of three.
#include <algorithm>
#include <cstdio>

#include "step_measure.h"

int main() {
    const auto best = [](const auto& measure) {
        double most = 0;
        for (int k = 0; k < 3; ++k)
            most = std::max(most, measure());
        return most;
    };
    using robotsim::DefaultProgramStepsPerSecond;
    std::printf("drawn %.0f\n", best([] { return DefaultProgramStepsPerSecond(300000, true); }));
    std::printf("undrawn %.0f\n",
                best([] { return DefaultProgramStepsPerSecond(3000000, false); }));
    std::printf("check %.0f\n",
                best([] { return robotsim::DefaultProgramCheckStepsPerSecond(10000000); }));
    return 0;
}
