/*
 * Keeps the routines that a component has started and stops them by name. A task is held both here
 * and by the world's scheduler. Finished ones stay in the list until the next start, so
 * has_routine checks for them.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/registry.h"
#include "engine/scene/task.h"
#include "engine/scene/world.h"

namespace engine {

void Behaviour::start(std::string_view name, Routine routine) {
    if (!alive() || !object().is_active_in_scene()) {
        log::debug("{}: no routine starts on an object that is off", object().path());
        return;
    }
    std::erase_if(tasks_, [](const auto& task) { return task->is_over(); });
    const auto task = std::make_shared<Task>(*this, std::string(name), std::move(routine));
    tasks_.push_back(task);
    world().scheduler().add(task);
    // Runs only once the task is listed, so a stop made from within the routine already finds it.
    task->resume();
}

void Behaviour::restart(std::string_view name, Routine routine) {
    stop(name);
    start(name, std::move(routine));
}

void Behaviour::stop(std::string_view name) {
    // Walks a copy, so tasks_ may change while a task stops.
    for (const auto& task : std::vector(tasks_)) {
        if (task->name() == name) task->stop();
    }
}

void Behaviour::stop_all_routines() {
    for (const auto& task : std::exchange(tasks_, {})) task->stop();
}

bool Behaviour::has_routine(std::string_view name) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return !task->is_over() && task->name() == name; });
}

void Behaviour::call_after(float delay, std::string_view call) {
    const CallInfo* info = type() ? type()->find_call(call) : nullptr;
    // An unknown name fails here at once, not when the delay is over.
    if (!info) throw ScriptError(fmt::format("{} lists no call \"{}\"", name_of(typeid(*this)), call));
    world().schedule_call(*this, *info, delay);
}

}  // namespace engine
