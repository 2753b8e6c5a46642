#pragma once

#include <cstddef>
#include <functional>

namespace robotsim {

// Calls task(i) for every i below count, on up to `threads` threads (this one among them), each
// i once; returns when all are done, and throws the first exception a task threw.
void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& task);

}  // namespace robotsim
