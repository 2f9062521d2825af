/*
 * Blends clip samples into one value per channel, and measures how far a clip moves its root. For
 * each layer, add() gathers weighted samples, then finish_layer() lays them over the value so far
 * and clears them for the next. reset() sets only that value, so it belongs before the first
 * layer.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float seconds_into(const Clip& clip, double share) {
    return static_cast<float>(share) * clip.length;
}

glm::vec4 turned(const glm::vec4& travel, float yaw) {
    return {glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::vec3(travel), travel.w};
}

}  // namespace

Pose::Pose(std::span<const Channel> channels) {
    for (const Channel& channel : channels)
        slots_.push_back({.is_rotation = channel.property == Channel::Property::Rotation});
}

void Pose::reset(std::span<const glm::vec4> rest) {
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].value = rest[i];
}

void Pose::add(const Clip& clip, std::span<const int> channels, const ClipStep& step) {
    // A looping step counts laps: 2.25 is sampled at 0.25 of the clip.
    const float time = seconds_into(clip, step.loop ? step.to - std::floor(step.to) : step.to);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Slot& slot = slots_[channels[i]];
        const glm::vec4 value = clip.tracks[i].keys.at(time);
        slot.sum += value * (step.weight * slot.sign(slot.sum, value));
        slot.weight += step.weight;
    }
}

void Pose::finish_layer(float weight, std::span<const float> mask) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.weight == 0) continue;
        const float share = weight * mask[i];
        // The sum already carries the step weights. With a share of 1 and a slot weight of 0.25,
        // three quarters of the lower value remain.
        slot.value = slot.value * (1 - share * slot.weight) + slot.sum * (share * slot.sign(slot.value, slot.sum));
        slot.sum = glm::vec4(0);
        slot.weight = 0;
    }
}

glm::vec4 root_travel(const Clip& clip, const ClipStep& step) {
    glm::vec4 total(0);
    if (clip.root_motion.empty()) return total;

    const auto add_stretch = [&](double from, double to) {
        const glm::vec4 start = clip.root_motion.at(seconds_into(clip, from));
        // The stretch is turned from the clip's heading at its start to the heading reached so
        // far.
        total += turned(clip.root_motion.at(seconds_into(clip, to)) - start, total.w - start.w);
    };
    if (!step.loop) {
        add_stretch(step.from, step.to);
        return total;
    }
    const double last_lap = std::floor(std::max(step.from, step.to));
    // From 0.75 to 1.25, lap 0 adds 0.75 to 1.25 and lap 1 adds -0.25 to 0.25. The sum is right
    // only if root_motion.at() holds its end values outside the clip.
    for (double lap = std::floor(std::min(step.from, step.to)); lap <= last_lap; ++lap) {
        add_stretch(step.from - lap, step.to - lap);
    }
    return total;
}

}  // namespace engine
