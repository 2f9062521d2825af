#pragma once

#include "engine/scene/object.h"

class btRigidBody;

namespace engine {

inline constexpr Vec3 gravity{0, -9.81F, 0};

/// Lets gravity, impulses and collisions move its object, by the object's first collider.
class RigidBody : public Component {
public:
    /// A kinematic body stays where it is put, and takes no velocity or impulse; nor does one that is switched off.
    bool is_kinematic() const { return kinematic_; }
    void set_kinematic(bool kinematic);
    void set_gravity(bool on);

    Vec3 velocity() const;
    void set_velocity(Vec3 velocity);
    void add_impulse(Vec3 impulse);
    void add_torque_impulse(Vec3 impulse);

private:
    friend class Physics;

    void enabled() override { invalidate_collider(); }
    void disabled() override { invalidate_collider(); }

    void invalidate_collider();
    /// Null unless it is being simulated.
    btRigidBody* simulated() const;
    btRigidBody* awakened();

    static const bool described_;

    float mass_ = 1;
    bool kinematic_ = false;
    bool gravity_ = true;
};

}  // namespace engine
