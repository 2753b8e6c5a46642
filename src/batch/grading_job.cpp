#include "batch/grading_job.h"

namespace robotsim {

void GradingJob::Run(const std::function<void(std::int64_t done)>& onBoard) {
    onBoard_ = onBoard ? &onBoard : nullptr;
    Work(stop_);
    onBoard_ = nullptr;
    finished_.store(true, std::memory_order_release);
}

void GradingJob::BoardsDoneNow(std::int64_t done) {
    done_.store(done, std::memory_order_relaxed);
    if (onBoard_)
        (*onBoard_)(done);
}

void GradingJob::BoardDone() {
    const std::int64_t done = done_.fetch_add(1, std::memory_order_relaxed) + 1;
    if (onBoard_)
        (*onBoard_)(done);
}

}  // namespace robotsim
