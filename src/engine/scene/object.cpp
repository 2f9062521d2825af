/*
 * Maintains the tree of objects: switching on and off, moving, destruction, lookup by path and
 * calls by name. A parent owns its children through `unique_ptr`, so moving or destroying an
 * object starts by detaching it. Whether an object is active in the scene is cached, and a change
 * goes through `refresh`, which first updates the flags of whole subtrees and only then tells the
 * components.
 */
#include "engine/scene/object.h"

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace engine {

DESCRIBE(Object, CALLS(set_active, set_position, set_angles, set_local_position, set_local_angles, destroy));

std::string Object::path() const {
    return (parent() ? parent_->path() : "") + "/" + name;
}

void Object::set_active(bool active) {
    if (active == active_) return;
    active_ = active;
    refresh();
}

void Object::refresh() {
    refresh(std::array{this});
}

// The flags of all roots are settled before the first component is told, so none sees a
// half-updated tree. The sort is stable: components with orders 0, -5, 0 run as second, first,
// third.
void Object::refresh(std::span<Object* const> roots) {
    std::vector<Component*> affected;
    for (Object* root : roots) root->spread_activity(affected);
    if (affected.empty()) return;
    std::ranges::stable_sort(affected, {}, [](const Component* each) { return each->order_; });
    for (Component* component : affected) component->synchronise();
}

// Stops where the flag does not change, because everything below depends on it: switching on an
// object under an inactive parent yields false again and affects nothing. The flag is stored
// before the descent, since the children read it.
void Object::spread_activity(std::vector<Component*>& affected) {
    const bool active = active_ && !dying_ && parent_ && parent_->active_in_scene_;
    if (active == active_in_scene_) return;
    active_in_scene_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& each : children_) each->spread_activity(affected);
}

void Object::keep_across_scenes() {
    set_parent(nullptr);
    kept_ = true;
}

void Object::destroy_now() {
    if (!dying_) destroy_together(std::array{this});
}

// Marking the roots as dying makes the one `refresh` switch off all of them.
void Object::destroy_together(std::span<Object* const> roots) {
    for (Object* root : roots) root->dying_ = true;
    refresh(roots);

    // Gathered after the refresh, because the components it calls may have changed the tree.
    std::vector<Object*> objects;
    std::vector<Component*> components;
    for (Object* root : roots) {
        root->visit([&](Object& each) {
            each.dying_ = true;
            objects.push_back(&each);
            for (const auto& component : each.components_) components.push_back(component.get());
        });
    }
    // Three passes: every component takes its leave while references to the others still resolve,
    // and only then do they expire.
    for (Component* component : components) component->take_leave();
    for (Component* component : components) component->expire();
    for (Object* each : objects) each->expire();
    for (Object* root : roots) world().bury(root->detach());
}

Object& Object::top() {
    return parent() ? parent_->top() : *this;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= child_count()) detail::throw_out_of_range(index, child_count());
    return *children_[index];
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void Object::set_parent(const Ref<Object>& parent, bool keep_world_pose) {
    Object& target = parent ? *parent : world().root();
    if (&target == parent_ || dying_) return;
    if (target.is_within(*this)) throw ScriptError(fmt::format("{} cannot be its own ancestor", path()));

    // A copy, since `world_pose` returns a reference to the cache that the move makes stale.
    const Pose pose = world_pose();
    move_under(target);
    if (keep_world_pose) {
        set_pose(pose.position, pose.rotation);
        const Vec3 inherited = target.scale();
        // A parent flattened on some axis cannot be divided by, so the local scale then stays as
        // it was. Otherwise a world scale of 2 under a parent of scale 4 becomes a local 0.5.
        if (inherited.x * inherited.y * inherited.z != 0) set_local_scale(pose.scale / inherited);
    }
    // The new parent may differ from the old one in being active.
    refresh();
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise delete the
// object.
std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + sibling_index();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Object::move_under(Object& parent) {
    parent.children_.push_back(detach());
    parent_ = &parent;
    invalidate_pose();
}

int Object::sibling_index() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Consumes one step per call; an empty path is the object itself. When several children share a
// name, the next is tried if the rest of the path fails below the first.
Ref<Object> Object::find(std::string_view relative_path) {
    if (relative_path.empty()) return this;
    const auto [step, rest] = split_path(relative_path);
    if (step == ".") return find(rest);
    if (step == "..") return parent_ ? parent_->find(rest) : nullptr;

    const bool any_depth = step == "**";
    Ref<Object> found = any_depth ? find(rest) : nullptr;
    for (auto each = children_.begin(); !found && each != children_.end(); ++each) {
        if (any_depth || (*each)->name == step) found = (*each)->find(any_depth ? relative_path : rest);
    }
    return found;
}

Object& Object::create_child(std::string child_name) {
    Object& added = *children_.emplace_back(std::make_unique<Object>(std::move(child_name)));
    added.parent_ = this;
    // Copying the flag is enough: a new object is switched on and has no components to tell.
    added.active_in_scene_ = active_in_scene_;
    return added;
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.bind(*this);
    // On an inactive object the component waits for the `refresh` that activates it.
    if (active_in_scene_) added.synchronise();
    return added;
}

bool Object::send_packed(std::string_view call, std::span<const std::any> args) {
    if (!active_in_scene_) return false;
    // Collected first, since a call may attach components and so reallocate `components_`. An
    // earlier receiver may also destroy a later one, hence the `alive` test below.
    std::vector<std::pair<Component*, const CallInfo*>> receivers;
    for (const auto& component : components_) {
        const CallInfo* info = component->type() ? component->type()->find_call(call) : nullptr;
        if (info) receivers.emplace_back(component.get(), info);
    }
    for (const auto& [receiver, info] : receivers) {
        if (receiver->alive()) info->call(*receiver, args);
    }
    return !receivers.empty();
}

void set_active(const List<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& each : objects) {
        if (each) each->set_active(active);
    }
}

}  // namespace engine
