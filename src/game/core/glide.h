#pragma once

#include "game/core/common.h"

namespace game {

/// Brings an object to a spot by moving it as far as an imagined point moves each frame, so that gravity and root
/// motion still act on it. The approach and the turn share one progress, which grows by both rates.
class Glide {
public:
    struct Settings {
        float speedPos = 0;
        float speedRot = 0;
        bool conRotacion = false;  ///< also turn the yaw
        bool useVectorY = false;   ///< also move vertically
    };

    /// `yaw` is the one that the turn will aim for.
    Glide(const Object& object, Vec3 start, float yaw, Settings settings);

    /// One frame's move and turn.
    void step(Object& object, Vec3 target, float yaw);

    float progress() const { return t_; }
    /// From the imagined point; in the horizontal plane unless the glide is vertical too.
    float distance_to(Vec3 target) const;

private:
    Settings settings_;
    Vec3 point_;
    Vec3 angles_;
    float t_ = 0;
};

}  // namespace game
