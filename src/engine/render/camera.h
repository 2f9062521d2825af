#pragma once

#include "engine/render/listed.h"

namespace engine {

/// Looks along its object's +z. `ImageEffects` and `NightVision` on the same object apply to its picture.
class Camera final : public Listed<Camera> {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;  ///< of unit length
    };

    float field_of_view = 60;  ///< vertical
    float near_clip = 0.08F;
    float far_clip = 200;
    int priority = 0;

    /// The one that is drawn: of the running cameras, that with the highest priority. None if there is none.
    static Ref<Camera> main();

    /// x and y run from 0 to 1 across the picture, from its bottom left; z is the depth, negative behind the camera.
    Vec3 world_to_viewport(Vec3 point) const;
    /// The same with x and y in pixels.
    Vec3 world_to_screen(Vec3 point) const;
    Ray screen_point_to_ray(Vec2 pixel) const;

    Mat4 view() const;
    Mat4 projection() const;

private:
    /// Half the picture's width and height, one unit ahead.
    Vec2 half_extent() const;
};

}  // namespace engine
