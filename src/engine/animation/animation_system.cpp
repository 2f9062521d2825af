/*
 * Drives animation in two phases of the world's frame: animators pose their objects, then solvers
 * adjust the result. Both lists hold references that become null when their component is
 * destroyed, and such entries are dropped during the next pass.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/ik/solver.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    world().on(Phase::Animators, [this] { animate(); });
    world().on(Phase::InverseKinematics, [this] { solve(); });
}

void AnimationSystem::add(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimationSystem::add(IkSolver& solver) {
    const auto comes_later = [&](const Ref<IkSolver>& other) { return other && other->stage_ > solver.stage_; };
    // Goes in before the first solver of a higher stage, so equal stages keep the order in which
    // they were added: with stages 0, 1, 2, another 1 lands just before the 2.
    solvers_.emplace(std::ranges::find_if(solvers_, comes_later), solver);
}

void AnimationSystem::turn_for_this_frame(Object& bone, Quat turn) {
    turned_.push_back({bone, bone.local_rotation()});
    bone.set_rotation(turn * bone.rotation());
}

void AnimationSystem::take_back_turns() {
    // Newest first: a bone turned twice has two records, and the older one, restored last, holds
    // its rotation before both turns.
    for (; !turned_.empty(); turned_.pop_back()) {
        const auto& [bone, rotation_before] = turned_.back();
        if (bone) bone->set_local_rotation(rotation_before);
    }
}

void AnimationSystem::animate() {
    take_back_turns();
    // By index: one that an event wakes is appended, and is posed before it is first drawn.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        // Fetched anew on each round, because an append may move the vector's contents.
        Animator* animator = animators_[i].get();
        if (animator && animator->is_running()) guarded(*animator, [&] { animator->advance(); });
    }
    std::erase_if(animators_, [](const Ref<Animator>& animator) {
        // An animator woken by an event in this pass stays listed. For the others listed_ is
        // cleared, so that their next wake adds them again.
        if (animator) animator->listed_ = animator->is_running() && animator->awake_;
        return !animator || !animator->listed_;
    });
}

void AnimationSystem::solve() {
    // Destroyed solvers go first, since the loop below dereferences each entry without a check.
    std::erase(solvers_, Ref<IkSolver>());
    for (const Ref<IkSolver>& solver : solvers_) {
        if (solver->is_running()) guarded(*solver, [&] { solver->solve(); });
    }
}

}  // namespace engine
