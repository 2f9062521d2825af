#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Queries see every collider where its object is now. A cast passes out of a collider that it starts inside.
namespace engine {

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    Object& object() const { return collider->object(); }
};

/// `direction` may have any length, and `range` may be infinite.
std::optional<RayHit> cast_ray(Vec3 origin, Vec3 direction, float range, LayerMask layers = LayerMask::all(),
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> cast_line(Vec3 from, Vec3 to, LayerMask layers = LayerMask::all(),
                                Triggers triggers = Triggers::Hit);
/// The colliders that touch the sphere, in the order they were enabled.
List<Ref<Collider>> overlap_sphere(Vec3 center, float radius, LayerMask layers = LayerMask::all(),
                                   Triggers triggers = Triggers::Hit);

}  // namespace engine
