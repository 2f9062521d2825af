#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Animator;
class IkSolver;

/// Runs the animators that have something to play, and later in the frame the solvers that adjust their poses.
class AnimationSystem : public System {
public:
    AnimationSystem();

    /// It is dropped again when it comes to rest or stops running.
    void add(Animator& animator);
    void add(IkSolver& solver);

    /// Turns a bone, about an axis in the world, until the next frame's animation. A resting animator does not pose
    /// its bones again, so turns that stayed would pile up.
    void turn_for_this_frame(Object& bone, Quat turn);

private:
    struct TurnedBone {
        Ref<Object> bone;
        Quat rotation_before;
    };

    void take_back_turns();
    void animate();
    void solve();

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<IkSolver>> solvers_;  ///< by stage
    std::vector<TurnedBone> turned_;
};

}  // namespace engine
