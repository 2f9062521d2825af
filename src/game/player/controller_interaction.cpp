// The two ways to use something: a tap on it, or the pickup button while looking at it.

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/helpers.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/look_back.h"
#include "game/player/motor.h"

namespace game {

namespace {

constexpr float longest_tap = 0.2F;
constexpr float finger_reach = 3.1F;
constexpr float mouse_reach = 3.2F;
constexpr float look_reach = 3.5F;

bool is_usable(const std::optional<RayHit>& hit) {
    return hit && hit->object().tag == "pickup";
}

}  // namespace

// isGrounded is not enough by itself, since check_ground also sets it for forceGrounded or for the
// foot sphere; the motor has to agree.
bool controlador::may_interact() const {
    return is_free() && !espera && !is_carrying() && !bot->jump && !bot->jumpObstacle && isGrounded &&
           mot->is_grounded() && !mp->lb->isExecute && !is_paused();
}

void controlador::interact(const RayHit& hit) const {
    if (!mp->ph->muerto) hit.object().send("Interactuar");
}

// Follows one pointer by its id, and a newer touch that begins off the UI takes the place of the
// older. A tap must begin and end off the UI within 0.2 seconds.
void controlador::watch_taps() {
    if (is_paused()) return;
    for (const Touch& touch : input().pointers()) {
        if (touch.phase == TouchPhase::Began && !mp->mt->IsOverUI(touch.position)) {
            fingerIdPick_ = touch.id;
            tiempoPick_ = now();
        } else if (touch.is_over() && touch.id == fingerIdPick_) {
            // Forgotten before the tests, so a touch that was held too long is dropped as well.
            fingerIdPick_.reset();
            if (now() - tiempoPick_ <= longest_tap && !mp->mt->IsOverUI(touch.position)) tap(touch.position);
        }
    }
}

void controlador::tap(Vec2 pixel) const {
    if (!may_interact()) return;
    const Camera::Ray ray = mp->MainCamara->get<Camera>()->screen_point_to_ray(pixel);
    const auto hit =
        cast_ray(ray.origin, ray.direction, input().uses_touch() ? finger_reach : mouse_reach, layerPickUp);
    if (is_usable(hit)) interact(*hit);
}

void controlador::offer_pickup() {
    const Object& eye = *mp->MainCamara;
    const auto hit = cast_ray(eye.position(), eye.forward(), look_reach, layerPickUp);
    interactuar = is_usable(hit) && may_interact();
    bot->pickupBot->set_active(interactuar);
    // The exchange stands first so that the request is used up even when nothing is in reach;
    // otherwise a press would fire later, at the next usable thing. interactuar implies a hit, so
    // the dereference holds.
    if (std::exchange(bot->accion, false) && interactuar) interact(*hit);
}

}  // namespace game
