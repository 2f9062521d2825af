// How the controls become the body's idle, walk, run and turn.

#include "engine/physics/queries.h"
#include "game/core/game_manager.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"
#include "game/player/motor.h"

namespace game {

namespace {

constexpr float blend_seconds = 0.2F;
constexpr float unwind_seconds = 0.1F;
constexpr float full_stride = 1.2F;
constexpr float limping_stride = 0.6F;

// Values of the gait.
constexpr float idle = 0;
constexpr float walking = 1;
constexpr float running = 2;
constexpr float still_below = 0.01F;
constexpr float moving_above = 0.3F;
// The two limits lie halfway between the gait values, so a gait still blending counts as the
// nearer one: 0.7 is walking and 1.6 is running. Exactly 1.5 is neither.
constexpr float walking_above = 0.5F;
constexpr float running_above = 1.5F;

constexpr float foot_radius = 0.2F;
constexpr float turn_threshold = 8;
constexpr float unwound_below = 0.001F;
constexpr float let_go_pull = -0.4F;

enum TurnSide { no_turn, left_turn, right_turn };

}  // namespace

bool controlador::is_in_walking_gait() const {
    const float gait = anim->get_float(body::gait);
    return gait > walking_above && gait < running_above;
}

bool controlador::is_in_running_gait() const {
    return anim->get_float(body::gait) > running_above;
}

// Probes a sphere at the foot instead of asking the motor. The footsteps rely on this for bodies
// that are not local.
bool controlador::touches_ground() const {
    return !overlap_sphere(posFoot->position(), foot_radius, layerGround, Triggers::Ignore).empty();
}

// With run held and the gait still at 1.5 or less, neither branch applies and the value stays as
// it is, so the running stride sets in only after the gait has blended over.
void controlador::blend_run() {
    if (haciendo || !bot->run || is_aiming()) {
        anim->damp_float(body::run, 0, blend_seconds);
    } else if (is_in_running_gait()) {
        anim->damp_float(body::run, herido ? limping_stride : full_stride, blend_seconds);
    }
}

void controlador::check_ground() {
    isGrounded = forceGrounded || mot->is_grounded() || touches_ground();
    anim->set_bool(body::on_ground, isGrounded);
    anim->set_bool(body::jump, bot->jump);
}

// Brings the turn angle back to 0 while any of the listed states holds. Damping only creeps
// towards 0, so below 0.001 the value is set outright, which also ends restaurarRotacion.
void controlador::unwind_turn() {
    const bool moves = (caminar_ || bot->run) && anim->get_float(body::gait) > moving_above;
    if (!mascara && !haciendo1 && !bot->jump && !restaurarRotacion && !moves) return;
    if (std::abs(anim->get_float(body::turn)) < unwound_below) {
        anim->set_float(body::turn, 0);
        restaurarRotacion = false;
    } else {
        anim->damp_float(body::turn, 0, unwind_seconds);
        // turn_in_place adds to this sum, so it follows the damped value and a new turn goes on
        // from the pose on screen.
        valorRotacion_ = anim->get_float(body::turn);
    }
}

// Sums the camera's rotarCuerpo and shows the sum as the turn angle. Once it passes 8 either way
// on a body that stands still, a turn starts, and the sign picks the side: 5 and then 4 more make
// 9, a turn to the right.
void controlador::turn_in_place() {
    if (caminar_ || bot->run || bot->jump || estaRotando || !is_free()) return;
    valorRotacion_ += camara->rotarCuerpo;
    anim->set_float(body::turn, valorRotacion_);

    const bool stands_still = anim->get_float(body::gait) < still_below &&
                              (anim->in_state(body::standing_state) || anim->in_state(body::crouched_state));
    if (stands_still && std::abs(valorRotacion_) > turn_threshold) start(Rotar(valorRotacion_ > 0));
}

// Sets the side for 0.13 seconds only and then clears it. estaRotando keeps turn_in_place from
// adding to the sum or starting a second turn until the sum is back at 0.
Routine controlador::Rotar(bool Derecha) {
    estaRotando = true;
    anim->set_int(body::turn_side, Derecha ? right_turn : left_turn);
    co_await seconds(0.13F);
    anim->set_int(body::turn_side, no_turn);
    co_await seconds(0.3F);
    valorRotacion_ = 0;
    estaRotando = false;
}

void controlador::blend_walk() {
    const Vec2 stick = mp->joystick->position;
    const bool steers = stick != Vec2(0);
    // A motor that forces walking overrules the run button: the body walks straight ahead at full
    // stride, whatever the stick says.
    const bool wades = mot->forceToWalk && bot->run;
    const auto blend_stride = [&](Vec2 stride) {
        anim->damp_float(body::horizontal, stride.x, blend_seconds);
        anim->damp_float(body::vertical, stride.y, blend_seconds);
    };
    const auto stop_walking = [&](float gait) {
        anim->damp_float(body::gait, gait, blend_seconds);
        blend_stride({0, 0});
        caminar_ = false;
    };

    if (wades || (steers && !bot->run && !haciendo)) {
        anim->damp_float(body::gait, walking, blend_seconds);
        if (wades) {
            anim->damp_float(body::vertical, full_stride, blend_seconds);
        } else if (is_in_walking_gait()) {
            // The stride waits until the gait has passed 0.5; before that only the gait itself is
            // blended.
            blend_stride(stick * full_stride);
        }
        caminar_ = true;
    } else if (bot->run && !haciendo && !cargando) {
        stop_walking(running);
    } else if ((haciendo && !forzarCaminar) || (!steers && !bot->run)) {
        stop_walking(idle);
    }
}

// A pull of -0.4 or less ends the push. Between that and 0 the stride is held at 0, so nothing is
// pushed backwards: 0.5 gives a stride of 0.6, and -0.2 gives 0.
void controlador::blend_push() {
    if (!mot->empujar) return;
    const float forward = mp->joystick->position1.y;
    if (forward <= let_go_pull) {
        mot->empujar = false;
    } else {
        anim->damp_float(body::vertical, std::max(forward, 0.0F) * full_stride, blend_seconds);
    }
}

}  // namespace game
