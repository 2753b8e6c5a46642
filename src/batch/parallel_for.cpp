#include "batch/parallel_for.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace robotsim {

void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next{0};
    std::mutex failedMutex;
    std::exception_ptr failed;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failedMutex);
                failed = failed ? failed : std::current_exception();
            }
        }
    };
    // Plain threads, joined here: the page's library has no std::jthread, and work() keeps
    // every exception to itself.
    std::vector<std::thread> workers;
    for (int t = 1; t < threads && static_cast<std::size_t>(t) < count; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    if (failed)
        std::rethrow_exception(failed);
}

}  // namespace robotsim
