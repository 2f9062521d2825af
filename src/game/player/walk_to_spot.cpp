/*
 * Moves the local player to a target in one of three ways: a glide that stays on the spot, a walk
 * that ends there, or a follow in the horizontal plane. `Parametros` must come first, because it
 * stores the target, speeds and angle that the others use. The routines talk to their callers
 * through flags: `listo` reports arrival, while clearing `seguir` or `mirar` ends a glide, a
 * follow or a turn of the view. Glides and follows do not stop on arrival.
 */
#include "game/player/walk_to_spot.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/glide.h"
#include "game/core/helpers.h"
#include "game/network/player_actions.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/footsteps.h"
#include "game/player/joystick.h"
#include "game/player/motor.h"

namespace game {

DESCRIBE(Posicionar);

namespace {

constexpr float glide_arrival = 0.1F;
constexpr float longest_glide = 2;

constexpr float walk_arrival = 0.02F;
constexpr float longest_walk = 3;
constexpr float last_stride = 0.2F;  ///< nearer than this the legs rest
constexpr float step_seconds = 0.6F;

// Nothing in this class undoes these settings, so whoever asks for a move must give the player
// back afterwards.
controlador& seize_player(bool lock_joystick) {
    if (lock_joystick) mp->joystick->Lock();
    controlador& player = mp->controller();
    player.anim->set_bool(body::force_to_stand, true);
    player.haciendo = true;
    return player;
}

void stride_towards(controlador& player, Vec3 way) {
    // Measured in the player's own space, so the legs match the way even when the body faces
    // elsewhere: a spot straight behind gives vertical -1 and horizontal 0. `way` must not be
    // zero, since it is normalized.
    const Vec3 direction = player.object().direction_to_local(normalized(way));
    player.anim->damp_float(body::gait, 1, 0.05F);
    player.anim->set_float(body::vertical, direction.z);
    player.anim->set_float(body::horizontal, direction.x);
}

}  // namespace

// The moving routines read `target` afresh each frame, so a call during a move redirects it.
// `Mirar` works on copies and keeps its old angle.
void Posicionar::Parametros(const Ref<Object>& Target, float SpeedPos, Vec2 Angle, float SpeedAngle) {
    target = Target;
    speedPos = SpeedPos;
    angle = Angle;
    speedAngle = SpeedAngle;
}

void Posicionar::AjustarSeguir(bool lockJoystick, bool conRotacion, bool multiplayer, bool vertical,
                               const std::string& parametros, float fuerzaAnimMultiplayer) {
    controlador& player = seize_player(lockJoystick);
    // Ends a turn of the view left over from `AjustarPosicion`, which would go on beside the
    // glide.
    mirar = false;
    player.mot->noGravedad = useVectorY = vertical;
    player.restaurarRotacion = true;
    // Two glides at once would each move the player the whole way.
    restart("SetPos1", SetPos1(conRotacion));
    // The copies get the position and angles as they are now, and nothing at all when `parametros`
    // is empty.
    if (multiplayer && !parametros.empty()) {
        AnimPun::animPun->AjustarSeguir(target->position(), Vec3(angle, 0), fuerzaAnimMultiplayer, parametros);
    }
}

Routine Posicionar::SetPos1(bool conRotacion) {
    const Ref<controlador> player = mp->controller();
    seguir = true;
    listo = false;
    Glide glide(player->object(), player->object().position(), angle.y,
                {.speedPos = speedPos, .speedRot = speedAngle, .conRotacion = conRotacion, .useVectorY = useVectorY});
    player->camara->FixAngleSide();

    const float deadline = now() + longest_glide;
    while (seguir) {
        if (useVectorY) player->anim->set_bool(body::force_to_stand, true);
        // Two seconds count as arrival even if the player is stuck, so nobody waits on `listo` for
        // ever. The loop goes on holding the player to the spot until `seguir` is cleared.
        if (glide.distance_to(target->position()) < glide_arrival || now() > deadline) listo = true;
        glide.step(player->object(), target->position(), angle.y);
        co_await next_frame();
    }
}

void Posicionar::AjustarPosicion(bool lockJoyStick) {
    seize_player(lockJoyStick);
    // `SetPos` loops while this is false; a true left by an earlier move would end the walk before
    // its first step.
    listo = false;
    start(SetPos());
    start(Mirar(angle, speedAngle));
}

Routine Posicionar::SetPos() {
    const Ref<controlador> player = mp->controller();
    // Height is left out, so a spot above or below the feet still counts as reached.
    const auto way_left = [&] { return flat(target->position() - player->object().position()); };
    player->restaurarRotacion = player->forzarCaminar = true;

    const float deadline = now() + longest_walk;
    float next_step = now();
    for (float t = 0; !listo;) {
        // The first footstep sounds at once and the next ones 0.6 seconds apart, with none in the
        // last 0.2 of the way.
        if (now() >= next_step && length(way_left()) > last_stride) {
            player->pasos->ForceStep(0.7F);
            next_step = now() + step_seconds;
        }
        Object& walker = player->object();
        walker.set_position(Metodos::MoveXZ(walker.position(), target->position(), speedPos, t, false));

        const Vec3 way = way_left();
        // After three seconds the walk ends where the player is, without a jump to the spot.
        listo = length(way) < walk_arrival || now() > deadline;
        if (listo || length(way) < last_stride) {
            player->forzarCaminar = false;
        } else {
            stride_towards(*player, way);
        }
        // No wait on the last pass, so the routine ends in the frame that sets `listo`.
        if (!listo) co_await next_frame();
    }
}

Routine Posicionar::Mirar(Vec2 angulo, float speed) {
    const Ref<cam> view = mp->controller().camara;
    mirar = true;
    view->SpeedAngleReset(speed);
    view->FixAngleSide();
    view->AcoplarAnguloXY(cam::both_held);
    // Arrival does not end this; the angles are sent until someone clears `mirar`.
    while (mirar) {
        view->SendAngles(angulo.x, angulo.y);
        co_await next_frame();
    }
}

void Posicionar::AjustarSeguirCamino(bool lockJoystick) {
    // Ends a walk still under way in `SetPos`, which would pull at the player together with the
    // follow.
    listo = true;
    mirar = false;
    seize_player(lockJoystick);
    start(SeguirRotarCaminoXZ());
}

Routine Posicionar::SeguirRotarCaminoXZ() {
    seguir = true;
    for (float t = 0; seguir;) {
        Object& player = *mp->jugador;
        player.set_position(Metodos::MoveXZ(player.position(), target->position(), speedPos, t, false));
        player.set_angles(Metodos::Rotar(axis::up, player.angles(), Vec3(angle, 0), speedAngle, t));
        co_await next_frame();
    }
}

}  // namespace game
