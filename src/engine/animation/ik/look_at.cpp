/*
 * Splits a turn towards the target between spine and head. The gaze is limited first; the spine
 * bones then take equal parts of the body's share, and the head turns last, because it closes the
 * gap from wherever the spine has carried it.
 */
#include "engine/animation/ik/look_at.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(LookAtSolver, FIELDS(target, body_weight, head_weight, max_angle, spine, head));

namespace {

/// Beyond this the look fades, or the head would snap across as the target passes behind the back.
constexpr float fading_angle = 130;
constexpr float half_turn = 180;

}  // namespace

void LookAtSolver::find_default_bones() {
    if (spine.empty()) spine = bones_named({"Spine", "Chest"});
    if (!head) head = bone_named("Head");
}

void LookAtSolver::solve() {
    if (!target || (body_weight <= 0 && head_weight <= 0)) return;
    const Vec3 ahead = head->forward();
    const Vec3 wanted = target->position() - head->position();
    const float angle = angle_between(ahead, wanted);
    // Already looking there, and the angle is a divisor below.
    if (angle == 0) return;

    // With a limit of 80, a target at 155 degrees gets 80 / 155 times a fade of 0.5, about 0.26,
    // so the gaze turns 40 degrees.
    const float share = std::min(max_angle / angle, 1.0F) * inverse_lerp(half_turn, fading_angle, angle);
    const Vec3 gaze = part_of_turn(ahead, wanted, share) * ahead;
    const Quat bend = part_of_turn(ahead, gaze, body_weight / static_cast<float>(spine.count()));
    for (const Ref<Object>& bone : spine) turn(*bone, bend);
    turn(*head, part_of_turn(head->forward(), gaze, head_weight));
}

}  // namespace engine
