#pragma once

#include "engine/math/curve.h"
#include "game/core/common.h"

namespace game {

class cam;

/// Turns a part of the camera rig over the shoulder while the button is held, and back when it is let go.
class LookBack : public Behaviour {
public:
    Ref<Object> ObjToRotate;
    Ref<cam> camara;
    Curve suavizado;
    Vec3 anglesToReach{0};
    Vec3 posToReach{0};
    float duracion = 0;  ///< seconds for the whole turn

    bool lookBack = false;   ///< the button is held
    bool isExecute = false;  ///< until the turn has unwound

    void LookingBack(bool b, bool resetCamera);
    void FixAnglesLockBack(float duration);

private:
    Routine MirarAtras();
    Routine FixingAngle(float duration);

    bool resetCamera_ = false;
};

}  // namespace game
