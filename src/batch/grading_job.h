#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "batch/batch_stop.h"

namespace robotsim {

// A grading away from the thread that asks, the one interface of every front end's grading (a
// check of one program, a class on a challenge, a course's hand-ins): Run does the whole of it
// on the pool, and the other thread reads how far it has come, cancels it, and once it is
// finished reads what it found, from the job's own accessors.
class GradingJob {
  public:
    GradingJob(const GradingJob&) = delete;
    GradingJob& operator=(const GradingJob&) = delete;
    virtual ~GradingJob() = default;

    // onBoard, when given, hears of each board done with the count so far, on the thread that
    // grades it.
    void Run(const std::function<void(std::int64_t done)>& onBoard = nullptr);
    void Cancel() { stop_.Request(StopReason::Interrupted); }

    // The boards to grade, as far as they are known before the grading.
    std::int64_t Boards() const { return boards_; }
    std::int64_t BoardsDone() const { return done_.load(std::memory_order_relaxed); }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Why it stopped before its end, if it did, and the signal that stopped it.
    const BatchStop& Stop() const { return stop_; }

  protected:
    // interrupt: the signal handler's flag, for the runner, which a signal stops.
    explicit GradingJob(std::int64_t boards = 0, const std::atomic<int>* interrupt = nullptr)
        : boards_(boards), stop_(interrupt) {}
    void SetBoards(std::int64_t boards) { boards_ = boards; }

    // The grading itself, with the stop to heed; it calls BoardDone as each board is done.
    virtual void Work(BatchStop& stop) = 0;
    // The boards done so far: a grading that skips some (a file that cannot be loaded) counts
    // them at once.
    void BoardsDoneNow(std::int64_t done);
    void BoardDone();

  private:
    std::int64_t boards_;
    BatchStop stop_;
    std::atomic<std::int64_t> done_{0};
    std::atomic<bool> finished_{false};
    const std::function<void(std::int64_t)>* onBoard_ = nullptr;
};

}  // namespace robotsim
