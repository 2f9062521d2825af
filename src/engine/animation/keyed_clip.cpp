/*
 * Reads a clip from a map whose keys name channels and whose values map times to values. The
 * channel's property decides how values are parsed, while one shared reader checks the times and
 * collects the keys. Rotations take a further step, from angles to closely spaced quaternion keys.
 * The clip is as long as its latest key.
 */
#include "engine/animation/keyed_clip.h"

#include "engine/animation/animated_field.h"
#include "engine/scene/values.h"

namespace engine {
namespace {

using Property = Channel::Property;

constexpr std::string_view ease_key = "ease";

// "Arm:scale" gives the path "Arm" and the scale; a name that is none of the four below, as in
// "Lamp:glow", is taken for a field.
Channel channel_named(const std::string& text) {
    const auto [path, name] = split_target(text);
    if (name == "position") return {path, Property::Position};
    if (name == "rotation") return {path, Property::Rotation};
    if (name == "scale") return {path, Property::Scale};
    if (name == "active") return {path, Property::Active};
    return {path, Property::Field, name};
}

template <class Parse>
Keys read_keys(const Node& node, bool is_flag, Parse parse) {
    // The ease entry sits among the keys, so the loop has to skip it. Flags ignore it and step,
    // having nothing in between.
    const Node* ease = node.find(ease_key);
    Keys keys{.join = is_flag ? Keys::Join::Step : ease && ease->flag() ? Keys::Join::Ease : Keys::Join::Line};
    for (const auto& [key, value] : node.entries()) {
        if (key == ease_key) continue;
        const float time = key_as_number(key, value);
        // Equal times fail too: 0, 0.5, 0.5 stops at the third key. No two neighbours are
        // therefore left without time between them.
        if (time < 0 || (!keys.empty() && time <= keys.times.back())) value.fail("the times of keys must rise from 0");
        keys.add(time, parse(value));
    }
    // Later code takes the first and the last key without checking.
    if (keys.empty()) node.fail("a track needs a key");
    return keys;
}

/// Two rotations cannot tell a whole turn from none, so the way between two sets of angles gets keys of its own.
Keys rotations_from(const Keys& angles) {
    constexpr float degrees_per_key = 10;
    constexpr float fewest_keys = 12;
    constexpr float most_keys = 720;
    Keys rotations;
    rotations.add_rotation(angles.times[0], from_euler(angles.values[0]));
    for (std::size_t i = 1; i < angles.times.size(); ++i) {
        const float sweep = distance(angles.values[i - 1], angles.values[i]);
        // A sweep of 360 degrees gets 36 keys. One of 45 would get 5 and is raised to 12; beyond
        // 7200 the cap holds and the keys lie further apart.
        const float count = std::clamp(std::ceil(sweep / degrees_per_key), fewest_keys, most_keys);
        for (float key = 1; key <= count; ++key) {
            const float time = lerp(angles.times[i - 1], angles.times[i], key / count);
            // Sampling the angles through their own join carries easing over into the new keys,
            // which are close enough to follow its curve.
            rotations.add_rotation(time, from_euler(angles.at(time)));
        }
    }
    return rotations;
}

Keys read_track(const Channel& channel, const Node& node, const ReadContext& context) {
    if (channel.property == Property::Field) {
        const AnimatedField field(channel.field, node);
        return read_keys(node, field.is_flag(), [&](const Node& value) { return field.parse(value, context); });
    }
    if (channel.property == Property::Active) {
        return read_keys(node, true, [](const Node& value) { return Vec4(value.flag()); });
    }
    Keys vectors = read_keys(node, false, [&](const Node& value) { return Vec4(read_as<Vec3>(value, context), 0); });
    return channel.property == Property::Rotation ? rotations_from(vectors) : vectors;
}

}  // namespace

Clip read_keyed_clip(const std::string& name, const Node& tracks, const ReadContext& context) {
    Clip clip{name};
    for (const auto& [target, keys] : tracks.entries()) {
        const Channel channel = channel_named(target);
        clip.tracks.push_back({channel, read_track(channel, keys, context)});
        // Times rise within a track, so its last key is its latest.
        clip.length = std::max(clip.length, clip.tracks.back().keys.times.back());
    }
    return clip;
}

std::pair<std::string, std::string> split_target(const std::string& text) {
    // The last colon counts, so a path may hold colons itself: "a:b:scale" splits into "a:b" and
    // "scale".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return {"", text};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

float key_as_number(const std::string& key, const Node& where) {
    return asked_by(where, [&] { return Node::of_text(key).number(); });
}

}  // namespace engine
