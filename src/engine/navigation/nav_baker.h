#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/layers.h"

namespace engine {

/// The body that a navigation mesh is baked for, and the grain of the baking.
struct NavBakeSettings {
    LayerMask layers;  ///< whose solid colliders are walked on and around
    float agent_radius = 0.7F;
    float agent_height = 4;
    float step_height = 0.6F;
    float slope_limit = 50;  ///< degrees
    float cell_size = 0.175F;
    float cell_height = 0.05F;
    float min_island_area = 8;  ///< smaller patches that nothing leads to, such as table tops, are dropped
};

struct NavLinkEnds {
    Vec3 start{0};
    Vec3 end{0};
    bool two_way = false;
};

struct NavGeometry {
    std::vector<Vec3> triangles;  ///< three world positions each, in either winding
    std::vector<NavLinkEnds> links;
    std::vector<Bounds> barriers;  ///< the ground in each gets polygons of its own
};

/// What `NavMesh` is made from.
using NavData = std::vector<std::uint8_t>;

/// Throws `LoadError` if there is nowhere to walk, or more than one mesh can hold.
NavData bake_nav_mesh(const NavGeometry& geometry, const NavBakeSettings& settings);

}  // namespace engine
