/*
 * Converts between local and world poses and caches the world pose until it goes stale. Setters
 * store only local values and invalidate the subtree; the next read of a world value recomputes
 * it, ancestors first. World setters convert into the parent's space and end in the local ones.
 */
#include "engine/scene/object.h"

namespace engine {

void Object::compute_world_pose() const {
    world_ = local_;
    if (parent_) {
        const Pose& above = parent_->world_pose();
        // Scale, then rotate, then shift: local (1, 0, 0) under an unrotated parent at (10, 0, 0)
        // with scale 2 lands at (12, 0, 0).
        world_.position = above.position + above.rotation * (above.scale * local_.position);
        world_.rotation = above.rotation * local_.rotation;
        world_.scale = above.scale * local_.scale;
    }
    pose_stale_ = false;
}

void Object::invalidate_pose() {
    // A stale object has only stale descendants, so there is nothing left to mark. Several moves
    // with no read between them therefore give a component one `moved`.
    if (pose_stale_) return;
    pose_stale_ = true;
    for (const auto& each : children_) each->invalidate_pose();
    for (const auto& component : components_) {
        if (component->running_) component->moved();
    }
}

void Object::set_local_pose(Vec3 position, Quat rotation) {
    if (position == local_.position && rotation == local_.rotation) return;
    local_.position = position;
    local_.rotation = rotation;
    invalidate_pose();
}

void Object::set_local_scale(Vec3 scale) {
    if (scale == local_.scale) return;
    local_.scale = scale;
    invalidate_pose();
}

void Object::set_position(Vec3 position) {
    set_local_position(parent_ ? parent_->point_to_local(position) : position);
}

void Object::set_rotation(Quat rotation) {
    set_local_rotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Object::set_pose(Vec3 position, Quat rotation) {
    set_position(position);
    set_rotation(rotation);
}

Vec3 Object::point_to_local(Vec3 point) const {
    Vec3 local = direction_to_local(point - position());
    const Vec3 size = scale();
    // An axis scaled to zero has no inverse, so its coordinate becomes 0.
    for (int i = 0; i < 3; ++i) local[i] = size[i] == 0 ? 0 : local[i] / size[i];
    return local;
}

Mat4 Object::matrix() const {
    const Pose& pose = world_pose();
    Mat4 result = glm::mat4_cast(pose.rotation);
    for (int i = 0; i < 3; ++i) result[i] *= pose.scale[i];
    result[3] = Vec4(pose.position, 1);
    return result;
}

}  // namespace engine
