#include "batch/ordered_pool.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "batch/batch_stop.h"

namespace robotsim {
namespace {

// Tasks of uneven length (every fifth a long one, as work, not a wait on the clock), so that
// they finish out of order; each result names its task in Seed.
BoardResult Task(std::int64_t task) {
    BoardResult result;
    result.Seed = static_cast<std::uint32_t>(task);
    volatile std::int64_t work = 0;
    for (int i = 0; i < (task % 5 == 0 ? 200000 : 100); ++i)
        work = work + i;
    result.Steps = work;
    return result;
}

// Whatever the number of threads, every result reaches the calling thread, in task order, and
// the tasks run on as many threads as asked, the calling one among them.
TEST(OrderedPoolTest, HandsEveryResultOnInOrderOnTheCallingThread) {
    for (const int threads : {1, 2, 3, 8}) {
        const std::thread::id caller = std::this_thread::get_id();
        std::mutex mutex;
        std::set<std::thread::id> runners;
        std::vector<std::uint32_t> handed;
        bool consumedElsewhere = false;
        OrderedPool::Callbacks callbacks;
        callbacks.Run = [&](std::int64_t task) {
            {
                const std::lock_guard lock(mutex);
                runners.insert(std::this_thread::get_id());
            }
            return Task(task);
        };
        callbacks.Consume = [&](std::int64_t task, BoardResult& result) {
            consumedElsewhere = consumedElsewhere || std::this_thread::get_id() != caller;
            EXPECT_EQ(result.Seed, static_cast<std::uint32_t>(task));
            handed.push_back(result.Seed);
            return true;
        };
        EXPECT_EQ(OrderedPool::Run(200, threads, callbacks), 200) << threads;
        ASSERT_EQ(handed.size(), 200u);
        for (std::uint32_t i = 0; i < 200; ++i)
            ASSERT_EQ(handed[i], i) << threads << " threads";
        EXPECT_FALSE(consumedElsewhere) << threads;
        EXPECT_LE(runners.size(), static_cast<std::size_t>(threads));
        EXPECT_TRUE(runners.contains(caller)) << threads;
    }
}

// A failed hand-over and a stop request each end the pool with an unbroken beginning of the
// tasks handed on: nothing after the failed one, everything that was started before the stop.
TEST(OrderedPoolTest, AFailedHandOverOrAStopEndsItAfterAnUnbrokenBeginning) {
    for (const int threads : {1, 2, 4}) {
        std::int64_t consumed = 0;
        OrderedPool::Callbacks failing;
        failing.Run = Task;
        failing.Consume = [&](std::int64_t task, BoardResult&) {
            ++consumed;
            return task < 30;
        };
        EXPECT_EQ(OrderedPool::Run(1000, threads, failing), 31) << threads;
        EXPECT_EQ(consumed, 31) << threads;

        BatchStop stop;
        std::int64_t next = 0;
        OrderedPool::Callbacks stopped;
        stopped.Run = Task;
        stopped.Stop = &stop;
        stopped.Consume = [&](std::int64_t task, BoardResult&) {
            EXPECT_EQ(task, next++);
            if (task == 40)
                stop.Request(StopReason::Interrupted);
            return true;
        };
        const std::int64_t handed = OrderedPool::Run(100000, threads, stopped);
        EXPECT_EQ(handed, next) << threads;
        EXPECT_GE(handed, 41) << threads;
        EXPECT_LE(handed, 41 + 8 * threads) << threads;  // no further ahead than its window
    }
}

}  // namespace
}  // namespace robotsim
