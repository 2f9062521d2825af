#pragma once

#include "game/core/common.h"

namespace game {

class controlador;

/// How far forward the camera and the body sit in each pose.
class ManagerPos : public Behaviour {
public:
    static inline thread_local Ref<ManagerPos> mpos;  ///< the local player's

    // (standing, crouched). The armed offsets are added while a weapon or a throwable is in hand.
    Vec2 standardCam{0};
    Vec2 armedCam{0};
    Vec2 standardBody{0};
    Vec2 armedBody{0};

    float origenCam = 0;
    float origenBody = 0;

    /// Given 0, the depth for the present pose; otherwise what is left of the way there.
    float PosTargetCam(float newPos) const;
    float PosTargetBody(float newPos) const;
    void ApplyPosCam(float pos, float velocidadPos);
    void ApplyPosBody(float pos, float velocidadPos);
    /// Sends both anchors to the present pose's depths.
    void settle(float speed);

private:
    void created() override;
    float offset(Vec2 standard, Vec2 armed) const;

    Ref<controlador> control_;
};

/// Moves an anchor until it coincides with its target. `speed` is a field of the component that runs the routine.
Routine chase_anchor(Ref<Object> anchor, Ref<Object> target, const float* speed);

}  // namespace game
