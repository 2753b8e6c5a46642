#pragma once

namespace robotsim {

// Steps a second of the default program on a 30 x 30 board, drawn or not, for the benchmark
// that sets the core as WebAssembly against the native one.
double DefaultProgramStepsPerSecond(int steps, bool drawing);

}  // namespace robotsim
