/*
 * Tips the bone that was struck, and the listed bones above it, away from a blow and eases them
 * back. Each hit queues one flinch per bone with its own axis and angle; every frame the solver
 * ages the queue, drops what has run out and turns the bones by what is left, so overlapping hits
 * add up.
 */
#include "engine/animation/ik/hit_reaction.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(HitReaction, FIELDS(angle, duration, bones));

namespace {

// With an angle of 20, the bone struck gives 20 degrees, the next listed one 11 and the one after
// that 6.05.
constexpr float share_of_next_bone = 0.55F;
/// Share of the duration at which the body has given way most.
constexpr float peak = 0.15F;

}  // namespace

void HitReaction::find_default_bones() {
    if (!bones.empty()) return;
    bones = bones_named(
        {"Spine", "Chest", "Neck", "Head", "UpperArm.L", "UpperArm.R", "Forearm.L", "Forearm.R", "Thigh.L", "Thigh.R"});
}

void HitReaction::hit(const Component& collider, Vec3 direction, Vec3 point) {
    if (!is_running() || bones.empty() || !collider.object().is_within(body())) return;
    float give = angle;
    for (Ref<Object> bone = bone_struck(collider.object(), point); bone; bone = bone->parent()) {
        if (!bones.contains(bone)) continue;
        // The axis is at right angles to both the lever arm and the blow. A blow straight through
        // the joint has no such axis, so a level one across the blow is used instead.
        const Vec3 pivot = normalized(cross(point - bone->position(), direction));
        flinches_.push_back({bone, pivot == Vec3(0) ? normalized(cross(axis::up, direction)) : pivot, give});
        give *= share_of_next_bone;
    }
}

Ref<Object> HitReaction::bone_struck(Object& part, Vec3 point) const {
    for (Ref<Object> bone = part; bone; bone = bone->parent()) {
        if (bones.contains(bone)) return bone;
    }
    // Reached when the collider hangs below no listed bone. It needs a list that is not empty,
    // which the caller has checked.
    return *std::ranges::min_element(bones, {},
                                     [&](const Ref<Object>& bone) { return distance(bone->position(), point); });
}

void HitReaction::solve() {
    for (Flinch& flinch : flinches_) flinch.age += delta_time();
    // Must come before the turns: it keeps progress below 1 and leaves no destroyed bone to
    // dereference.
    std::erase_if(flinches_, [&](const Flinch& flinch) { return flinch.age >= duration || !flinch.bone; });
    for (const Flinch& flinch : flinches_) {
        const float progress = flinch.age / duration;
        // For a duration of 0.5 the peak comes at 0.075 s; at 0.2875 s progress is 0.575, half way
        // down, and the strength is 0.5.
        const float strength = progress < peak ? progress / peak : smooth_step(1, 0, inverse_lerp(peak, 1, progress));
        turn(*flinch.bone, around_axis(flinch.angle * strength, flinch.axis));
    }
}

}  // namespace engine
