/*
 * Common ground of the solvers: on creation it settles the bones and registers with the animation
 * system, and it offers the turns that a solver applies to them.
 */
#include "engine/animation/ik/solver.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"

namespace engine {

void IkSolver::created() {
    // Comes before registering, so a solver whose bones are missing throws here and is not added.
    find_default_bones();
    world().system<AnimationSystem>().add(*this);
}

Object& IkSolver::body() const {
    const Ref<Animator> animator = object().get_in_parents<Animator>();
    return animator ? animator->object() : object();
}

Object& IkSolver::bone_named(const char* name) const {
    Object* bone = find_animated(body(), name);
    if (!bone) throw ScriptError(fmt::format("the body has no bone \"{}\"", name));
    return *bone;
}

List<Ref<Object>> IkSolver::bones_named(std::initializer_list<const char*> names) const {
    List<Ref<Object>> bones;
    for (const char* name : names) bones.emplace_back(bone_named(name));
    return bones;
}

void IkSolver::turn(Object& bone, Quat rotation) {
    world().system<AnimationSystem>().turn_for_this_frame(bone, rotation);
}

// Blends from no rotation to the whole one: half of a 90 degree turn is 45. Shares outside 0 to 1
// are clamped, so a turn cannot overshoot.
Quat IkSolver::part_of_turn(Vec3 from, Vec3 to, float share) {
    return glm::slerp(Quat(1, 0, 0, 0), rotation_between(from, to), clamp01(share));
}

}  // namespace engine
