/*
 * Runs one client's frames: it advances the clock, then passes control through system work and
 * component ticks in a fixed order. Systems join through `on`, components through `enlist`, and
 * timed calls and destructions wait in lists that `keep` goes through once a frame. Destroyed
 * entities stay in the graveyard until drawing is over. The code being run can add and destroy
 * objects, so lists are walked by index and references are tested before use.
 */
#include "engine/scene/world.h"

#include <atomic>

#include "engine/scene/registry.h"
#include "engine/scene/task.h"

namespace engine {
namespace {

thread_local World* thread_world = nullptr;

// Depth first: a match is returned before its children are tried, and an inactive object hides
// everything below it.
template <class Test>
Object* first_active(const Object& parent, Test matches) {
    for (const auto& child : parent.children()) {
        if (!child->is_active_in_scene()) continue;
        if (Object* found = matches(*child) ? child.get() : first_active(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

World& world() {
    if (!thread_world) throw std::logic_error("this thread has no world");
    return *thread_world;
}

float delta_time() {
    return world().clock().delta;
}

float now() {
    return static_cast<float>(world().clock().time);
}

void set_time_scale(float scale) {
    world().clock().scale = std::max(scale, 0.0F);
}

World::World(WorldSettings settings)
    : settings_(std::move(settings)),
      random_(settings_.seed),
      root_(std::make_unique<Object>("")),
      scheduler_(std::make_unique<Scheduler>()) {
    if (thread_world) throw std::logic_error("this thread has a world already");
    thread_world = this;
    root_->active_in_scene_ = true;
}

World::~World() {
    // Repeats until the root is empty, so objects made while others are destroyed go as well.
    while (!root_->children_.empty()) {
        for (const auto& top : root_->children_) top->kept_ = false;
        clear_scene();
    }
    scheduler_.reset();
    graveyard_.clear();
    // Newest first: a system that asks for another in its constructor is added after it, and so
    // goes before it. Each leaves the list before its destructor runs.
    while (!systems_.empty()) {
        const std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
    }
    thread_world = nullptr;
}

void World::step(float elapsed) {
    advance_clock(elapsed);
    run(Phase::Scenes);
    run_first_frames();
    run(Phase::Input);
    run(Phase::UiEvents);
    run(Phase::Network);
    run_fixed_steps();
    run(Tick::Update);
    keep(delayed_calls_);
    scheduler_->resume_timed(clock_);
    run(Phase::Agents);
    run(Phase::Animators);
    run(Tick::Late);
    run(Phase::InverseKinematics);
    run(Phase::UiLayout);
    run(Tick::BeforeRender);
    run(Phase::Audio);
    run(Phase::Draw);
    scheduler_->resume_all(Wait::Kind::EndOfFrame);
    keep(destructions_);
    graveyard_.clear();
    run(Phase::FrameEnd);
}

// A long frame counts in full in `real_time`, but the delta is capped before scaling. Below the
// cap, 0.04 seconds at scale 0.5 moves `time` on by 0.02.
void World::advance_clock(float elapsed) {
    ++clock_.frame;
    clock_.real_time += elapsed;
    clock_.real_delta = std::min(elapsed, Clock::longest_frame);
    clock_.delta = clock_.real_delta * clock_.scale;
    clock_.time += clock_.delta;
}

void World::run(Phase phase) {
    const auto& list = work_[static_cast<int>(phase)];
    // By index: the work may bring a new system to life, which adds its own.
    for (std::size_t i = 0; i < list.size(); ++i) (*list[i])();
}

void World::run(Tick tick) {
    run_first_frames();
    auto& list = ticking_[static_cast<int>(tick)];
    const std::uint8_t bit = Component::bit(tick);
    // The count is fixed first, so components enlisted during this pass wait for the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].get();
        if (component && component->running_ && component->started_) component->run(tick);
    }
    std::erase_if(list, [bit](const Ref<Component>& entry) {
        Component* component = entry.get();
        if (!component) return true;
        if (component->running_ && !(component->ignored_ticks_ & bit)) return false;
        // Clearing the bit lets `enlist` add the component again; a stale bit would keep it out of
        // this tick for good.
        component->listed_ticks_ &= ~bit;
        return true;
    });
}

void World::run_first_frames() {
    while (!unstarted_.empty()) {
        for (const Ref<Component>& entry : std::exchange(unstarted_, {})) {
            Component* component = entry.get();
            if (!component || !component->running_ || component->started_) continue;
            component->started_ = true;
            guarded(*component, [&] { component->first_frame(); });
        }
    }
}

void World::run_fixed_steps() {
    // `delta_time()` gives the fixed step while the steps run. The remainder carries over: were
    // the step 0.02, a frame of 0.05 would run two and leave 0.01.
    const float frame_delta = std::exchange(clock_.delta, Clock::fixed_step);
    for (unsimulated_time_ += frame_delta; unsimulated_time_ >= Clock::fixed_step;) {
        unsimulated_time_ -= Clock::fixed_step;
        run(Tick::Fixed);
        run(Phase::Physics);
        scheduler_->resume_all(Wait::Kind::FixedStep);
    }
    clock_.delta = frame_delta;
}

void World::keep(std::vector<Appointment>& appointments) {
    for (std::size_t i = 0, count = appointments.size(); i < count; ++i) {
        if (appointments[i].due > clock_.time) continue;
        // Emptying the target first marks the entry as done before the call, which may add
        // appointments and move the list. New ones wait for the next pass.
        Entity* target = std::exchange(appointments[i].target, nullptr).get();
        if (!target) continue;
        const CallInfo* call = appointments[i].call;
        call ? call->call(*target, {}) : target->destroy_now();
    }
    std::erase_if(appointments, [](const Appointment& each) { return !each.target; });
}

void World::enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    for (std::size_t tick = 0; tick < ticking_.size(); ++tick) {
        const std::uint8_t bit = Component::bit(static_cast<Tick>(tick));
        if ((component.ignored_ticks_ | component.listed_ticks_) & bit) continue;
        component.listed_ticks_ |= bit;
        ticking_[tick].emplace_back(component);
    }
}

// `due` is in scaled time, so it does not come closer at scale 0. The address of `call` is kept,
// so `call` must outlive the wait.
void World::schedule_call(Entity& target, const CallInfo& call, float delay) {
    delayed_calls_.push_back({target, &call, clock_.time + delay});
}

void World::schedule_destruction(Entity& target, float delay) {
    destructions_.push_back({target, nullptr, clock_.time + delay});
}

Ref<Object> World::find(std::string_view path) const {
    return root_->find(path.substr(path.starts_with('/') ? 1 : 0));
}

Ref<Object> World::find_named(std::string_view name) const {
    return first_active(*root_, [&](const Object& each) { return each.name == name; });
}

Ref<Object> World::find_tagged(std::string_view tag) const {
    return first_active(*root_, [&](const Object& each) { return each.tag == tag; });
}

void World::adopt_children(Object& staging, Object& parent) {
    std::vector<Object*> adopted;
    for (const auto& child : staging.children_) adopted.push_back(child.get());
    for (Object* child : adopted) child->move_under(parent);
    Object::refresh(adopted);
}

void World::clear_scene() {
    std::vector<Object*> doomed;
    for (const auto& top : root_->children_) {
        if (!top->kept_ && !top->dying_) doomed.push_back(top.get());
    }
    Object::destroy_together(doomed);
}

void World::on(Phase phase, std::function<void()> work) {
    // Held by pointer, so a function that adds work to its own phase stays put when the list grows
    // under it.
    work_[static_cast<int>(phase)].push_back(std::make_shared<std::function<void()>>(std::move(work)));
}

std::size_t World::new_system_slot() {
    static std::atomic<std::size_t> slots = 0;
    return slots++;
}

void World::add_system(std::size_t slot, std::unique_ptr<System> system) {
    // Slots can be filled out of order: slot 4 in a list of 2 grows it to 5 and leaves 2 and 3
    // null, which `system()` takes as not made yet.
    system_slots_.resize(std::max(system_slots_.size(), slot + 1));
    system_slots_[slot] = systems_.emplace_back(std::move(system)).get();
}

}  // namespace engine
