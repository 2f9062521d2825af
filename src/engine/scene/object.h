#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/list.h"

namespace engine {

/// The type in which an argument of a call by name travels: any text as `std::string`.
template <class T>
using Argument = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

/// A node of the scene: a name, a pose relative to its parent, components and children.
class Object final : public Entity {
public:
    static constexpr std::string_view untagged = "Untagged";

    /// An object outside the scene, which stays asleep; `World::create` and `instantiate` make live ones.
    explicit Object(std::string object_name) : name(std::move(object_name)) {}

    std::string name;
    std::string tag{untagged};
    int layer = 0;

    /// "/Ground/Hall/Door"
    std::string path() const;

    /// The object's own switch.
    bool is_active() const { return active_; }
    /// Switched on, and so are all its ancestors.
    bool is_active_in_scene() const { return active_in_scene_; }
    void set_active(bool active);

    /// Moves the object to the top of the scene and keeps it when another scene is loaded.
    void keep_across_scenes();
    void destroy_now() override;

    // Hierarchy

    /// None at the top of the scene.
    Ref<Object> parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// The ancestor at the top of the scene, or this object.
    Object& top();
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// True also for `ancestor` itself.
    bool is_within(const Object& ancestor) const;
    /// None moves the object to the top of the scene.
    void set_parent(const Ref<Object>& parent, bool keep_world_pose = true);
    int sibling_index() const;
    /// Follows "Child/Grandchild". A step may be ".", "..", or "**" for any depth. Finds inactive objects too.
    Ref<Object> find(std::string_view relative_path);
    Object& create_child(std::string child_name);

    /// Visits this object and then its descendants, depth first. The visitor must not change the hierarchy.
    template <class Visitor>
    void visit(Visitor&& visitor) {
        visitor(*this);
        for (const auto& each : children_) each->visit(visitor);
    }

    // Components

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a T, or null. T may be an interface.
    template <class T>
    T* find_component() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> get() const {
        return find_component<T>();
    }
    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> get_in_parents() const {
        T* found = find_component<T>();
        return found || !parent_ ? Ref<T>(found) : parent_->get_in_parents<T>();
    }
    /// On this object or the first descendant, active or not.
    template <class T>
    Ref<T> get_in_children() const {
        Ref<T> found = get<T>();
        for (auto each = children_.begin(); !found && each != children_.end(); ++each) {
            found = (*each)->get_in_children<T>();
        }
        return found;
    }
    template <class T>
    List<Ref<T>> all_in_children() {
        List<Ref<T>> all;
        visit([&](Object& each) {
            if (T* found = each.find_component<T>()) all.push_back(found);
        });
        return all;
    }

    /// Adds a component; `configure` sets its fields before it is `created`.
    template <class T, class Configure>
    T& add(Configure&& configure) {
        auto component = std::make_unique<T>();
        configure(*component);
        return static_cast<T&>(attach(std::move(component)));
    }
    template <class T>
    T& add() {
        return static_cast<T&>(attach(std::make_unique<T>()));
    }
    Component& attach(std::unique_ptr<Component> component);

    /// Makes the call on every component that lists it, enabled or not. False when none does or the object is off.
    template <class... Args>
    bool send(std::string_view call, const Args&... args) {
        const std::array<std::any, sizeof...(Args)> packed{Argument<const Args&>(args)...};
        return send_packed(call, packed);
    }
    bool send_packed(std::string_view call, std::span<const std::any> args);

    // Pose relative to the parent

    Vec3 local_position() const { return local_.position; }
    Quat local_rotation() const { return local_.rotation; }
    Vec3 local_angles() const { return to_euler(local_.rotation); }
    Vec3 local_scale() const { return local_.scale; }
    void set_local_position(Vec3 position) { set_local_pose(position, local_.rotation); }
    void set_local_rotation(Quat rotation) { set_local_pose(local_.position, rotation); }
    void set_local_angles(Vec3 angles) { set_local_rotation(from_euler(angles)); }
    void set_local_pose(Vec3 position, Quat rotation);
    void set_local_scale(Vec3 scale);

    // Pose in the world

    Vec3 position() const { return world_pose().position; }
    Quat rotation() const { return world_pose().rotation; }
    Vec3 angles() const { return to_euler(rotation()); }
    /// The product of the scales down to this object; shear is not modelled.
    Vec3 scale() const { return world_pose().scale; }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Mat4 matrix() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_angles(Vec3 angles) { set_rotation(from_euler(angles)); }
    void set_pose(Vec3 position, Quat rotation);
    void move_by(Vec3 offset) { set_position(position() + offset); }
    /// Turns about the object's own axes.
    void turn_by(Vec3 angles) { set_local_rotation(glm::normalize(local_.rotation * from_euler(angles))); }
    void look_at(Vec3 point) { set_rotation(look_rotation(point - position())); }

    Vec3 point_to_world(Vec3 local) const { return position() + rotation() * (scale() * local); }
    Vec3 point_to_local(Vec3 point) const;
    Vec3 direction_to_world(Vec3 local) const { return rotation() * local; }
    Vec3 direction_to_local(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

private:
    friend class Component;
    friend class World;

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    const Pose& world_pose() const {
        if (pose_stale_) compute_world_pose();
        return world_;
    }
    void compute_world_pose() const;
    void invalidate_pose();

    std::unique_ptr<Object> detach();
    void move_under(Object& parent);
    /// Brings `active_in_scene_` up to date below each root, then gives the components their calls.
    static void refresh(std::span<Object* const> roots);
    void refresh();
    void spread_activity(std::vector<Component*>& affected);
    /// Everything is disabled before anything is destroyed, so `disabled` can still use its references.
    static void destroy_together(std::span<Object* const> roots);

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    mutable Pose world_;
    mutable bool pose_stale_ = true;  ///< if set, it is set on all descendants too
    bool active_ = true;
    bool active_in_scene_ = false;
    bool kept_ = false;
    bool dying_ = false;
};

template <class T>
Ref<T> Component::get() const {
    return object_->get<T>();
}

/// Switches each object that is present.
void set_active(const List<Ref<Object>>& objects, bool active);

}  // namespace engine
