#pragma once

#include <vector>

#include "engine/render/passes/frame.h"
#include "engine/render/passes/post_pass.h"

namespace engine {
class Camera;
}

namespace engine::render {

/// What the camera, its effects, the lights and the atmosphere ask of this frame.
struct Shot {
    explicit Shot(const Camera& camera);

    View view;
    Finish finish;
    std::vector<Lamp> lamps;
    Vec3 ambient;
    bool sees_in_the_dark = false;  ///< a dark room gets the whole ambient light too
    bool color_lookup = false;
    bool half_resolution = false;
};

}  // namespace engine::render
