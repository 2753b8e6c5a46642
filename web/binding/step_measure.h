#pragma once

namespace robotsim {

// Steps a second of the default program on a 30 x 30 board, drawn or not, as the page's run
// makes them, for the benchmark that sets the core as WebAssembly against the native one.
double DefaultProgramStepsPerSecond(int steps, bool drawing);
// The same program on the same board as a check runs it: by the loop for boards that nobody
// watches, which the page's check worker takes.
double DefaultProgramCheckStepsPerSecond(int steps);

}  // namespace robotsim
