/*
 * Carries hands and feet from their animated place to a target and back. Starting an interaction
 * puts its effector in the Reach step; each frame the solver advances every effector that is not
 * idle, which yields an offset from where the clips put the tip, and bends the limb's three joints
 * to that spot. Reach leads to Hold, or to Paused until resumed, then to Release and Idle. Losing
 * the target leads to Release from any of the earlier steps.
 */
#include "engine/animation/ik/interaction.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE_ENUM(Effector, LeftHand, RightHand, LeftFoot, RightFoot);
DESCRIBE(InteractionObject, FIELDS(reach_time, hold_time, release_time, pause, left, right));
DESCRIBE(InteractionSystem, FIELDS(left_arm, right_arm, left_leg, right_leg), CALLS(start, resume, resume_all));

namespace {

constexpr std::array effectors{Effector::LeftHand, Effector::RightHand, Effector::LeftFoot, Effector::RightFoot};
// The rows follow the order of Effector, whose value is the index. The limbs and the interactions
// are indexed the same way, so a change of order must be made in all of them.
constexpr const char* default_joints[][3] = {{"UpperArm.L", "Forearm.L", "Hand.L"},
                                             {"UpperArm.R", "Forearm.R", "Hand.R"},
                                             {"Thigh.L", "Shin.L", "Foot.L"},
                                             {"Thigh.R", "Shin.R", "Foot.R"}};

std::size_t index_of(Effector effector) {
    return static_cast<std::size_t>(effector);
}

bool is_hand(Effector effector) {
    return effector == Effector::LeftHand || effector == Effector::RightHand;
}

Vec3 place_for(Effector effector, const InteractionObject& target) {
    const bool is_left = effector == Effector::LeftHand || effector == Effector::LeftFoot;
    const Ref<Object>& place = is_left ? target.left : target.right;
    return (place ? *place : target.object()).position();
}

// A duration of 0 gives 1 at once and never divides by it.
float eased(float age, float duration) {
    return age < duration ? smooth_step(0, 1, age / duration) : 1;
}

}  // namespace

void InteractionSystem::start(Effector effector, const Ref<InteractionObject>& target) {
    if (!target) return;
    Interaction& interaction = interactions_[index_of(effector)];
    interaction.target = target;
    interaction.release_time = target->release_time;
    interaction.begin(Step::Reach);
}

bool InteractionSystem::is_paused(Effector effector) const {
    return interactions_[index_of(effector)].step == Step::Paused;
}

// Hold begins with an age of 0, so the hold time counts from the resume and not from the arrival.
void InteractionSystem::resume(Effector effector) {
    if (is_paused(effector)) interactions_[index_of(effector)].begin(Step::Hold);
}

void InteractionSystem::resume_all() {
    for (const Effector effector : effectors) resume(effector);
}

// Keeping the present offset as the start of the next blend is what stops a limb from jumping when
// a step is cut short or a new target is given.
void InteractionSystem::Interaction::begin(Step next) {
    step = next;
    age = 0;
    first_offset = offset;
}

void InteractionSystem::Interaction::advance(Effector effector, Vec3 animated_position) {
    // Must come before anything below reads the target. The release then needs only the stored
    // offset and the stored time.
    if (!target && step != Step::Release) begin(Step::Release);
    age += delta_time();
    if (step == Step::Release) {
        // At the end of the time the easing gives 1, so the offset is exactly zero before the
        // effector goes idle.
        offset = lerp(first_offset, Vec3(0), eased(age, release_time));
        if (age >= release_time) begin(Step::Idle);
        return;
    }
    // Worked out anew each frame, paused or not, since both the target and the animated limb may
    // have moved.
    offset = place_for(effector, *target) - animated_position;
    if (step == Step::Reach) {
        offset = lerp(first_offset, offset, eased(age, target->reach_time));
        // Even a hold time of 0 gives one more frame at the target, as Hold is first tested on the
        // next advance.
        if (age >= target->reach_time) begin(target->pause ? Step::Paused : Step::Hold);
    } else if (step == Step::Hold && age >= target->hold_time) {
        begin(Step::Release);
    }
}

InteractionSystem::Limb& InteractionSystem::limb_of(Effector effector) {
    return *std::array{&left_arm, &right_arm, &left_leg, &right_leg}[index_of(effector)];
}

void InteractionSystem::find_default_bones() {
    for (const Effector effector : effectors) {
        Limb& limb = limb_of(effector);
        for (std::size_t joint = 0; joint < limb.size(); ++joint) {
            if (!limb[joint]) limb[joint] = bone_named(default_joints[index_of(effector)][joint]);
        }
    }
}

void InteractionSystem::solve() {
    for (const Effector effector : effectors) {
        Interaction& interaction = interactions_[index_of(effector)];
        if (interaction.step == Step::Idle) continue;
        const Limb& limb = limb_of(effector);
        const Vec3 animated_position = limb.back()->position();
        interaction.advance(effector, animated_position);
        // Elbows bend backwards and knees forwards when the pose itself gives no hint.
        const Vec3 forward = object().forward();
        reach(limb, animated_position + interaction.offset, is_hand(effector) ? -forward : forward);
    }
}

void InteractionSystem::reach(const Limb& limb, Vec3 goal, Vec3 bend_towards) {
    constexpr float straight = 1e-3F;
    const auto& [base, middle, tip] = limb;
    const Vec3 origin = base->position();
    const float upper = distance(origin, middle->position());
    const float lower = distance(middle->position(), tip->position());
    // Two bones of 3 and 4 can span from 1 to 7. A goal beyond that leaves the limb stretched
    // towards it, and a nearer one leaves it folded.
    const float span = std::clamp(distance(origin, goal), std::abs(upper - lower), upper + lower);
    // With bones of equal length a goal at the base gives a span of 0, which is divided by below.
    if (span < straight) return;

    // Open or close the middle joint, in the plane that the clips bend it in, until the limb spans the distance.
    const Vec3 along = normalized(tip->position() - origin);
    const auto across = [&](Vec3 vector) { return vector - along * dot(vector, along); };
    const Vec3 bend = across(middle->position() - origin);
    const Vec3 side = normalized(length(bend) > straight ? bend : across(bend_towards));
    // Law of cosines: for bones of 3 and 4 and a span of 5, the middle joint lies 1.8 along the
    // line and 2.4 to its side.
    const float to_middle = (span * span + upper * upper - lower * lower) / (2 * span);
    // Rounding can take the difference just below 0 when the limb is straight, hence the floor.
    const float aside = std::sqrt(std::max(upper * upper - to_middle * to_middle, 0.0F));
    turn(*base, rotation_between(middle->position() - origin, along * to_middle + side * aside));
    // Reads the joints again, because turning the base has moved them; the order of these two
    // turns matters.
    turn(*middle, rotation_between(tip->position() - middle->position(), origin + along * span - middle->position()));

    // The tip is now at the right distance but still on the old line, so one swing of the whole
    // limb brings it to the goal.
    turn(*base, rotation_between(along, goal - origin));
}

}  // namespace engine
