#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Surroundings;

/// An upright capsule that walks: it slides along walls and takes steps and slopes. Gravity is the caller's to add.
/// Others may place its object anywhere; the next move starts from there. Colliders below its object are no obstacle.
///
/// Its size may change at any time. A larger capsule takes effect as soon as a move finds room for it.
class CharacterMotor : public CapsuleCollider {
public:
    float step_height = 0.6F;
    float slope_limit = 50;  ///< degrees

    /// A move of zero changes nothing, the grounded flag included.
    void move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool is_grounded() const { return grounded_; }
    /// What the last move achieved, in units a second.
    Vec3 velocity() const { return velocity_; }

    Shape shape() const override { return {form().capsule}; }
    Vec3 world_center() const override;
    Quat world_rotation() const override { return {1, 0, 0, 0}; }

private:
    struct Form {
        Shape::Capsule capsule;
        Vec3 feet{0};  ///< from the object's position
    };

    Form wanted_form() const;
    Form form() const { return cramped_ ? fitted_.value() : wanted_form(); }
    Surroundings look_around(float range) const;
    /// Settles the form for this move and returns where its feet stand.
    Vec3 fit(const Surroundings& surroundings);

    std::optional<Form> fitted_;
    bool cramped_ = false;
    bool grounded_ = false;
    Vec3 velocity_{0};
};

}  // namespace engine
