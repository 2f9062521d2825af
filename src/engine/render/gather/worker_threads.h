#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::render {

/// The processors that this process may run on; one if that cannot be told.
int processors_allowed();

/// A few threads that share out a list of jobs with the thread that hands them over, which waits for all of them.
/// The jobs must be independent of each other and of anything else that runs meanwhile.
class WorkerThreads {
public:
    explicit WorkerThreads(int count);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    /// Calls `job` once for each number below `count`, and returns when every call has.
    void run(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void serve();
    void take_jobs();

    std::mutex mutex_;
    std::condition_variable handed_over_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::uint64_t round_ = 0;
    std::size_t working_ = 0;  ///< threads that have not finished this round
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine::render
