/*
 * Redraws one terminal line from a background thread until Stop ends it. The counters are atomic
 * and can be read without the mutex, which guards stopping_.
 */
#include "runner/progress_line.h"

#include <chrono>

namespace robotsim {

ProgressLine::ProgressLine(std::ostream& err, std::int64_t boards, std::int64_t maxSteps,
                           bool showSteps)
    : err_(err), boards_(boards), maxSteps_(maxSteps), showSteps_(showSteps) {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        // A stop within the first second ends the thread before it draws, so there is nothing to
        // erase.
        if (wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; }))
            return;
        while (!stopping_) {
            Show();
            wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stopping_; });
        }
    });
}

ProgressLine::~ProgressLine() {
    Stop();
}

void ProgressLine::Show() {
    // Names the board under way: 11 done shows 12, and the minimum keeps a finished run at 1000 of
    // 1000.
    err_ << "\rboard " << std::min(boardsDone_.load() + 1, boards_) << " of " << boards_;
    if (showSteps_)
        err_ << ", step " << stepsDone_.load() << " of " << maxSteps_;
    err_ << "\033[K" << std::flush;
    shown_ = true;
}

void ProgressLine::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
    }
    wake_.notify_all();
    // After the join, shown_ and the stream are no longer used by the thread.
    thread_.join();
    if (shown_)
        err_ << "\r\033[K" << std::flush;
}

}  // namespace robotsim
