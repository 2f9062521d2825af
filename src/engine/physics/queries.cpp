/*
 * Answers the game's questions about colliders by way of the collision world. Each query goes
 * through Physics::current, so changes made earlier in the same frame count, and turns the bodies
 * it finds into collider references.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics.h"

namespace engine {
namespace {

CollisionWorld::Filter matching(LayerMask layers, Triggers triggers) {
    // Captures by value, because the filter is used after this function has returned.
    return [=](const Body& body) {
        return layers.has(body.layer()) && (triggers == Triggers::Hit || !body.role().trigger);
    };
}

}  // namespace

std::optional<RayHit> cast_ray(Vec3 origin, Vec3 direction, float range, LayerMask layers, Triggers triggers) {
    constexpr float beyond_any_level = 10'000;
    // An infinite range times a zero component would give NaN, so it is cut to 10,000. A negative
    // range becomes 0, and cast then finds nothing.
    return cast_line(origin, origin + normalized(direction) * std::clamp(range, 0.0F, beyond_any_level), layers,
                     triggers);
}

std::optional<RayHit> cast_line(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    const auto hit = physics().current().cast(from, to, matching(layers, triggers));
    if (!hit) return std::nullopt;
    return RayHit{hit->body->collider(), hit->point, hit->normal, distance(from, hit->point)};
}

List<Ref<Collider>> overlap_sphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // The probe points to this shape and is not added to the world; both live just for the search.
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(to_bullet(center));
    List<Ref<Collider>> colliders;
    for (const Body* body : physics().current().overlapping(probe, matching(layers, triggers))) {
        colliders.emplace_back(body->collider());
    }
    return colliders;
}

}  // namespace engine
