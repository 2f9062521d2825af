#include "engine/render/gather/worker_threads.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using engine::render::WorkerThreads;

TEST(WorkerThreads, RunEveryJobOnceAndReturnWhenAllHave) {
    for (const int helpers : {0, 1, 3}) {
        WorkerThreads workers(helpers);
        // Rounds of every size, back to back, so that a thread late for one must not take jobs of the next.
        for (const std::size_t count : {0, 1, 2, 7, 1000, 3, 0, 64}) {
            for (int round = 0; round < 50; ++round) {
                std::vector<std::atomic<int>> runs(count);
                workers.run(count, [&](std::size_t i) { ++runs[i]; });
                for (std::size_t i = 0; i < count; ++i) {
                    ASSERT_EQ(runs[i].load(), 1) << "job " << i << " of " << count << ", " << helpers << " helpers";
                }
            }
        }
    }
}

TEST(WorkerThreads, ShareTheJobsOut) {
    WorkerThreads workers(3);
    // Each job waits for the other to begin, which only threads of their own can do.
    std::atomic<int> begun = 0;
    std::atomic<int> met = 0;
    workers.run(2, [&](std::size_t) {
        ++begun;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (begun < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        if (begun == 2) ++met;
    });
    EXPECT_EQ(met, 2);
}

}  // namespace
