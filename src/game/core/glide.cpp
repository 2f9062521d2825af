/*
 * Eases an imagined point and yaw towards a target and applies only their change since the last
 * frame to the object.
 */
#include "game/core/glide.h"

#include "game/core/helpers.h"

namespace game {

Glide::Glide(const Object& object, Vec3 start, float yaw, Settings settings)
    : settings_(settings), point_(start), angles_(0, Metodos::FixAngle(object.angles().y, yaw), 0) {}

void Glide::step(Object& object, Vec3 target, float yaw) {
    // `t_` starts at 0 and is read before it advances, so the first step does not move the object.
    const Vec3 point = Metodos::MoveXZ(point_, target, settings_.speedPos, t_, settings_.useVectorY);
    object.move_by(point - std::exchange(point_, point));
    if (!settings_.conRotacion) return;

    const Vec3 angles = Metodos::Rotar(axis::up, angles_, {0, yaw, 0}, settings_.speedRot, t_);
    object.set_rotation(around_axis(angles.y - std::exchange(angles_, angles).y, axis::up) * object.rotation());
}

float Glide::distance_to(Vec3 target) const {
    return length(settings_.useVectorY ? target - point_ : flat(target - point_));
}

}  // namespace game
