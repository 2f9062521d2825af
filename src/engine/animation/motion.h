#pragma once

#include <array>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

struct WeightedClip {
    int clip = 0;
    float weight = 0;
    float speed = 1;
};

/// What a state plays: nothing, one clip, or a blend of motions.
struct Motion {
    static constexpr int none = -1;
    static constexpr std::size_t max_children = 16;

    int clip = none;
    float speed = 1;
    std::array<int, 2> axes{none, none};  ///< the parameters that steer the blend
    std::vector<glm::vec2> points;        ///< where on the axes each child plays alone; all different
    std::vector<Motion> children;

    /// Appends the clips that play for these parameter values. Their weights add up to 1.
    void collect(std::span<const float> parameters, std::vector<WeightedClip>& clips) const;
};

}  // namespace engine
