#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "batch/board_run.h"

namespace robotsim {

// Runs tasks 0, 1, 2, ... on a number of threads, the calling thread among them, and hands
// their results to the calling thread in task order, once it and every task before it are done
// and the calling thread is between tasks, so that the output is the same however many
// threads there are. At most a few results per thread wait to be handed
// on; tasks are started no further ahead than that, so memory does not grow with the count.
// The threads a batch takes unless told otherwise: one a core of the machine, at least one.
int DefaultThreadCount();

class OrderedPool {
  public:
    struct Callbacks {
        // Runs one task; called on any of the pool's threads, the calling one included.
        std::function<BoardResult(std::int64_t task)> Run;
        // Takes one result, on the calling thread; false stops the pool (a failed write).
        std::function<bool(std::int64_t task, BoardResult& result)> Consume;
        // Once requested, no further task starts. Read, never written, by the pool.
        const BatchStop* Stop = nullptr;
    };

    // Runs up to count tasks with the given number of threads (1 runs them on the calling
    // thread). Every task that was started is handed on, so the results form an unbroken
    // beginning of the tasks. Returns how many were handed on.
    static std::int64_t Run(std::int64_t count, int threads, const Callbacks& callbacks);
};

}  // namespace robotsim
