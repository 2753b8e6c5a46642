#include "batch/ordered_pool.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace robotsim {
namespace {

bool Stopped(const OrderedPool::Callbacks& callbacks) {
    return callbacks.Stop && callbacks.Stop->Requested();
}

std::int64_t RunHere(std::int64_t count, const OrderedPool::Callbacks& callbacks) {
    std::int64_t task = 0;
    for (; task < count; ++task) {
        if (Stopped(callbacks))
            break;
        BoardResult result = callbacks.Run(task);
        if (!callbacks.Consume(task, result))
            return task + 1;
    }
    return task;
}

// The tasks of one Run on several threads: each result waits in its place of a window of
// places until all before it are handed on, and no task starts further ahead than the window.
class PoolRun {
  public:
    PoolRun(std::int64_t count, int threads, const OrderedPool::Callbacks& callbacks)
        : count_(count),
          callbacks_(callbacks),
          window_(static_cast<std::size_t>(threads) * 8),
          ready_(window_) {}

    // A worker's loop: the next task whenever there is room for its result.
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++waitingWorkers_;
            roomFree_.wait(lock, [&] { return stop_ || started_ >= count_ || RoomToStart(); });
            --waitingWorkers_;
            if (Stopped(callbacks_))
                stop_ = true;
            if (stop_ || started_ >= count_)
                return;
            if (RunOne(lock) == handed_ && callerWaiting_)
                resultReady_.notify_one();
        }
    }

    // The calling thread's loop: hands on the results in order, running tasks between them;
    // gives how many reached Consume.
    std::int64_t HandOn() {
        std::unique_lock lock(mutex_);
        while (true) {
            auto& slot = ready_[static_cast<std::size_t>(handed_) % window_];
            if (slot) {
                Consume(lock, slot);
                continue;
            }
            if (Stopped(callbacks_) && !stop_) {
                stop_ = true;
                roomFree_.notify_all();
            }
            if (handed_ == started_ && (stop_ || started_ >= count_))
                return given_;
            if (!stop_ && RoomToStart()) {
                RunOne(lock);
                continue;
            }
            // A signal changes no condition the workers notify: look again now and then.
            callerWaiting_ = true;
            resultReady_.wait_for(lock, std::chrono::milliseconds(100));
            callerWaiting_ = false;
        }
    }

  private:
    bool RoomToStart() const {
        return started_ < count_ && started_ < handed_ + static_cast<std::int64_t>(window_);
    }

    // Runs the next task with the lock released, and keeps its result.
    std::int64_t RunOne(std::unique_lock<std::mutex>& lock) {
        const std::int64_t task = started_++;
        lock.unlock();
        BoardResult result = callbacks_.Run(task);
        lock.lock();
        ready_[static_cast<std::size_t>(task) % window_] = std::move(result);
        return task;
    }

    // Takes the next result from its place and gives it to Consume with the lock released,
    // unless an earlier one failed.
    void Consume(std::unique_lock<std::mutex>& lock, std::optional<BoardResult>& slot) {
        BoardResult result = std::move(*slot);
        slot.reset();
        const std::int64_t task = handed_++;
        if (waitingWorkers_ > 0)
            roomFree_.notify_all();
        if (failed_)
            return;
        ++given_;
        lock.unlock();
        const bool goOn = callbacks_.Consume(task, result);
        lock.lock();
        if (!goOn) {
            stop_ = failed_ = true;
            roomFree_.notify_all();
        }
    }

    const std::int64_t count_;
    const OrderedPool::Callbacks& callbacks_;
    const std::size_t window_;
    std::vector<std::optional<BoardResult>> ready_;
    std::mutex mutex_;
    std::condition_variable resultReady_;  // the calling thread waits on it
    std::condition_variable roomFree_;     // the workers wait on it
    std::int64_t started_ = 0;
    int waitingWorkers_ = 0;
    bool callerWaiting_ = false;
    std::int64_t handed_ = 0;  // results taken from their places, in order
    std::int64_t given_ = 0;   // of them, those given to Consume
    bool stop_ = false;        // no further task starts
    bool failed_ = false;      // and results are no longer handed on
};

}  // namespace

int DefaultThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

// The calling thread is one of the threads that run tasks: between its own tasks it hands on
// the results that are ready. A thread that did nothing but hand on results would wake for
// nearly every one of them, and on a machine with as many cores as threads it would take its
// share of them from the tasks.
std::int64_t OrderedPool::Run(std::int64_t count, int threads, const Callbacks& callbacks) {
    if (threads <= 1 || count <= 1)
        return RunHere(count, callbacks);
    PoolRun pool(count, threads, callbacks);
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back([&pool] { pool.Work(); });
    const std::int64_t given = pool.HandOn();
    for (std::thread& worker : workers)
        worker.join();
    return given;
}

}  // namespace robotsim
