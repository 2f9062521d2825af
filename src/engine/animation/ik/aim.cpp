#include "engine/animation/ik/aim.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(AimSolver, FIELDS(target, weight, bones, pointer));

namespace {

/// Each bend also moves the pointer, so one pass is not enough.
constexpr int passes = 3;
/// A nearer target is taken to be this far along the same line; the passes would swing ever wider round it.
constexpr float least_distance = 3;

}  // namespace

void AimSolver::find_default_bones() {
    if (bones.empty()) bones = bones_named({"Spine", "Chest"});
    if (!pointer) pointer = bone_named("Grip.R");
}

void AimSolver::solve() {
    if (!target || weight <= 0) return;
    const Vec3 wanted = target->position() - pointer->position();
    const Vec3 direction = part_of_turn(pointer->forward(), wanted, weight) * pointer->forward();
    const Vec3 goal = pointer->position() + direction * std::max(length(wanted), least_distance);
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < bones.count(); ++i) {
            const float share = 1 / static_cast<float>(bones.count() - i);
            turn(*bones[i], part_of_turn(pointer->forward(), goal - pointer->position(), share));
        }
    }
}

}  // namespace engine
