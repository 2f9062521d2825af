/*
 * Runs each started routine, with the routines it awaits, as a chain of coroutines under one
 * `Task`. Awaiting passes the task down and jumps into the callee; finishing jumps back to the
 * caller. A wait at any depth stores the innermost handle in the task, and the `Scheduler` later
 * resumes there directly.
 */
#include "engine/scene/task.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Lets twelve frames of 1/60 s count as 0.2 s in spite of rounding.
constexpr double time_tolerance = 1e-5;

}  // namespace

void Routine::WaitAwaiter::await_suspend(Handle waiting) const {
    waiting.promise().task->suspend(waiting, wait);
}

Routine::Handle Routine::CallAwaiter::await_suspend(Handle caller) const {
    callee.promise().task = caller.promise().task;
    callee.promise().caller = caller;
    return callee;
}

// A fault climbs one caller at a time, and each may catch it. Uncaught, it ends up in the
// outermost promise, where `Task::resume` looks.
void Routine::CallAwaiter::await_resume() const {
    if (callee.promise().fault) std::rethrow_exception(callee.promise().fault);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Handle finished) const noexcept {
    if (finished.promise().caller) return finished.promise().caller;
    return std::noop_coroutine();
}

Task::Task(Behaviour& owner, std::string name, Routine routine)
    : owner_(owner), name_(std::move(name)), routine_(std::move(routine)), innermost_(routine_.handle_) {
    // The promise keeps this address, so a task must stay where it was constructed.
    innermost_.promise().task = this;
}

void Task::resume() {
    running_ = true;
    innermost_.resume();
    running_ = false;
    if (const auto fault = routine_.handle_.promise().fault) guarded(owner_, [&] { std::rethrow_exception(fault); });
    if (over_ || routine_.handle_.done()) stop();
}

void Task::stop() {
    over_ = true;
    // A running coroutine must not destroy its own frame, so `resume` calls `stop` again once it
    // has suspended.
    if (!running_) routine_ = {};
}

void Task::suspend(Routine::Handle innermost, Wait wait) {
    const Clock& clock = world().clock();
    innermost_ = innermost;
    waits_for_ = wait.kind;
    due_ = (wait.kind == Wait::Kind::RealSeconds ? clock.real_time : clock.time) + wait.duration - time_tolerance;
    suspended_in_ = clock.frame;
}

template <class IsDue>
void Scheduler::resume_if(IsDue is_due) {
    // Tasks started meanwhile are appended, and wait for the next pass.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.over_ && is_due(task)) task.resume();
    }
}

void Scheduler::resume_timed(const Clock& clock) {
    resume_if([&](const Task& task) {
        // `next_frame` has a duration of 0 and is due at once; this check holds it until the
        // clock's frame number changes.
        if (task.suspended_in_ == clock.frame) return false;
        return (task.waits_for_ == Wait::Kind::Seconds && clock.time >= task.due_) ||
               (task.waits_for_ == Wait::Kind::RealSeconds && clock.real_time >= task.due_);
    });
    // Erased after the pass, since the loop goes by index.
    std::erase_if(tasks_, [](const auto& task) { return task->over_; });
}

void Scheduler::resume_all(Wait::Kind kind) {
    resume_if([&](const Task& task) { return task.waits_for_ == kind; });
}

}  // namespace engine
