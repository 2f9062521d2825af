#include "engine/physics/character_motor.h"

#include "engine/physics/capsule_mover.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(CharacterMotor, BASE(CapsuleCollider), FIELDS(step_height, slope_limit));

void CharacterMotor::move(Vec3 motion) {
    velocity_ = Vec3(0);
    if (!is_running() || motion == Vec3(0)) return;
    if (!std::isfinite(length(motion))) throw ScriptError("a motor's motion must be finite");

    const Surroundings surroundings = look_around(length(motion));
    const Vec3 start = fit(surroundings);
    const auto [capsule, feet] = form();
    CapsuleMover mover(surroundings, {step_height, slope_limit}, {start, capsule.radius, capsule.height}, grounded_);
    mover.move(motion);

    grounded_ = mover.grounded();
    if (delta_time() > 0) velocity_ = (mover.feet() - start) / delta_time();
    object().set_position(mover.feet() - feet);
}

Vec3 CharacterMotor::world_center() const {
    const auto [capsule, feet] = form();
    return object().position() + feet + axis::up * (capsule.height / 2);
}

CharacterMotor::Form CharacterMotor::wanted_form() const {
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
    Vec3 feet;
    const auto take = [&](const Form& form) {
        const UprightCapsule capsule{object().position() + form.feet, form.capsule.radius, form.capsule.height};
        CapsuleMover mover(surroundings, {step_height, slope_limit}, capsule, grounded_);
        const bool has_room = mover.make_room();
        feet = mover.feet();
        fitted_ = form;
        return has_room;
    };

    const Form wanted = wanted_form();
    const Shape::Capsule before = fitted_.value_or(wanted).capsule;
    const bool grows = wanted.capsule.radius > before.radius || wanted.capsule.height > before.height;
    change(cramped_, !take(wanted) && grows);
    if (cramped_) {
        take({{std::min(before.radius, wanted.capsule.radius), std::min(before.height, wanted.capsule.height)},
              wanted.feet});
    }
    return feet;
}

}  // namespace engine
