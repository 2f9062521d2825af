#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/math/math.h"

// Solid geometry for small scenes, as YAML.
namespace blocks {

using engine::Vec3;

inline std::string block(Vec3 min, Vec3 max, std::string_view name = "Block", std::string_view layer = "Wall") {
    const Vec3 center = (min + max) / 2.0F, size = max - min;
    return fmt::format("- {{name: {}, layer: {}, at: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}]}}}}\n", name,
                       layer, center.x, center.y, center.z, size.x, size.y, size.z);
}

/// 40 by 40, with its top at 0.
inline std::string floor() {
    return block({-20, -0.5F, -20}, {20, 0, 20}, "Floor", "Ground");
}

/// Climbs 6.5 over the 10 along z that follow `foot`, and is 4 wide.
inline std::string stairs(Vec3 foot) {
    constexpr int count = 16;
    const Vec3 step = Vec3(0, 6.5F, 10) / float{count};
    std::string yaml;
    for (float i = 0; i < count; ++i) {
        yaml += block(foot + step * i - Vec3(2, 0.3F, 0), foot + step * (i + 1) + Vec3(2, 0, 0));
    }
    return yaml;
}

}  // namespace blocks

MATCHER_P2(IsWithin, tolerance, expected,
           fmt::format("is within {} of ({}, {}, {})", tolerance, expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return engine::distance(arg, expected) <= tolerance;
}
