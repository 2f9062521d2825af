/*
 * While watching is on, casts a ray from the main camera and answers a hit with a message; a
 * repeating watch also drives the animator value. Mirando replaces a running watch, and the
 * routine ends by itself on death or, with showOneTime, after a hit.
 */
#include "game/core/scripting/look_hint.h"

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/player/health.h"

namespace game {

DESCRIBE(view, FIELDS(layerView, showOneTime, delayTime, duracionTexto, distRay, msm, nameAnim, idAnim),
         CALLS(Mirando));

namespace {

bool is_dying() {
    constexpr float fatal_wounds = 100;
    return mp->ph->muerto || mp->ph->heridas >= fatal_wounds;
}

}  // namespace

void view::Mirando(bool b) {
    stop("StartView");
    // Stopping the routine skips the reset at its end, so the animator value is cleared here
    // instead.
    b ? start("StartView", StartView()) : set_animation(0);
}

Routine view::StartView() {
    if (showOneTime && wasShow_) co_return;
    // A death is noticed at once, even while a pause after a hit runs.
    for (float next_check = 0; !is_dying(); co_await next_frame()) {
        if (now() < next_check) continue;
        const Object& camera = *mp->MainCamara;
        const bool seen = cast_ray(camera.position(), camera.forward(), distRay, layerView).has_value();
        if (seen && !msm.empty()) {
            Mobj->ShowText(msm, duracionTexto);
            wasShow_ = true;
        }
        if (seen && showOneTime) co_return;
        set_animation(seen ? idAnim : 0);
        // With delayTime 2, a hit at time 10 holds the next ray back until 12, and idAnim stays
        // set meanwhile even if the camera turns away.
        if (seen && delayTime != 0) next_check = now() + delayTime;
    }
    set_animation(0);
}

void view::set_animation(int id) const {
    if (!nameAnim.empty()) mp->jugador->get<Animator>()->set_int(nameAnim, id);
}

}  // namespace game
