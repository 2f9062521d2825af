/*
 * Maps world points to the picture and pixels back to rays. Both ways and the projection share one
 * half extent, taken from the screen's shape and the vertical field of view, so that they agree on
 * where a point lies.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Camera, FIELDS(field_of_view, near_clip, far_clip, priority));

Ref<Camera> Camera::main() {
    const auto cameras = running();
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &Camera::priority);
}

Vec3 Camera::world_to_viewport(Vec3 point) const {
    const Vec3 seen(view() * Vec4(point, 1));
    // A point level with the camera has no place in the picture and gets the middle instead of a
    // division by zero. At 60 degrees the half height is 0.577, so 0.577 up at depth 1 lands on
    // the top edge, y = 1.
    const Vec2 across = seen.z == 0 ? Vec2(0) : Vec2(seen) / (seen.z * half_extent());
    return {(across + 1.0F) / 2.0F, seen.z};
}

Vec3 Camera::world_to_screen(Vec3 point) const {
    return world_to_viewport(point) * Vec3(input().screen_size(), 1);
}

Camera::Ray Camera::screen_point_to_ray(Vec2 pixel) const {
    const Vec2 across = (pixel / input().screen_size() * 2.0F - 1.0F) * half_extent();
    return {object().position(), object().direction_to_world(normalized(Vec3(across, 1)))};
}

Mat4 Camera::view() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection() const {
    const Vec2 half = half_extent() * near_clip;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
}

Vec2 Camera::half_extent() const {
    const Vec2 size = input().screen_size();
    return Vec2(size.x / size.y, 1) * std::tan(radians(field_of_view / 2));
}

}  // namespace engine
