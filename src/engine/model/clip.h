#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

/// Every animated value travels as four floats; a rotation as (x, y, z, w).
inline glm::vec4 packed(const glm::quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline glm::quat unpacked_rotation(const glm::vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

/// Values over time. It holds its first and last value outside its keys.
struct Keys {
    enum class Join { Step, Line, Ease };

    std::vector<float> times;  ///< rising
    std::vector<glm::vec4> values;
    Join join = Join::Line;

    bool empty() const { return times.empty(); }
    void add(float time, const glm::vec4& value);
    /// Adds a rotation with the sign that takes the short way from the key before.
    void add_rotation(float time, const glm::quat& rotation);
    glm::vec4 at(float time) const;
};

/// One thing that a clip can change.
struct Channel {
    enum class Property { Position, Rotation, Scale, Active, Field };

    std::string path;  ///< from the animator's object; its first name may lie at any depth
    Property property = Property::Position;
    std::string field;  ///< "Component.field"

    bool operator==(const Channel&) const = default;
};

struct Track {
    Channel channel;
    Keys keys;
};

struct Clip {
    std::string name;
    float length = 0;  ///< seconds
    std::vector<Track> tracks;
    Keys root_motion;  ///< (x, y, z, yaw in radians, unwrapped); empty if the body stays where it is
};

/// The bone whose travel moves the whole body.
inline constexpr char root_bone_name[] = "Root";

}  // namespace engine
