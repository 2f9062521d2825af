#include "engine/animation/motion.h"

#include <algorithm>

namespace engine {
namespace {

/// Lighter clips cannot be seen, and are not worth sampling.
constexpr float least_share = 0.002F;

/// Gradient band interpolation: a point's share falls from 1 to 0 on the way to each other point. On a line this is
/// plain interpolation between the two neighbours.
float share_of(const glm::vec2& point, std::span<const glm::vec2> points, const glm::vec2& at) {
    float share = 1;
    for (const glm::vec2& other : points) {
        const glm::vec2 way = other - point;
        if (other != point) share = std::min(share, 1 - glm::dot(at - point, way) / glm::dot(way, way));
    }
    return share < least_share ? 0 : share;
}

void collect_scaled(const Motion& motion, std::span<const float> parameters, float weight, float speed,
                    std::vector<WeightedClip>& clips) {
    speed *= motion.speed;
    if (motion.clip != Motion::none) clips.push_back({motion.clip, weight, speed});
    if (motion.children.empty()) return;

    const auto value = [&](int axis) { return axis == Motion::none ? 0 : parameters[axis]; };
    const glm::vec2 at(value(motion.axes[0]), value(motion.axes[1]));
    std::array<float, Motion::max_children> shares{};
    float total = 0;
    for (std::size_t i = 0; i < motion.points.size(); ++i) {
        shares[i] = share_of(motion.points[i], motion.points, at);
        total += shares[i];
    }
    for (std::size_t i = 0; i < motion.children.size(); ++i) {
        if (shares[i] > 0) collect_scaled(motion.children[i], parameters, weight * shares[i] / total, speed, clips);
    }
}

}  // namespace

void Motion::collect(std::span<const float> parameters, std::vector<WeightedClip>& clips) const {
    collect_scaled(*this, parameters, 1, 1, clips);
}

}  // namespace engine
