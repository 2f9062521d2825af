#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class PathStatus {
    Complete,
    Partial,  ///< ends as near to the goal as one can get
    Invalid,  ///< there is no path, or one of its ends is nowhere near the mesh
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< from the start to the end, both included

    bool complete() const { return status == PathStatus::Complete; }
    float length() const {
        float sum = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
        return sum;
    }
};

}  // namespace engine
