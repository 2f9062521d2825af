#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace engine {

class Assets;
class Scheduler;
struct CallInfo;

/// The moments of a frame at which systems work, in order.
enum class Phase {
    Scenes,
    Input,
    UiEvents,
    Network,
    Physics,  ///< once for each fixed step, after `fixed_update`
    Agents,   ///< after `update` and the routines
    Animators,
    InverseKinematics,  ///< after `late_update`
    UiLayout,
    Audio,  ///< after `before_render`
    Draw,
    FrameEnd,  ///< after destruction
};

/// A service that each world has one of, such as physics. It is made on first use by `world().system<T>()` and
/// outlives every object. Its constructor asks for its moments of the frame with `World::on`.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;
};

struct WorldSettings {
    std::shared_ptr<Assets> assets;
    std::filesystem::path data_directory;  ///< where saves and preferences go
    std::uint64_t seed = 0;
};

/// One client: its objects, clock and systems. A thread has at most one, which `world()` returns.
class World {
public:
    explicit World(WorldSettings settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame that took `elapsed` real seconds.
    void step(float elapsed);

    Assets& assets() const { return *settings_.assets; }
    const std::filesystem::path& data_directory() const { return settings_.data_directory; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }

    /// Asks whoever steps this world to end the program.
    void quit() { quitting_ = true; }
    bool is_quitting() const { return quitting_; }

    /// The hidden parent of the objects at the top of the scene.
    Object& root() const { return *root_; }
    Object& create(std::string name) { return root_->create_child(std::move(name)); }
    /// By path from the top: "/Ground/Hall".
    Ref<Object> find(std::string_view path) const;
    /// The first active object of that name or tag, at any depth. These search the whole scene.
    Ref<Object> find_named(std::string_view name) const;
    Ref<Object> find_tagged(std::string_view tag) const;

    /// Moves the children of a sleeping `staging` object under `parent`, and wakes them together.
    void adopt_children(Object& staging, Object& parent);
    /// Destroys, at once, all but the objects kept across scenes.
    void clear_scene();

    template <class T>
    T& system() {
        static const std::size_t slot = new_system_slot();
        if (slot >= system_slots_.size() || !system_slots_[slot]) add_system(slot, std::make_unique<T>());
        return static_cast<T&>(*system_slots_[slot]);
    }
    void on(Phase phase, std::function<void()> work);

private:
    friend class Behaviour;
    friend class Component;
    friend class Entity;
    friend class Object;

    /// A delayed call or, without a call, a destruction.
    struct Appointment {
        Ref<Entity> target;
        const CallInfo* call;
        double due;
    };

    static std::size_t new_system_slot();
    void add_system(std::size_t slot, std::unique_ptr<System> system);

    Scheduler& scheduler() const { return *scheduler_; }
    void enlist(Component& component);
    void schedule_call(Entity& target, const CallInfo& call, float delay);
    void schedule_destruction(Entity& target, float delay);
    void bury(std::unique_ptr<Entity> destroyed) { graveyard_.push_back(std::move(destroyed)); }

    void advance_clock(float elapsed);
    void run(Phase phase);
    void run(Tick tick);
    void run_first_frames();
    void run_fixed_steps();
    void keep(std::vector<Appointment>& appointments);

    WorldSettings settings_;
    Random random_;
    Clock clock_;
    double unsimulated_time_ = 0;
    bool quitting_ = false;

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> system_slots_;
    std::array<std::vector<std::shared_ptr<std::function<void()>>>, static_cast<int>(Phase::FrameEnd) + 1> work_;

    std::unique_ptr<Object> root_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, static_cast<int>(Tick::BeforeRender) + 1> ticking_;
    std::vector<Appointment> delayed_calls_;
    std::vector<Appointment> destructions_;
    std::vector<std::unique_ptr<Entity>> graveyard_;
};

/// This thread's world.
World& world();

/// In [low, high), from the world's generator.
inline int random_int(int low, int high) {
    return world().random().integer(low, high);
}
inline float random_float(float low, float high) {
    return world().random().real(low, high);
}
/// A default value when the list is empty.
template <class T>
T random_of(const List<T>& choices) {
    return choices.empty() ? T{} : choices[random_int(0, choices.count())];
}

}  // namespace engine
