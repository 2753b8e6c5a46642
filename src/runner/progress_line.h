#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <thread>

namespace robotsim {

// A line on a terminal's standard error that tells how far a long run has come ("board 12 of
// 1000", and the steps of a long board), from a thread of its own so that it moves while one
// board runs for minutes. It shows only once the run has taken a second, and is cleared when
// it stops.
class ProgressLine {
  public:
    ProgressLine(std::ostream& err, std::int64_t boards, std::int64_t maxSteps, bool showSteps);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    std::atomic<std::int64_t>& BoardsDone() { return boardsDone_; }
    std::atomic<std::int64_t>& StepsDone() { return stepsDone_; }
    // Stops the thread and clears the line; the destructor does it too.
    void Stop();

  private:
    void Show();

    std::ostream& err_;
    const std::int64_t boards_;
    const std::int64_t maxSteps_;
    const bool showSteps_;
    std::atomic<std::int64_t> boardsDone_{0};
    std::atomic<std::int64_t> stepsDone_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool shown_ = false;
    std::thread thread_;
};

}  // namespace robotsim
