/*
 * Turns the sizes of colliders and the scale of their objects into shapes for physics, and reports
 * when a collider must be read again. Setters, enabling and moving all lead to `invalidate`;
 * disabling destroys the body.
 */
#include "engine/physics/collider.h"

#include "engine/model/mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace engine {

// Described from inside each class, because these fields are private: a change at run time must go through a setter.
const bool Collider::described_ = [] {
    DESCRIBE(Collider, FIELD_AS("center", center_), FIELD_AS("trigger", trigger_), CALLS(set_trigger));
    return true;
}();
const bool BoxCollider::described_ = [] {
    DESCRIBE(BoxCollider, BASE(Collider), FIELD_AS("size", size_));
    return true;
}();
const bool SphereCollider::described_ = [] {
    DESCRIBE(SphereCollider, BASE(Collider), FIELD_AS("radius", radius_));
    return true;
}();
const bool CapsuleCollider::described_ = [] {
    DESCRIBE(CapsuleCollider, BASE(Collider), FIELD_AS("radius", radius_), FIELD_AS("height", height_));
    return true;
}();
const bool MeshCollider::described_ = [] {
    DESCRIBE(MeshCollider, BASE(Collider), FIELD_AS("mesh", mesh_));
    return true;
}();

// Defined here, where `Body` is a complete type, as the `unique_ptr` to it requires.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::invalidate() {
    // While `stale_` is set, further changes add no second note. A collider that is not running
    // notes nothing, since enabling it invalidates it anyway.
    if (is_running() && !std::exchange(stale_, true)) physics().note_change(*this);
}

void Collider::disabled() {
    physics().forget(*this);
    body_.reset();
}

Shape BoxCollider::shape() const {
    return {Shape::Box{glm::abs(size_ * object().scale())}};
}

Shape SphereCollider::shape() const {
    const Vec3 scale = glm::abs(object().scale());
    const float radius = radius_ * std::max({scale.x, scale.y, scale.z});
    // A capsule as high as it is wide is a sphere. Under a scale of (1, 3, 2), radius 0.5 becomes
    // 1.5 and the height 3.
    return {Shape::Capsule{radius, 2 * radius}};
}

Shape CapsuleCollider::shape() const {
    const Vec3 scale = glm::abs(object().scale());
    const float radius = radius_ * std::max(scale.x, scale.z);
    // The height never falls below the diameter: radius 0.5 and height 2 at a scale of (3, 1, 1)
    // give radius 1.5 and height 3.
    return {Shape::Capsule{radius, std::max(height_ * scale.y, 2 * radius)}};
}

Asset<Mesh> MeshCollider::mesh() const {
    if (mesh_) return mesh_;
    // By the field's name, so that physics need not know the renderers.
    for (const auto& sibling : object().components()) {
        const FieldInfo* field = sibling->type() ? sibling->type()->find_field("mesh") : nullptr;
        // This collider has a matching `mesh` field too, known to be empty here, so it must skip
        // itself.
        if (!field || *field->type != typeid(Asset<Mesh>) || sibling.get() == this) continue;
        return *static_cast<const Asset<Mesh>*>(field->address(static_cast<Entity*>(sibling.get())));
    }
    return {};
}

Shape MeshCollider::shape() const {
    const Asset<Mesh> source = mesh();
    const auto has_triangles = [](const MeshPart& part) { return part.indices.size() >= 3; };
    if (!source || std::ranges::none_of(source->parts, has_triangles)) {
        throw ScriptError(fmt::format("the mesh collider of {} has no triangles", object().path()));
    }
    return {Shape::Surface{source, object().scale()}};
}

}  // namespace engine
