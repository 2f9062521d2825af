#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees; positive yaw turns right and positive pitch
// looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::length;
using glm::radians;

inline constexpr float pi = 3.14159265358979F;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 down{0, -1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A NaN gives 0.
inline float clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

/// Halves go to the even neighbour.
inline int round_to_int(float value) {
    return static_cast<int>(std::lrint(value));
}

// Every interpolation clamps its factor.
inline float lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * clamp01(t);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)};
}
Color lerp(Color from, Color to, float t);
/// Turns the shorter way.
Quat lerp(Quat from, Quat to, float t);
float smooth_step(float from, float to, float t);
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float inverse_lerp(float from, float to, float value);

float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);

/// One step of a critically damped spring that takes about `smooth_time` to arrive.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float elapsed);
Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float elapsed);

/// Zero for a vector too short to have a direction.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
Vec2 clamp_length(Vec2 v, float max_length);
Vec3 clamp_length(Vec3 v, float max_length);
/// `v` on the horizontal plane.
inline Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The same angle in [0, 360).
float wrap_angle(float angle);
/// The shorter turn from one angle to the other, in (-180, 180].
float delta_angle(float from, float to);
float angle_between(Vec3 a, Vec3 b);
float angle_between(Quat a, Quat b);
/// The yaw that faces along `direction`, in (-180, 180].
float yaw_of(Vec3 direction);

/// From (pitch, yaw, roll), applied roll first and yaw last.
Quat from_euler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 to_euler(Quat rotation);
Quat around_axis(float angle, Vec3 unit_axis);
Quat look_rotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest rotation that takes one direction to the other.
Quat rotation_between(Vec3 from, Vec3 to);

}  // namespace engine
