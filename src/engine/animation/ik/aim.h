#pragma once

#include "engine/animation/ik/solver.h"

namespace engine {

/// Bends a chain of bones so that something it carries, such as a gun, points its +z at a target.
class AimSolver final : public IkSolver {
public:
    Ref<Object> target;
    float weight = 1;
    List<Ref<Object>> bones;  ///< from the hips up; Spine and Chest if left out
    Ref<Object> pointer;      ///< Grip.R if left out

    AimSolver() : IkSolver(Stage::Aim) {}

private:
    void find_default_bones() override;
    void solve() override;
};

}  // namespace engine
