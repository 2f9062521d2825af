#pragma once

#include <span>
#include <vector>

#include "engine/animation/layer.h"
#include "engine/model/clip.h"

namespace engine {

/// A value for each of a controller's channels, built up layer by layer.
class Pose {
public:
    explicit Pose(std::span<const Channel> channels);

    void reset(std::span<const glm::vec4> rest);
    /// Adds a clip's share to the layer being built. `channels` gives the channel of each of its tracks.
    void add(const Clip& clip, std::span<const int> channels, const ClipStep& step);
    /// Lays what was added over the layers below, on the channels that `mask` (1 or 0 for each) lets through.
    void finish_layer(float weight, std::span<const float> mask);

    /// A rotation is not of unit length.
    const glm::vec4& operator[](std::size_t channel) const { return slots_[channel].value; }

private:
    struct Slot {
        glm::vec4 value{0};
        glm::vec4 sum{0};
        float weight = 0;
        bool is_rotation = false;

        /// q and -q are one rotation, but only the nearer blends the short way round.
        float sign(const glm::vec4& a, const glm::vec4& b) const { return is_rotation && glm::dot(a, b) < 0 ? -1 : 1; }
    };

    std::vector<Slot> slots_;
};

/// How far a step carries the body, seen from where it stood: (x, y, z, yaw in radians).
glm::vec4 root_travel(const Clip& clip, const ClipStep& step);

}  // namespace engine
