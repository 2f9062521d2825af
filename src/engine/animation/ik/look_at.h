#pragma once

#include "engine/animation/ik/solver.h"

namespace engine {

/// Turns the upper body and the head towards a target. The head looks along its own +z.
class LookAtSolver final : public IkSolver {
public:
    Ref<Object> target;
    float body_weight = 0.25F;  ///< share of the turn that the spine makes
    float head_weight = 1;      ///< share of the rest that the head makes
    float max_angle = 80;       ///< from where the clips have the head look
    List<Ref<Object>> spine;    ///< from the hips up; Spine and Chest if left out
    Ref<Object> head;           ///< Head if left out

    LookAtSolver() : IkSolver(Stage::Look) {}

private:
    void find_default_bones() override;
    void solve() override;
};

}  // namespace engine
