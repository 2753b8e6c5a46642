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
    std::int64_t handed = 0;
    bool stop = false;    // no further task starts
    bool failed = false;  // and results are no longer handed on

    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (true) {
            ++waitingWorkers;
            roomFree.wait(lock, [&] {
                return stop || started >= count ||
                       started < handed + static_cast<std::int64_t>(window);
            });
            --waitingWorkers;
            if (Stopped(callbacks))
                stop = true;
            if (stop || started >= count)
                return;
            const std::int64_t task = started++;
            lock.unlock();
            BoardResult result = callbacks.Run(task);
            lock.lock();
            ready[static_cast<std::size_t>(task) % window] = std::move(result);
            if (task == handed)
                resultReady.notify_one();
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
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
            // A signal changes no condition the workers notify: look again now and then.
            resultReady.wait_for(lock, std::chrono::milliseconds(100));
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    return handed;
}

}  // namespace robotsim
