/*
 * Shares numbered jobs between a fixed set of threads and the caller of `run`. Under the mutex,
 * `run` publishes the job and raises the round number; the threads wake, draw numbers from one
 * atomic counter until none is left, and report back before `run` returns.
 */
#include "engine/render/gather/worker_threads.h"

#include <sched.h>

namespace engine::render {

int processors_allowed() {
    cpu_set_t allowed;
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
}

WorkerThreads::WorkerThreads(int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { serve(); });
}

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    handed_over_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerThreads::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (threads_.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        working_ = threads_.size();
        ++round_;
    }
    handed_over_.notify_all();
    take_jobs();
    // Every thread finishes the round, even one that found no job left, so that none is still in it at the next.
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return working_ == 0; });
    job_ = nullptr;
}

void WorkerThreads::serve() {
    std::uint64_t served = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing round numbers, not waiting for a bare signal, lets a thread catch a round
            // that was handed over before it began to wait, and serve it once.
            handed_over_.wait(lock, [&] { return stopping_ || round_ != served; });
            if (stopping_) return;
            served = round_;
        }
        take_jobs();
        const std::scoped_lock lock(mutex_);
        if (--working_ == 0) finished_.notify_one();
    }
}

void WorkerThreads::take_jobs() {
    // The atomic increment gives each number to one thread. The counter ends above `count_`, and
    // `run` resets it for the next round.
    for (std::size_t i = next_++; i < count_; i = next_++) (*job_)(i);
}

}  // namespace engine::render
