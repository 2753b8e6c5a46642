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

    const auto window = static_cast<std::size_t>(threads) * 8;
    std::vector<std::optional<BoardResult>> ready(window);
    std::mutex mutex;
    std::condition_variable resultReady;  // the calling thread waits on it
    std::condition_variable roomFree;     // the workers wait on it
    std::int64_t started = 0;
    int waitingWorkers = 0;
    bool callerWaiting = false;
    std::int64_t handed = 0;  // results taken from their places, in order
    std::int64_t given = 0;   // of them, those given to Consume
    bool stop = false;        // no further task starts
    bool failed = false;      // and results are no longer handed on

    const auto roomToStart = [&] {
        return started < count && started < handed + static_cast<std::int64_t>(window);
    };
    // Runs the next task with the lock released, and keeps its result.
    const auto runOne = [&](std::unique_lock<std::mutex>& lock) {
        const std::int64_t task = started++;
        lock.unlock();
        BoardResult result = callbacks.Run(task);
        lock.lock();
        ready[static_cast<std::size_t>(task) % window] = std::move(result);
        return task;
    };
    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            ++waitingWorkers;
            roomFree.wait(lock, [&] { return stop || started >= count || roomToStart(); });
            --waitingWorkers;
            if (Stopped(callbacks))
                stop = true;
            if (stop || started >= count)
                return;
            if (runOne(lock) == handed && callerWaiting)
                resultReady.notify_one();
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);

    {
        std::unique_lock lock(mutex);
        while (true) {
            auto& slot = ready[static_cast<std::size_t>(handed) % window];
            if (slot) {
                BoardResult result = std::move(*slot);
                slot.reset();
                const std::int64_t task = handed++;
                if (waitingWorkers > 0)
                    roomFree.notify_all();
                if (failed)
                    continue;
                ++given;
                lock.unlock();
                const bool goOn = callbacks.Consume(task, result);
                lock.lock();
                if (!goOn) {
                    stop = failed = true;
                    roomFree.notify_all();
                }
                continue;
            }
            if (Stopped(callbacks) && !stop) {
                stop = true;
                roomFree.notify_all();
            }
            if (handed == started && (stop || started >= count))
                break;
            if (!stop && roomToStart()) {
                runOne(lock);
                continue;
            }
            // A signal changes no condition the workers notify: look again now and then.
            callerWaiting = true;
            resultReady.wait_for(lock, std::chrono::milliseconds(100));
            callerWaiting = false;
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    return given;
}

}  // namespace robotsim
