/*
 * Supplies the vector, angle and rotation helpers, with defined results where plain formulas would
 * divide by zero. Vector functions for two and three dimensions share the templates at the top.
 * Angles are in degrees at the interface and in radians inside the trigonometry. Rotations take z
 * as forward and y as up, and `to_euler` undoes the order of turns in `from_euler`, so those two
 * must change together.
 */
#include "engine/math/math.h"

namespace engine {
namespace {

constexpr float tiny = 1e-6F;

template <class V>
V unit_or_zero(V v) {
    const float size = length(v);
    return size > tiny ? v / size : V(0);
}

template <class V>
V at_most(V v, float max_length) {
    return length(v) > max_length ? unit_or_zero(v) * max_length : v;
}

template <class V>
V spring_step(V current, V target, V& velocity, float smooth_time, float elapsed) {
    // This is the exact motion of a critically damped spring, so apart from rounding, two half
    // steps end where one full step does. The lower limit on `smooth_time` prevents a division by
    // zero.
    const float stiffness = 2 / std::max(smooth_time, 1e-4F);
    const float decay = std::exp(-stiffness * elapsed);
    const V offset = current - target;
    const V push = (velocity + offset * stiffness) * elapsed;
    velocity = (velocity - push * stiffness) * decay;
    return target + (offset + push) * decay;
}

Vec3 any_perpendicular(Vec3 unit) {
    // Up is no use as a partner for a vector close to vertical, as their cross product would
    // nearly vanish.
    return normalized(cross(std::abs(unit.y) < 0.9F ? axis::up : axis::forward, unit));
}

}  // namespace

Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

Quat lerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float smooth_step(float from, float to, float t) {
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float inverse_lerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float move_towards(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + (to > from ? max_step : -max_step);
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    // Within `tiny` the direction normalizes to zero, so without this limit a very small step
    // would never arrive.
    return distance(from, to) <= std::max(max_step, tiny) ? to : from + normalized(to - from) * max_step;
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float elapsed) {
    return spring_step(current, target, velocity, smooth_time, elapsed);
}

Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float elapsed) {
    return spring_step(current, target, velocity, smooth_time, elapsed);
}

Vec2 normalized(Vec2 v) {
    return unit_or_zero(v);
}

Vec3 normalized(Vec3 v) {
    return unit_or_zero(v);
}

Vec2 clamp_length(Vec2 v, float max_length) {
    return at_most(v, max_length);
}

Vec3 clamp_length(Vec3 v, float max_length) {
    return at_most(v, max_length);
}

float wrap_angle(float angle) {
    const float rest = std::fmod(angle, 360.0F);
    const float wrapped = rest < 0 ? rest + 360 : rest;
    // Adding 360 to a tiny negative rest can round to 360 itself, which is outside the range.
    // Otherwise -90 gives 270 and 725 gives 5.
    return wrapped < 360 ? wrapped : 0;
}

float delta_angle(float from, float to) {
    const float turn = wrap_angle(to - from);
    // The result is the shorter way round, above -180 and up to 180: from 350 to 10 is 20, and
    // from 10 to 350 is -20.
    return turn > 180 ? turn - 360 : turn;
}

float angle_between(Vec3 a, Vec3 b) {
    // `atan2` needs no unit vectors and stays accurate for nearly parallel ones, where an arc
    // cosine would not.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float angle_between(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; `abs` picks the smaller angle, so the
    // result is at most 180.
    return degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float yaw_of(Vec3 direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

Quat around_axis(float angle, Vec3 unit_axis) {
    return glm::angleAxis(radians(angle), unit_axis);
}

Quat from_euler(Vec3 angles) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return around_axis(angles.y, axis::up) * around_axis(angles.x, axis::right) * around_axis(angles.z, axis::forward);
}

Vec3 to_euler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 right = basis[0], up = basis[1], forward = basis[2];
    const float level = length(flat(forward));
    // Straight up or down, yaw and roll are one turn: report it as yaw.
    const bool vertical = level < 1e-4F;
    const float yaw = vertical ? degrees(std::atan2(-right.z, right.x)) : yaw_of(forward);
    // Both arguments carry the cosine of the pitch as a factor. It vanishes when looking straight
    // up or down, which is why that case is handled apart.
    const float roll = vertical ? 0 : degrees(std::atan2(right.y, up.y));
    // Rounding noise just below 0 would otherwise read back as nearly 360.
    const auto tidy = [](float angle) { return std::abs(angle) < 1e-4F ? 0 : wrap_angle(angle); };
    // Looking up counts as negative pitch, so 30 degrees upwards reads as 330.
    return {tidy(degrees(std::atan2(-forward.y, level))), tidy(yaw), tidy(roll)};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = normalized(cross(up, z));
    // `up` may be parallel to the view or zero and then gives no sideways axis, so any
    // perpendicular one has to do.
    if (x == Vec3(0)) x = any_perpendicular(z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat rotation_between(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from), b = normalized(to);
    // For opposite vectors both parts of the quaternion below go to zero and the axis is lost, so
    // a half turn about some perpendicular takes its place.
    if (dot(a, b) < tiny - 1) return around_axis(180, any_perpendicular(a));
    // Adding 1 to the dot product halves the angle once normalized: at 90 degrees the parts are 1
    // and a unit axis, which is a turn of 90 and not 180.
    return glm::normalize(Quat(1 + dot(a, b), cross(a, b)));
}

}  // namespace engine
