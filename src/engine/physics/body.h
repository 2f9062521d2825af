#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider;
class CollisionWorld;

/// One enabled collider as Bullet knows it.
class Body {
public:
    /// How it meets other bodies.
    struct Role {
        bool trigger = false;
        float mass = 0;  ///< 0: only its owner moves it
        Vec3 gravity{0};
        bool operator==(const Role&) const = default;
    };

    Body(CollisionWorld& world, Collider& collider);
    ~Body();

    static Body& of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }
    static Body& of(const btBroadphaseProxy& proxy) {
        return of(*static_cast<btCollisionObject*>(proxy.m_clientObject));
    }

    /// Brings the body in line with its collider, doing only the work that the differences call for.
    /// Returns whether its pose changed.
    bool update(const Shape& shape, Role role, Vec3 center, Quat rotation);

    Collider& collider() const { return collider_; }
    int layer() const;
    const Role& role() const { return role_; }
    /// Counts up in the order of creation, for results that do not depend on addresses.
    int serial() const { return serial_; }
    bool is_simulated() const { return role_.mass > 0; }
    btRigidBody& bullet() { return bullet_; }

    bool mobile = false;  ///< it can move, or has moved: only such a body sets off triggers
    bool awaits_trigger_test = false;

private:
    void rebuild_shape();
    void apply_role();

    CollisionWorld& world_;
    Collider& collider_;
    int serial_;
    Shape shape_{Shape::Box()};
    Role role_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> bullet_shape_;
    btRigidBody bullet_{0, nullptr, nullptr};
};

}  // namespace engine
