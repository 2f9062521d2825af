/*
 * Passes a rigid body's settings and pushes on to the object's first collider. Settings are stored
 * here and reach Bullet when Physics reads the invalidated collider again; velocities and impulses
 * go straight to the Bullet body, if it is being simulated.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace engine {

// As the initialiser of a static member, the lambda may name the private fields.
const bool RigidBody::described_ = [] {
    DESCRIBE(RigidBody, FIELD_AS("mass", mass_), FIELD_AS("kinematic", kinematic_), FIELD_AS("gravity", gravity_),
             CALLS(set_kinematic, set_gravity, add_impulse));
    return true;
}();

void RigidBody::set_kinematic(bool kinematic) {
    // While the component is off the value is just stored; enabled invalidates the collider later,
    // and it is read then.
    if (std::exchange(kinematic_, kinematic) != kinematic && is_running()) invalidate_collider();
}

void RigidBody::set_gravity(bool on) {
    if (std::exchange(gravity_, on) != on && is_running()) invalidate_collider();
}

Vec3 RigidBody::velocity() const {
    const btRigidBody* body = simulated();
    return body ? from_bullet(body->getLinearVelocity()) : Vec3(0);
}

void RigidBody::set_velocity(Vec3 velocity) {
    if (btRigidBody* body = awakened()) body->setLinearVelocity(to_bullet(velocity));
}

void RigidBody::add_impulse(Vec3 impulse) {
    // The change in speed is the impulse over the mass: (0, 6, 0) on a mass of 2 adds 3 upwards.
    if (btRigidBody* body = awakened()) body->applyCentralImpulse(to_bullet(impulse));
}

void RigidBody::add_torque_impulse(Vec3 impulse) {
    if (btRigidBody* body = awakened()) body->applyTorqueImpulse(to_bullet(impulse));
}

void RigidBody::invalidate_collider() {
    if (const Ref<Collider> collider = get<Collider>()) collider->invalidate();
}

btRigidBody* RigidBody::simulated() const {
    const Ref<Collider> collider = get<Collider>();
    // body_of applies waiting changes, so an impulse right after set_kinematic(false) already
    // finds a simulated body.
    Body* body = collider ? physics().body_of(*collider) : nullptr;
    return body && body->is_simulated() ? &body->bullet() : nullptr;
}

btRigidBody* RigidBody::awakened() {
    btRigidBody* body = simulated();
    // Bullet does not move a sleeping body and clears its velocity, so a push without this would
    // be lost.
    if (body) body->activate();
    return body;
}

}  // namespace engine
