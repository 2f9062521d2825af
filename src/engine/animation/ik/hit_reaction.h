#pragma once

#include "engine/animation/ik/solver.h"

namespace engine {

/// Makes a body flinch away from a hit and recover.
class HitReaction final : public IkSolver {
public:
    float angle = 20;         ///< how far the bone struck gives way; each one above it gives less
    float duration = 0.5F;    ///< seconds
    List<Ref<Object>> bones;  ///< the spine, head, arms and thighs if left out

    HitReaction() : IkSolver(Stage::Flinch) {}

    /// Does nothing unless `collider` is a part of this body.
    void hit(const Component& collider, Vec3 direction, Vec3 point);

private:
    struct Flinch {
        Ref<Object> bone;
        Vec3 axis;
        float angle = 0;
        float age = 0;
    };

    void find_default_bones() override;
    void solve() override;
    Ref<Object> bone_struck(Object& part, Vec3 point) const;

    std::vector<Flinch> flinches_;
};

}  // namespace engine
