/*
 * Turns values off the wire into the engine's math types, giving up the whole list at the first
 * number that is not finite.
 */
#include "engine/net/record.h"

namespace engine {

// Quaternions travel as x, y, z, w, but the constructor takes w first. They are normalised in
// doubles, where squaring a component of 1e30 does not overflow.
std::optional<std::vector<std::any>> from_wire(const NetValues& values) {
    const rooms::Overloaded convert{
        [](const rooms::Float2& v) -> std::any { return Vec2(v[0], v[1]); },
        [](const rooms::Float3& v) -> std::any { return Vec3(v[0], v[1], v[2]); },
        [](const rooms::Float4& v) -> std::any { return Quat(glm::normalize(glm::dquat(v[3], v[0], v[1], v[2]))); },
        [](const auto& plain) -> std::any { return plain; },
    };
    std::vector<std::any> converted;
    for (const NetValue& value : values) {
        if (!rooms::is_finite(value)) return std::nullopt;
        converted.push_back(std::visit(convert, value));
    }
    return converted;
}

}  // namespace engine
