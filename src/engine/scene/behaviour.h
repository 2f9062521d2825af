#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;

/// The base of the game's components: a component with routines, delayed calls and contacts.
class Behaviour : public Component {
public:
    /// Runs the routine up to its first wait. It ends when the object is switched off or this component is destroyed,
    /// but not when the component is only disabled. On an object that is off, nothing starts.
    void start(Routine routine) { start({}, std::move(routine)); }
    /// Leaves running any other routine of that name.
    void start(std::string_view name, Routine routine);
    void restart(std::string_view name, Routine routine);
    /// Stops every routine of that name.
    void stop(std::string_view name);
    void stop_all_routines();
    bool has_routine(std::string_view name) const;

    /// Makes one of this component's listed calls after `delay` seconds, even if the object is off by then.
    void call_after(float delay, std::string_view call);

    // Contacts reach disabled components of active objects too.
    virtual void trigger_enter(Collider& /*other*/) {}
    virtual void trigger_stay(Collider& /*other*/) {}
    virtual void trigger_exit(Collider& /*other*/) {}
    virtual void collision_enter(const Collision& /*collision*/) {}

private:
    void halted() final { stop_all_routines(); }
    int default_order() const final { return 0; }

    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
