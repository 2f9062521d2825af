#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Mesh;

/// A collider's form at its size in the world, unturned and centred on the origin.
struct Shape {
    struct Box {
        Vec3 size{1};
    };
    /// Along y. A sphere is a capsule as high as it is wide.
    struct Capsule {
        float radius = 0;
        float height = 0;
    };
    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        Vec3 scale{1};
    };

    /// Three corners for each triangle of its outside. A capsule gives the box around it.
    std::vector<Vec3> triangles() const;

    std::variant<Box, Capsule, Surface> form;
};

}  // namespace engine
