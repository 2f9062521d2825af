#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/clock.h"

namespace engine {

class Task;

/// What a routine waits for: `co_await seconds(0.2F)`.
struct Wait {
    enum class Kind { Seconds, RealSeconds, FixedStep, EndOfFrame };

    Kind kind = Kind::Seconds;
    float duration = 0;
};

inline Wait next_frame() {
    return {};
}
/// Scaled time; lasts at least until the next frame.
inline Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
inline Wait real_seconds(float duration) {
    return {Wait::Kind::RealSeconds, duration};
}
/// Until just after the next physics step.
inline Wait fixed_step() {
    return {Wait::Kind::FixedStep};
}
/// Until this frame has been drawn.
inline Wait end_of_frame() {
    return {Wait::Kind::EndOfFrame};
}

/// A timed sequence. It does nothing until a `Behaviour` starts it or another routine awaits it; an awaited routine
/// runs as a part of its caller and is stopped with it. Parameters go by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter : std::suspend_always {
        Wait wait;
        void await_suspend(Handle waiting) const;
    };

    struct CallAwaiter : std::suspend_always {
        Handle callee;
        Handle await_suspend(Handle caller) const;
        void await_resume() const;
    };

    struct ReturnAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    struct promise_type {
        Task* task = nullptr;
        Handle caller;
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        WaitAwaiter await_transform(Wait wait) const { return {{}, wait}; }
        CallAwaiter await_transform(const Routine& callee) const { return {{}, callee.handle_}; }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Task;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Tests once a frame; does not wait at all if the condition already holds.
template <class Condition>
Routine until(Condition holds) {
    while (!holds()) co_await next_frame();
}

template <class Action>
Routine after(float delay, Action action) {
    co_await seconds(delay);
    action();
}

/// Calls `step` once a frame with the progress from 0, and last with exactly 1. A duration of 0 or less ends at once.
template <class Step>
Routine tween(float duration, Step step) {
    for (float elapsed = 0; elapsed < duration;) {
        step(elapsed / duration);
        elapsed += delta_time();
        co_await next_frame();
    }
    step(1.0F);
}

}  // namespace engine
