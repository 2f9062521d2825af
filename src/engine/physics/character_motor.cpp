/*
 * Walks an upright capsule past the obstacles around it. `move` collects the bodies in reach, lets
 * `fit` settle the capsule's size and push it out of overlaps, sweeps it with a `CapsuleMover`,
 * then stores position, grounded flag and velocity. While a larger size finds no room, `cramped_`
 * makes `form` return the smaller one in `fitted_`.
 */
#include "engine/physics/character_motor.h"

#include "engine/physics/capsule_mover.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(CharacterMotor, BASE(CapsuleCollider), FIELDS(step_height, slope_limit));

void CharacterMotor::move(Vec3 motion) {
    // Cleared ahead of the early return, so a zero motion resets the velocity although `grounded_`
    // keeps its value.
    velocity_ = Vec3(0);
    if (!is_running() || motion == Vec3(0)) return;
    if (!std::isfinite(length(motion))) throw ScriptError("a motor's motion must be finite");

    const Surroundings surroundings = look_around(length(motion));
    const Vec3 start = fit(surroundings);
    // Read only after `fit`, which may have changed the form.
    const auto [capsule, feet] = form();
    CapsuleMover mover(surroundings, {step_height, slope_limit}, {start, capsule.radius, capsule.height}, grounded_);
    mover.move(motion);

    grounded_ = mover.grounded();
    // Measured from where `fit` left the feet, so a push out of an overlap does not count as
    // speed.
    if (delta_time() > 0) velocity_ = (mover.feet() - start) / delta_time();
    object().set_position(mover.feet() - feet);
}

Vec3 CharacterMotor::world_center() const {
    const auto [capsule, feet] = form();
    return object().position() + feet + axis::up * (capsule.height / 2);
}

CharacterMotor::Form CharacterMotor::wanted_form() const {
    // Names the base class because this class's own `shape` calls `form`, which would lead back
    // here without end.
    const auto capsule = std::get<Shape::Capsule>(CapsuleCollider::shape().form);
    return {capsule, object().direction_to_world(center() * object().scale()) + axis::down * (capsule.height / 2)};
}

Surroundings CharacterMotor::look_around(float range) const {
    const Form wanted = wanted_form();
    const float margin = range + wanted.capsule.radius + step_height;  // for being pushed out, and for stepping
    const Vec3 feet = object().position() + wanted.feet;
    const Vec3 around = Vec3(margin) + flat(Vec3(wanted.capsule.radius));
    const btVector3 min = to_bullet(feet - around), max = to_bullet(feet + around + axis::up * wanted.capsule.height);

    CollisionWorld& collisions = physics().current();
    const auto is_obstacle = [&](const Body& body) {
        return !body.role().trigger && collisions.layers_meet(object().layer, body.layer()) &&
               !body.collider().object().is_within(object());
    };
    Surroundings surroundings;
    for (Body* body : collisions.near(min, max, is_obstacle)) surroundings.add(body->bullet(), min, max);
    return surroundings;
}

Vec3 CharacterMotor::fit(const Surroundings& surroundings) {
    const auto mover_for = [&](const Form& form) {
        const UprightCapsule capsule{object().position() + form.feet, form.capsule.radius, form.capsule.height};
        return CapsuleMover(surroundings, {step_height, slope_limit}, capsule, grounded_);
    };
    const Form wanted = wanted_form();
    const Shape::Capsule before = fitted_.value_or(wanted).capsule;
    // The smaller of each dimension: shrinking takes effect at once, and only growth can be
    // refused. On the first move `before` is the wanted size, so nothing grows.
    const Shape::Capsule kept{std::min(before.radius, wanted.capsule.radius),
                              std::min(before.height, wanted.capsule.height)};

    // Widening may ease the capsule out of a corner, but standing up must not shoot it out from under a ledge.
    const float allowed_shift = 2 * (wanted.capsule.radius - kept.radius) + 0.05F;
    CapsuleMover grown = mover_for(wanted);
    // Growing from radius 0.3 to 0.5 may shift the feet by 2 * 0.2 + 0.05 = 0.45, growing in
    // height alone by just 0.05.
    const bool fits = grown.make_room() && distance(grown.feet(), object().position() + wanted.feet) <= allowed_shift;
    const bool grows = wanted.capsule.radius > kept.radius || wanted.capsule.height > kept.height;
    change(cramped_, grows && !fits);
    fitted_ = cramped_ ? Form{kept, wanted.feet} : wanted;
    if (!cramped_) return grown.feet();

    CapsuleMover ungrown = mover_for(*fitted_);
    ungrown.make_room();
    return ungrown.feet();
}

}  // namespace engine
