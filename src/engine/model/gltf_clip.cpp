/*
 * Turns a glTF animation into a Clip. Each channel becomes a track, and the tracks are then
 * reduced in a fixed order. Times are shifted first, so that the root motion built from them also
 * starts at zero. The root bone's travel and yaw then move into `root_motion`, and idle tracks go
 * last, because that step also removes the position track which the extraction left empty.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/model/gltf_data.h"

namespace engine::gltf {
namespace {

using Property = Channel::Property;

constexpr float still_tolerance = 1e-4F;

// Empty keys match any value, which is how drop_idle_keys gets rid of an emptied position track.
bool stays_at(const Keys& keys, const glm::vec4& value) {
    return std::all_of(keys.values.begin(), keys.values.end(),
                       [&](const glm::vec4& key) { return glm::distance(key, value) < still_tolerance; });
}

Property property_named(const std::string& name) {
    if (name == "translation") return Property::Position;
    if (name == "rotation") return Property::Rotation;
    require(name == "scale", "a clip animates something other than a transform");
    return Property::Scale;
}

Keys read_keys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, Property property) {
    const std::vector<float> times = read_numbers(file, sampler.input);
    const std::vector<glm::vec4> values = read_vectors(file, sampler.output);
    // A spline's key lies between its two tangents, which are not used.
    const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // read_numbers refuses an empty accessor, so a track that passes has at least one key, as
    // start_at_zero needs for `front()`. Equal neighbouring times are let through.
    require(values.size() == times.size() * stride && std::is_sorted(times.begin(), times.end()),
            "a clip's keys are malformed");

    Keys keys{.join = sampler.interpolation == "STEP" ? Keys::Join::Step : Keys::Join::Line};
    for (std::size_t i = 0; i < times.size(); ++i) {
        // For a spline, key 1 is at 1 * 3 + 1 = 4, the middle of its three values; otherwise
        // `stride / 2` is 0 and the index is just i.
        const glm::vec4& value = values[i * stride + stride / 2];
        if (property == Property::Rotation) {
            keys.add_rotation(times[i], mirrored(unpacked_rotation(value)));
        } else {
            const glm::vec3 vector = value;
            // read_vectors fills a missing fourth component with 1. It becomes 0 here, to match
            // the rest values that drop_idle_keys compares with.
            keys.add(times[i], {property == Property::Position ? mirrored(vector) : vector, 0});
        }
    }
    return keys;
}

/// Leaves the root bone only its tilt, and returns the yaw that was taken out, in `x`.
Keys take_yaw(Keys& rotations, const glm::quat& rest) {
    Keys yaws;
    Keys tilts;
    float yaw = 0;
    for (std::size_t i = 0; i < rotations.times.size(); ++i) {
        const glm::quat rotation = unpacked_rotation(rotations.values[i]);
        // The turn away from the rest pose, seen from the parent's side. At rest it is the
        // identity, so any yaw of the rest pose itself stays in the tilt.
        const glm::quat turn = rotation * glm::inverse(rest);
        // `2 * atan2(y, w)` is the part of the turn about the vertical, known only up to full
        // circles. Adding the remainder of the difference keeps the yaw continuous: after 3.0, a
        // raw angle of -3.1 differs by -6.1, which wraps to about 0.18, so the yaw goes on to 3.18
        // instead of jumping back.
        yaw += std::remainder(2 * std::atan2(turn.y, turn.w) - yaw, glm::two_pi<float>());
        yaws.add(rotations.times[i], {yaw, 0, 0, 0});
        tilts.add_rotation(rotations.times[i], glm::angleAxis(-yaw, glm::vec3(0, 1, 0)) * rotation);
    }
    rotations = std::move(tilts);
    return yaws;
}

void extract_root_motion(Clip& clip, const Model::Node& root) {
    Keys travel;
    Keys yaws;
    for (Track& track : clip.tracks) {
        if (track.channel.path != root.name) continue;
        // The swap leaves the track without keys; it must not be sampled before drop_idle_keys has
        // removed it.
        if (track.channel.property == Property::Position) std::swap(travel, track.keys);
        if (track.channel.property == Property::Rotation) yaws = take_yaw(track.keys, root.rotation);
    }
    // The curve with more keys sets the times and the other is sampled at them. If both are empty,
    // no motion is added.
    for (const float time : (travel.times.size() > yaws.times.size() ? travel : yaws).times) {
        const glm::vec3 position = travel.empty() ? glm::vec4(0) : travel.at(time);
        clip.root_motion.add(time, {position, yaws.empty() ? 0 : yaws.at(time).x});
    }
    if (!clip.root_motion.empty() && stays_at(clip.root_motion, clip.root_motion.values[0])) clip.root_motion = {};
}

/// Exporters key every property of every bone; most of that says nothing.
void drop_idle_keys(Clip& clip, const Model& model) {
    std::erase_if(clip.tracks, [&](const Track& track) {
        // Never null: read_clip has already required a node for each channel.
        const Model::Node& rest = *model.find(track.channel.path);
        if (track.channel.property == Property::Rotation) return false;
        return stays_at(track.keys, {track.channel.property == Property::Position ? rest.position : rest.scale, 0});
    });
    for (Track& track : clip.tracks) {
        // One key is enough for a constant track. The clip keeps its length, which start_at_zero
        // has already taken from the full keys.
        if (stays_at(track.keys, track.keys.values[0])) track.keys = {{0}, {track.keys.values[0]}};
    }
}

/// Exporters may put the first key at frame 1, which would stall a loop for a frame.
void start_at_zero(Clip& clip) {
    float start = std::numeric_limits<float>::max();
    // One shift serves all tracks, so they stay in step: with the earliest key at 0.04 and the
    // last at 1.04, the clip runs from 0 to 1. Without tracks the loops do nothing and the length
    // stays 0.
    for (const Track& track : clip.tracks) start = std::min(start, track.keys.times.front());
    for (Track& track : clip.tracks) {
        for (float& time : track.keys.times) time -= start;
        clip.length = std::max(clip.length, track.keys.times.back());
    }
}

}  // namespace

Clip read_clip(const tinygltf::Model& file, const tinygltf::Animation& animation, const Model& model) {
    Clip clip{animation.name};
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        const Channel channel{element(file.nodes, source.target_node).name, property_named(source.target_path)};
        require(model.find(channel.path), "a clip animates a node that is not in the scene");
        clip.tracks.push_back(
            {channel, read_keys(file, element(animation.samplers, source.sampler), channel.property)});
    }
    start_at_zero(clip);
    if (const Model::Node* root = model.find(root_bone_name)) extract_root_motion(clip, *root);
    drop_idle_keys(clip, model);
    return clip;
}

}  // namespace engine::gltf
