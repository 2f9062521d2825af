#pragma once

#include "engine/render/listed.h"

namespace engine {

/// An unlit ribbon through points of the world, turned to face the camera.
class LineRenderer final : public Listed<LineRenderer> {
public:
    List<Vec3> points;
    float width = 0.05F;
    Color color;
};

}  // namespace engine
