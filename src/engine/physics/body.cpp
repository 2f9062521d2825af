/*
 * Keeps one Bullet rigid body in step with one collider. `update` compares the wanted shape, role
 * and pose with what the body holds: a new shape or role takes it out of the collision world,
 * changes it and adds it again; otherwise the world is only told of the pose. Before the first
 * `update` there is no Bullet shape.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision_world.h"

namespace engine {
namespace {

/// An object scaled to nothing still needs a shape that Bullet can work with.
constexpr float min_half_size = 1e-3F;

/// Sizes taken from a turning object's world scale flutter in their last digits.
bool is_alike(const Shape& a, const Shape& b) {
    // The comparison is with the shape last built, not the last one asked for, so slow growth adds
    // up until it causes a rebuild.
    constexpr float unnoticeable = 1e-4F;
    if (a.form.index() != b.form.index()) return false;
    if (const auto* box = std::get_if<Shape::Box>(&a.form)) {
        return glm::distance(box->size, std::get<Shape::Box>(b.form).size) < unnoticeable;
    }
    if (const auto* capsule = std::get_if<Shape::Capsule>(&a.form)) {
        const auto& other = std::get<Shape::Capsule>(b.form);
        return std::hypot(capsule->radius - other.radius, capsule->height - other.height) < unnoticeable;
    }
    const auto &surface = std::get<Shape::Surface>(a.form), &other = std::get<Shape::Surface>(b.form);
    return surface.mesh == other.mesh && glm::distance(surface.scale, other.scale) < unnoticeable;
}

std::unique_ptr<btCollisionShape> make_box(const Shape::Box& box) {
    constexpr btScalar edge_rounding = min_half_size / 2;
    auto shape = std::make_unique<btBoxShape>(to_bullet(glm::max(box.size / 2.0F, min_half_size)));
    shape->setMargin(edge_rounding);
    return shape;
}

std::unique_ptr<btCollisionShape> make_capsule(const Shape::Capsule& capsule) {
    const float radius = std::max(capsule.radius, min_half_size);
    // Height runs from end to end here, but Bullet wants the distance between the cap centres:
    // radius 0.5 and height 2 give 1. With nothing left between them, a sphere remains.
    if (capsule.height <= 2 * radius) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, capsule.height - 2 * radius);
}

std::unique_ptr<btTriangleMesh> make_triangles(const std::vector<Vec3>& corners) {
    auto triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles->addTriangle(to_bullet(corners[i]), to_bullet(corners[i + 1]), to_bullet(corners[i + 2]));
    }
    return triangles;
}

}  // namespace

Body::Body(CollisionWorld& world, Collider& collider)
    : world_(world), collider_(collider), serial_(world.next_serial()) {
    constexpr btScalar friction = 0.8;
    constexpr btScalar bounciness = 0.4;  // of each partner; a contact uses their product
    // These two bring a round thing to rest, which would otherwise roll for ever.
    constexpr btScalar spin_damping = 0.5;
    constexpr btScalar rolling_friction = 0.03;
    bullet_.setUserPointer(this);
    bullet_.setFriction(friction);
    bullet_.setRestitution(bounciness);
    bullet_.setDamping(0, spin_damping);
    bullet_.setRollingFriction(rolling_friction);
    bullet_.setSpinningFriction(rolling_friction);
    // A Bullet world gives its own gravity to a body added to it unless this is set, and would
    // overrule what `apply_role` chose.
    bullet_.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Body::~Body() {
    world_.remove(*this);
}

int Body::layer() const {
    return collider_.object().layer;
}

bool Body::update(const Shape& shape, Role role, Vec3 center, Quat rotation) {
    const bool reshaped = !bullet_shape_ || !is_alike(shape, shape_);
    const bool replaced = reshaped || role != role_;
    // The first call comes here with a body that was never added, so `remove` must accept one. It
    // has to precede `rebuild_shape`, which frees the old shape.
    if (replaced) world_.remove(*this);
    const btTransform pose = to_bullet(center, rotation);
    const bool displaced = pose != bullet_.getWorldTransform();
    bullet_.setWorldTransform(pose);
    if (reshaped) {
        shape_ = shape;
        rebuild_shape();
    }
    if (replaced) {
        role_ = role;
        apply_role();
        world_.add(*this);
    } else {
        world_.moved(*this);
    }
    // Comes last because it also copies the velocities for interpolation and turns the inertia
    // into world space, and `apply_role` may just have changed both.
    bullet_.setCenterOfMassTransform(pose);
    return displaced;
}

void Body::rebuild_shape() {
    if (const auto* box = std::get_if<Shape::Box>(&shape_.form)) {
        bullet_shape_ = make_box(*box);
    } else if (const auto* capsule = std::get_if<Shape::Capsule>(&shape_.form)) {
        bullet_shape_ = make_capsule(*capsule);
    } else {
        triangles_ = make_triangles(shape_.triangles());
        bullet_shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
    }
    bullet_.setCollisionShape(bullet_shape_.get());
}

void Body::apply_role() {
    btVector3 inertia(0, 0, 0);
    if (is_simulated()) bullet_shape_->calculateLocalInertia(role_.mass, inertia);
    // This overwrites all the flags, so it must precede `setMassProps`, which marks a body of mass
    // 0 as static.
    bullet_.setCollisionFlags(role_.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    bullet_.setMassProps(role_.mass, inertia);
    bullet_.setGravity(to_bullet(role_.gravity));
    if (!is_simulated()) {
        bullet_.setLinearVelocity({0, 0, 0});
        bullet_.setAngularVelocity({0, 0, 0});
        return;
    }
    // A throw covers more than its own size in one step: sweep a sphere inside it, or it would pass through walls.
    btVector3 min, max;
    bullet_shape_->getAabb(btTransform::getIdentity(), min, max);
    // Bullet sweeps only when a step exceeds the threshold. A box of 2 by 1 by 4 has an inner
    // radius of 0.5: beyond 0.25 a step, a sphere of radius 0.4 is swept.
    const btScalar inner_radius = max[max.minAxis()];
    bullet_.setCcdMotionThreshold(inner_radius / 2);
    bullet_.setCcdSweptSphereRadius(inner_radius * 0.8);
}

}  // namespace engine
