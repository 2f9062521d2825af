#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/passes/geometry.h"
#include "engine/render/statistics.h"

// One frame as the passes see it: plain values, gathered from the scene.

namespace engine {
struct Material;
}

namespace engine::render {

/// What a quality level spends.
struct Quality {
    int most_lines;              ///< of the 3D picture, which is stretched over the window
    float scale;                 ///< of the 3D picture, against the window
    int lights;                  ///< on one surface
    int shadows;                 ///< how many of those cast shadows
    int moving_shadow_maps = 3;  ///< redrawn in a frame only because something in them moved
    float farthest = 0;          ///< where the fog is whole at the latest, if not 0
    bool soft_shadows;
    bool relief;  ///< normal maps and gloss
    bool trilinear;

    bool operator==(const Quality&) const = default;
};

struct View {
    glm::vec3 eye;
    glm::mat3 axes;  ///< right, up, forward
    glm::mat4 projection;
    glm::mat4 view_projection;
    glm::ivec2 size;  ///< of the 3D picture
    glm::vec3 fog_color;
    glm::vec2 fog;  ///< amount = distance * x + y
    float exposure = 1;
    glm::vec2 eye_light;  ///< how much the ambient light favours what is near: strength and reach

    float fog_at(glm::vec3 point) const { return glm::clamp(glm::distance(point, eye) * fog.x + fog.y, 0.0F, 1.0F); }
    /// From the eye, where the fog hides everything.
    float fog_whole_at() const { return fog.x > 0 ? (1 - fog.y) / fog.x : std::numeric_limits<float>::infinity(); }
    /// Whether what lies `distance` from the eye shows the fog's colour alone.
    bool fog_hides(float distance) const { return distance >= fog_whole_at(); }
    /// Brings the fog's end in to `distance` if it lies farther, and its start with it if it must.
    void end_fog_by(float distance) {
        if (fog_whole_at() <= distance) return;
        const float start = fog.x > 0 ? std::min(-fog.y / fog.x, distance) : distance;
        fog = glm::vec2(1, -start) / std::max(distance - start, narrowest_fog);
    }

    static constexpr float narrowest_fog = 0.01F;
};

struct Lamp {
    const void* id;  ///< the same from frame to frame
    glm::vec3 position;
    glm::vec3 direction;
    glm::vec3 color;  ///< times intensity
    float range;
    float angle;  ///< of the whole cone, in degrees; 0 shines all around
    float haze;
    bool casts_shadows;

    int room = 0;
    int shadow_layer = -1;
    glm::mat4 shadow_transform{1};

    glm::vec4 position_and_reach() const { return {position, 1 / (range * range)}; }
    /// How much falls in a direction: `dot(xyz, direction to the lamp) + w`, clamped and squared.
    glm::vec4 cone() const;
};

/// Triangles of one material.
struct Draw {
    const Geometry* geometry;
    IndexRange indices;
    const Material* material;
    Bounds bounds;
    std::span<const int> rooms;  ///< those it stands in, its own first
    glm::mat4 model{1};
    glm::vec4 color{1};
    glm::vec3 emission{0};
    float glow = 1;  ///< scales the light that the material gives off
    float dissolve = 0;
    bool highlighted = false;
    bool foreground = false;
    bool casts_shadow = true;
    bool still = true;  ///< it has not moved or changed for a while
    /// Unless it is batched, what `geometry` holds, on the processor's side.
    std::span<const SurfaceVertex> vertices;
    std::span<const std::uint32_t> mesh_indices;
};

struct Draws {
    std::span<const Draw> batched;
    std::vector<Draw> loose;
};

}  // namespace engine::render
