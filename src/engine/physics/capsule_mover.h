#pragma once

#include "engine/physics/surroundings.h"

namespace engine {

/// Walks an upright capsule through its surroundings: along walls, up steps and slopes, down onto the ground.
/// Every displacement is swept, the push out of an overlap included, so nothing can force it through a surface.
class CapsuleMover {
public:
    struct Limits {
        float step_height = 0;
        float slope_degrees = 0;
    };

    CapsuleMover(const Surroundings& surroundings, Limits limits, UprightCapsule capsule, bool grounded);

    /// Pushes the capsule out of whatever it overlaps. False if there is no room for it here.
    bool make_room();
    void move(Vec3 motion);

    Vec3 feet() const { return capsule_.feet; }
    bool grounded() const { return grounded_; }

private:
    /// Says which way a blocked motion goes on.
    enum class Slide { Freely, OnFoot };

    void advance(Vec3 motion);
    void walk(Vec3 motion);
    bool step_over(Vec3 motion);
    void descend(float distance);
    bool land_within(float distance);
    bool slide(Vec3 motion, Slide manner);
    std::optional<Touch> travel(Vec3 motion);
    bool is_walkable(Vec3 normal) const { return normal.y >= min_ground_normal_y_; }
    bool is_foothold(const Touch& touch) const;

    const Surroundings& surroundings_;
    float step_height_;
    float min_ground_normal_y_;
    UprightCapsule capsule_;
    bool grounded_;
};

}  // namespace engine
