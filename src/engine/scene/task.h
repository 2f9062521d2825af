#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Behaviour;

/// A started routine, with the routines that it awaits.
class Task {
public:
    Task(Behaviour& owner, std::string name, Routine routine);

    const std::string& name() const { return name_; }
    bool is_over() const { return over_; }

    /// Runs up to the next wait.
    void resume();
    /// A task that is running just now goes on to its next wait and is freed there.
    void stop();

private:
    friend class Routine;
    friend class Scheduler;

    void suspend(Routine::Handle innermost, Wait wait);

    Behaviour& owner_;
    std::string name_;
    Routine routine_;
    Routine::Handle innermost_;
    Wait::Kind waits_for_ = Wait::Kind::Seconds;
    double due_ = 0;
    std::uint64_t suspended_in_ = 0;
    bool running_ = false;
    bool over_ = false;
};

/// Resumes a world's tasks, in the order they were started.
class Scheduler {
public:
    void add(std::shared_ptr<Task> task) { tasks_.push_back(std::move(task)); }
    void resume_timed(const Clock& clock);
    /// For the waits that end at a moment of the frame.
    void resume_all(Wait::Kind kind);

private:
    template <class IsDue>
    void resume_if(IsDue is_due);

    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
