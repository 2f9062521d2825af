/*
 * Carries a component through its life. set_enabled and take_leave change a flag and call
 * synchronise, which compares the flags with the callbacks already made and makes those still due.
 * A flag changes before its callback runs, so a callback that throws or re-enters synchronise is
 * not made twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace engine {

DESCRIBE(Component, CALLS(set_enabled));

void report_fault(const Entity& where, const std::exception& fault) {
    const auto* component = dynamic_cast<const Component*>(&where);
    const Object& object = component ? component->object() : static_cast<const Object&>(where);
    log::error("{} ({}): {}", object.path(), name_of(typeid(where)), fault.what());
}

// Must run after construction, because typeid and default_order would see only the base class in a
// constructor.
void Component::bind(Object& object) {
    object_ = &object;
    type_ = find_type(typeid(*this));
    order_ = type_ && type_->order ? *type_->order : default_order();
}

void Component::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!created_) return;
    synchronise();
}

void Component::synchronise() {
    const auto awake = [this] { return object_->active_in_scene_ && !leaving_; };
    if (awake() && !created_) {
        created_ = true;
        guarded(*this, [this] { created(); });
    }
    // Asks awake again, since created may have switched the object off or destroyed the component.
    if (const bool should_run = awake() && enabled_; should_run && !running_) {
        running_ = true;
        world().enlist(*this);
        guarded(*this, [this] { enabled(); });
    } else if (!should_run && running_) {
        running_ = false;
        // Counted before disabled runs, so listeners added with Event::listen are already out of
        // date by then.
        ++times_disabled_;
        guarded(*this, [this] { disabled(); });
    }
    if (!awake()) halted();
}

void Component::run(Tick tick) {
    guarded(*this, [&] {
        switch (tick) {
            case Tick::Fixed: return fixed_update();
            case Tick::Update: return update();
            case Tick::Late: return late_update();
            case Tick::BeforeRender: return before_render();
        }
    });
}

void Component::take_leave() {
    if (leaving_) return;
    // Set first, so that synchronise finds the component asleep and makes disabled before
    // destroyed.
    leaving_ = true;
    synchronise();
    if (created_) guarded(*this, [this] { destroyed(); });
}

void Component::destroy_now() {
    if (leaving_) return;
    take_leave();
    expire();
    halted();  // its object may still be on, so its last calls could start routines
    auto& siblings = object_->components_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    world().bury(std::move(*place));
    siblings.erase(place);
}

}  // namespace engine
