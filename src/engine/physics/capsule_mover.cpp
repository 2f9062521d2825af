#include "engine/physics/capsule_mover.h"

#include <utility>

namespace engine {
namespace {

using axis::up;

constexpr int max_slides = 4;
constexpr int max_pushes = 6;
constexpr float negligible = 1e-5F;
/// An edge that touches the capsule more sideways than this does not carry it.
constexpr float min_edge_normal_y = 0.15F;

Vec3 along_plane(Vec3 v, Vec3 normal) {
    return v - normal * glm::dot(v, normal);
}

/// What is left of `motion` where two planes meet.
Vec3 along_crease(Vec3 motion, Vec3 first, Vec3 second) {
    const Vec3 crease = glm::cross(first, second);
    const float length_squared = glm::dot(crease, crease);
    return length_squared < negligible ? Vec3(0) : crease * (glm::dot(motion, crease) / length_squared);
}

}  // namespace

CapsuleMover::CapsuleMover(const Surroundings& surroundings, Limits limits, UprightCapsule capsule, bool grounded)
    : surroundings_(surroundings),
      step_height_(limits.step_height),
      min_ground_normal_y_(std::cos(glm::radians(limits.slope_degrees))),
      capsule_(capsule),
      grounded_(grounded) {}

bool CapsuleMover::make_room() {
    for (int push = 0; push < max_pushes; ++push) {
        const std::optional<Touch> overlap = surroundings_.deepest_overlap(capsule_);
        if (!overlap) return true;
        slide(overlap->normal * std::min(-overlap->distance, capsule_.radius), Slide::Freely);
    }
    return !surroundings_.deepest_overlap(capsule_);
}

void CapsuleMover::move(Vec3 motion) {
    // A long frame is walked in strides, each short enough to meet one stair at a time.
    constexpr float shortest_stride = 0.05F;
    const float stride_length = std::max(capsule_.radius / 2, shortest_stride);
    const int strides = std::max(1, static_cast<int>(std::ceil(glm::length(flat(motion)) / stride_length)));
    for (int stride = 0; stride < strides; ++stride) advance(motion / static_cast<float>(strides));
}

void CapsuleMover::advance(Vec3 motion) {
    if (motion.y > 0) {
        grounded_ = false;
        travel(up * motion.y);
    }
    walk(flat(motion));
    if (motion.y < 0) descend(-motion.y);
    if (motion.y == 0) grounded_ = land_within(Surroundings::tolerance);
}

void CapsuleMover::walk(Vec3 motion) {
    const Vec3 start = capsule_.feet;
    const bool blocked = slide(motion, Slide::OnFoot);
    if (!blocked || !grounded_) return;

    const Vec3 slid_to = std::exchange(capsule_.feet, start);
    const bool better = step_over(motion) && glm::dot(capsule_.feet - slid_to, glm::normalize(motion)) > negligible;
    if (!better) capsule_.feet = slid_to;
}

bool CapsuleMover::step_over(Vec3 motion) {
    const float floor = capsule_.feet.y;
    travel(up * step_height_);
    slide(motion, Slide::OnFoot);
    const std::optional<Touch> ground = travel(up * (floor - capsule_.feet.y - Surroundings::tolerance));
    return !ground || (ground->point.y - floor <= step_height_ && is_foothold(*ground));
}

void CapsuleMover::descend(float distance) {
    // Reaching a step further keeps a walker on the ground down stairs and slopes.
    grounded_ = land_within(grounded_ ? distance + step_height_ : distance);
    if (grounded_) return;

    const float height = capsule_.feet.y;
    const bool touched = slide(-up * distance, Slide::Freely);
    const bool wedged = touched && height - capsule_.feet.y < distance / 100;
    grounded_ = wedged;
}

bool CapsuleMover::land_within(float distance) {
    const std::optional<Touch> ground = surroundings_.sweep(capsule_, -up * (distance + Surroundings::tolerance));
    if (!ground || !is_foothold(*ground)) return false;
    capsule_.feet.y -= ground->distance;
    return true;
}

/// Returns whether a surface too steep to walk on was in the way.
bool CapsuleMover::slide(Vec3 motion, Slide manner) {
    const Vec3 intended = motion;
    std::optional<Vec3> previous;
    bool blocked = false;
    for (int i = 0; i < max_slides && glm::dot(motion, intended) > 0; ++i) {
        const std::optional<Touch> touch = travel(motion);
        if (!touch) break;
        motion *= 1 - touch->distance / glm::length(motion);

        Vec3 normal = touch->normal;
        const bool walkable = is_walkable(normal);
        blocked |= !walkable;
        if (manner == Slide::OnFoot && !walkable) {
            // Whatever cannot be walked on acts as an upright wall, so that pressing against it gains no height.
            if (glm::length(flat(normal)) < negligible) break;
            normal = glm::normalize(flat(normal));
        }
        Vec3 rest = along_plane(motion, normal);
        if (manner == Slide::OnFoot && walkable) rest = motion - up * (glm::dot(motion, normal) / normal.y);
        if (previous && glm::dot(rest, *previous) < -negligible) rest = along_crease(motion, *previous, normal);
        previous = normal;
        motion = rest;
    }
    return blocked;
}

/// Goes straight as far as the way is free.
std::optional<Touch> CapsuleMover::travel(Vec3 motion) {
    if (glm::length(motion) < negligible) return std::nullopt;
    const std::optional<Touch> touch = surroundings_.sweep(capsule_, motion);
    capsule_.feet += touch ? glm::normalize(motion) * touch->distance : motion;
    return touch;
}

/// The rounded foot meets the edge of a stair at any angle: what counts then is the tread behind that edge.
bool CapsuleMover::is_foothold(const Touch& touch) const {
    if (is_walkable(touch.normal)) return true;
    if (touch.normal.y < min_edge_normal_y) return false;
    constexpr float inset = 0.02F;
    constexpr float reach = 0.1F;
    const Vec3 behind_edge = touch.point - glm::normalize(flat(touch.normal)) * inset;
    const std::optional<Vec3> tread = surroundings_.surface_normal(behind_edge + up * reach, behind_edge - up * reach);
    return tread && is_walkable(*tread);
}

}  // namespace engine
