#pragma once

#include "engine/math/math.h"

namespace engine {

/// An axis-aligned box. In YAML: `{min: [x, y, z], max: [x, y, z]}`.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 center() const { return (min + max) / 2.0F; }
    Vec3 size() const { return max - min; }
    Vec3 nearest_to(Vec3 point) const { return glm::clamp(point, min, max); }
    bool contains(Vec3 point) const { return nearest_to(point) == point; }
    float distance_to(Vec3 point) const { return distance(nearest_to(point), point); }

    /// The box around both.
    Bounds operator|(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box around this one once it is transformed.
    Bounds transformed(const Mat4& matrix) const {
        const Vec3 middle(matrix * Vec4(center(), 1));
        Vec3 half(0);
        for (int i = 0; i < 3; ++i) half += glm::abs(Vec3(matrix[i])) * (size()[i] / 2);
        return {middle - half, middle + half};
    }
};

}  // namespace engine
