/*
 * Shows the calling thread's world through a camera object of its own, which is found again by
 * name. Placing it first destroys the one before, and removing it when there is none does nothing.
 */
#include "support/free_camera.h"

#include "engine/render/camera.h"
#include "engine/render/image_effects.h"

namespace support {

using namespace engine;

constexpr std::string_view camera_name = "FreeCamera";

void look_from(Vec3 position, float yaw, float pitch) {
    stop_looking();
    Object& eye = world().create(std::string(camera_name));
    eye.set_pose(position, from_euler({pitch, yaw, 0}));
    // No other camera can have a higher priority than the largest int.
    eye.add<Camera>().priority = std::numeric_limits<int>::max();
    auto& effects = eye.add<ImageEffects>();
    effects.bloom = effects.color_lookup = effects.chromatic_aberration = true;
}

void stop_looking() {
    if (const auto eye = world().root().find(camera_name)) eye->destroy_now();
}

}  // namespace support
