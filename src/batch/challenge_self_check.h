#pragma once

#include <string>
#include <vector>

#include "world/challenge.h"

namespace robotsim {

// What a teacher should know of a challenge before setting it, each in plain words: the weak
// programs that pass it (the empty program, one that only turns, one that steps while the way
// is open, a random walk, and the first board's way walked by heart), a median-steps bar that
// a random walk meets, and the boards on which an end cell cannot be reached from the start,
// so that no program can pass them. A clean goal with cells shut off is no fault: it asks for
// the reachable cells. The weak programs are graded as a class on the given threads.
std::vector<std::string> SelfCheckChallenge(const Challenge& challenge, int threads);

}  // namespace robotsim
