#pragma once

#include <cstdint>
#include <exception>

#include "engine/scene/ref.h"

namespace engine {

class Object;
struct TypeInfo;

/// Logs a fault with the path of the object or component in whose call it happened.
void report_fault(const Entity& where, const std::exception& fault);

/// Runs one callback of `where`, so that a fault ends only that callback.
template <class Callback>
void guarded(const Entity& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& fault) {
        report_fault(where, fault);
    }
}

/// The calls that the world makes on every running component that overrides them.
enum class Tick { Fixed, Update, Late, BeforeRender };

/// A piece of an object. The engine's own derive from this; the game's derive from `Behaviour`.
/// A constructor or destructor touches nothing but its own members: the loader makes and drops trial copies.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    /// Another component of the same object.
    template <class T>
    Ref<T> get() const;
    /// Null for a class that has no `DESCRIBE`.
    const TypeInfo* type() const { return type_; }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Between `enabled` and `disabled`.
    bool is_running() const { return running_; }
    /// Grows each time the component stops running.
    std::uint32_t times_disabled() const { return times_disabled_; }

    void destroy_now() final;

private:
    friend class Object;
    friend class World;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void created() {}
    virtual void enabled() {}
    virtual void disabled() {}
    /// Only after `created`.
    virtual void destroyed() {}
    /// Once, before the first `update`.
    virtual void first_frame() {}
    virtual void fixed_update() { ignore(Tick::Fixed); }
    virtual void update() { ignore(Tick::Update); }
    virtual void late_update() { ignore(Tick::Late); }
    virtual void before_render() { ignore(Tick::BeforeRender); }
    /// The world pose has changed since it was last read. Only take note here, and read the pose later.
    virtual void moved() {}

    /// The object was switched off, or the component destroyed.
    virtual void halted() {}
    /// Unless a type asks otherwise, the engine's components wake before any of the game's.
    virtual int default_order() const { return -1000; }

    static constexpr std::uint8_t bit(Tick tick) { return 1U << static_cast<int>(tick); }
    void ignore(Tick tick) { ignored_ticks_ |= bit(tick); }
    void run(Tick tick);
    void bind(Object& object);
    /// Makes whichever of `created`, `enabled` and `disabled` is due.
    void synchronise();
    void take_leave();

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    int order_ = 0;
    std::uint32_t times_disabled_ = 0;
    std::uint8_t ignored_ticks_ = 0;
    std::uint8_t listed_ticks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool leaving_ = false;
};

}  // namespace engine
