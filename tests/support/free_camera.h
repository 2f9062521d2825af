#pragma once

#include "engine/math/math.h"

namespace support {

/// Puts the eye of this thread's world here, in place of the scene's camera, with the usual image effects on.
void look_from(engine::Vec3 position, float yaw, float pitch = 0);
/// Hands the view back to the scene's camera.
void stop_looking();

}  // namespace support
