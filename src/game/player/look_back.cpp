/*
 * Swings one object between its own local pose and a set pose behind, with a flag that may flip
 * midway. `LookingBack` stores the flag and starts `MirarAtras`, whose clock runs up while it is
 * set and down while it is not. Once the clock drops below zero, `FixingAngle` settles the object
 * at zero. `isExecute` keeps the two routines from writing the pose at the same time.
 */
#include "game/player/look_back.h"

#include "engine/scene/describe.h"
#include "game/core/helpers.h"
#include "game/player/camera.h"

namespace game {

DESCRIBE(LookBack, FIELDS(ObjToRotate, camara, suavizado, anglesToReach, posToReach, duracion),
         CALLS(LookingBack, FixAnglesLockBack));

void LookBack::LookingBack(bool b, bool resetCamera) {
    lookBack = b;
    resetCamera_ = resetCamera;
    // A release, or a press during the unwinding, only changes the flag, and the running routine
    // reverses from where it is.
    if (isExecute || !b) return;
    stop("FixingAngle");
    restart("MirarAtras", MirarAtras());
}

Routine LookBack::MirarAtras() {
    isExecute = true;
    const Vec3 angles = ObjToRotate->local_angles();
    const Vec3 position = ObjToRotate->local_position();
    const Vec3 behind = Metodos::FixAngles(anglesToReach, angles);
    camara->steer_pitch(0, 1, cam::pitch_held);

    // The cap at `duracion` keeps the loop alive at full turn. Released at 0.3 s of 0.5, it needs
    // 0.3 s to unwind.
    for (float elapsed = 0; elapsed >= 0;) {
        const float turned = suavizado.evaluate(duracion > 0 ? elapsed / duracion : 1);
        ObjToRotate->set_local_pose(lerp(position, posToReach, turned), from_euler(lerp(angles, behind, turned)));
        elapsed = std::min(elapsed + (lookBack ? delta_time() : -delta_time()), duracion);
        co_await next_frame();
    }

    if (resetCamera_) camara->Reset();
    isExecute = false;
    // Works only after `isExecute` is cleared, because the call does nothing while it is set.
    FixAnglesLockBack(0.2F);
}

void LookBack::FixAnglesLockBack(float duration) {
    if (!isExecute) restart("FixingAngle", FixingAngle(duration));
}

Routine LookBack::FixingAngle(float duration) {
    const Vec3 rest(0);
    const Vec3 angles = Metodos::FixAngles(ObjToRotate->local_angles(), rest);
    const Vec3 position = ObjToRotate->local_position();
    co_await tween(duration, [&](float t) {
        ObjToRotate->set_local_pose(lerp(position, rest, t), from_euler(lerp(angles, rest, t)));
    });
}

}  // namespace game
