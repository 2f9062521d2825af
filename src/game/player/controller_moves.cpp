// The moves that the controller plays itself: vaults, slides and landings.

#include "engine/net/net_view.h"
#include "engine/physics/queries.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/effects/shake_preset.h"
#include "game/core/game_manager.h"
#include "game/network/peer_checks.h"
#include "game/network/player_actions.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/joystick.h"
#include "game/player/motor.h"
#include "game/player/traversal/obstacle.h"
#include "game/player/walk_to_spot.h"

namespace game {

namespace {

/// How far ahead an obstacle is noticed, and how near it is when the vault begins.
struct VaultRange {
    float notice;
    float leap;
};
constexpr VaultRange walking_range{1.45F, 1};
constexpr VaultRange running_range{4.35F, 1.4F};

constexpr float vault_glide_speed = 0.5F;
constexpr float slide_speed = 1.2F;

bool is_obstacle(const std::optional<RayHit>& hit) {
    return hit && hit->object().tag == "obstaculo";
}

}  // namespace

// preparado_ carries a vault request from where the obstacle is noticed to where the leap begins:
// asked for at a distance of 3 while running, the vault starts at 1.4. The request lapses when the
// ray hits nothing or the player no longer moves forward.
void controlador::watch_obstacles() {
    const VaultRange range = bot->run ? running_range : walking_range;
    const Vec3 direccion = posFoot->forward();
    const auto hit = cast_ray(posFoot->position(), direccion, range.notice, layerObstaculo);
    obstaculo = is_obstacle(hit);
    if (!hit || !bot->moves_forward()) {
        preparado_ = false;
    } else if (bot->jumpObstacle && !bot->crouch && !cargando) {
        preparado_ = true;
    }

    if (obstaculo && hit->distance <= range.leap && preparado_ && !haciendo && !haciendo1 && !cargando) {
        SaltarObstaculo(hit->object());
        preparado_ = false;
    }
}

void controlador::SaltarObstaculo(Object& obj) {
    const Ref<game::obstaculo> obstacle = obj.get<game::obstaculo>();
    // Left before haciendo is set, or the player would stay busy with no routine to end it.
    if (!obstacle) return;
    haciendo = true;
    if (throwObject) LiberarMano(false, true);
    start(SaltarObstacle(obstacle));
}

// Glides the body to the obstacle's point while the animation plays, with the camera held along
// the point's yaw. The action is shown for 0.8 seconds, and 0.2 seconds later everything that was
// changed here is handed back.
Routine controlador::SaltarObstacle(Ref<game::obstaculo> obstacle) {
    fuerzaRootPosition = obstacle->fuerza;
    const Ref<Object> point = obstacle->GetPos(object());
    mp->posicionar->Parametros(point, vault_glide_speed, {0, 0}, 0);
    mp->posicionar->AjustarSeguir(false, false, false, false, "", 1);
    if (mp->multijugador) {
        // The height is left out to make room for the force: x, z and fuerza travel as the x, y
        // and z of one vector, and SetPosObstacle must unpack them in the same order.
        const Vec3 packed(point->position().x, point->position().z, obstacle->fuerza);
        mot->pv->call("SetPosObstacle", SendTarget::Others, packed);
    }
    camara->SpeedAngleReset(0.4F);
    camara->AcoplarAnguloXY(mascara ? cam::yaw_held : cam::both_held);
    camara->SendAngles(45, point->angles().y);
    // Paired with OnColider a second later. A new way out between the two must call that as well.
    obstacle->OffColider();
    conRotacion = false;
    set_action(Action::Vault);
    co_await seconds(0.8F);

    set_action(Action::None);
    if (!mascara) camara->steer_pitch(5, 0.9F, cam::pitch_held);
    co_await seconds(0.2F);

    get<ShakeSetting>()->SendEvent("obstaculo");
    obstacle->OnColider();
    mp->posicionar->seguir = false;
    camara->Reset();
    Reset();
}

// Plays the owner's vault on this copy of the body. Sender and range are checked before any value
// is used.
void controlador::SetPosObstacle(Vec3 packed, const Sender& sender) {
    if (!is_from_owner(sender, "SetPosObstacle") || !is_in_range(packed, "SetPosObstacle")) return;
    // The second packed number is the world's z; the height is the one this copy already has.
    const Vec3 target(packed.x, object().position().y, packed.y);
    get<AnimPun>()->AjustarSeguir(target, Vec3(0), packed.z, CloneActionCode{.action = Action::Vault});
}

void controlador::Deslizarse() {
    if (!deslizandose) start("Slide", Slide());
}

// Stopping the routine skips its remaining steps, so the flag and the speed that it would have put
// back are put back here.
void controlador::StopSlide() {
    stop("Slide");
    deslizandose = false;
    mot->SpeedModifier = 1;
}

Routine controlador::Slide() {
    deslizandose = true;
    AnimPun::animPun->Deslizarse();
    anim->set_trigger(body::slide);
    play_own_sound({mp->sm->Slide}, 0.1F, "jugador");
    mot->SpeedModifier = slide_speed;
    camara->steer_pitch(20, 1);
    co_await seconds(0.7F);

    mot->SpeedModifier = 1;
    camara->Reset();
    // Cleared first, since crouching stops a slide that still runs.
    deslizandose = false;
    if (ShouldBeCrouch) {
        bot->blockCrouch = true;
        bot->ForceCrouch();
    }
}

void controlador::play_own_sound(const ClipSet& clips, float volume, const char* template_name) const {
    mp->sm->PlayClipAtPoint({.pos = object().position(),
                             .volumen = volume,
                             .minDistance = 50,
                             .maxDistance = 60,
                             .sonidos = clips,
                             .effectName = template_name});
}

// Compares the present height with the one where the fall began. With a distanciaAterrizar of 3
// and a start at 10, landing at 7.5 is soft, while 7 or lower is hard.
body::Landing controlador::landing_from(float height) const {
    return object().position().y > height - distanciaAterrizar ? body::soft_landing : body::hard_landing;
}

// Acts only when the ground contact changes. A set fallStart_ means that a fall is under way, so
// the early return covers both steady states: standing with no fall noted, and falling with one
// noted. The start height must be read before it is reset.
void controlador::watch_falls() {
    if (mp->ph->muerto || mot->is_grounded() != fallStart_.has_value()) return;
    if (fallStart_) {
        start(landing_from(*fallStart_) == body::soft_landing ? AterrizarDespacio() : AterrizarFuerte());
        fallStart_.reset();
    } else {
        fallStart_ = object().position().y;
    }
    // fallStart_ has just changed, so this reports true on landing and false on leaving the
    // ground.
    AnimPun::animPun->SetOnGround(!fallStart_);
}

// Marks the player with haciendo1, not haciendo, so blend_walk keeps working during a soft landing
// while a vault has to wait.
Routine controlador::AterrizarDespacio() {
    haciendo1 = true;
    bot->CancelLookBack();
    anim->set_int(body::landing, body::soft_landing);
    if (!mascara) {
        const float pitch = camara->angle.x;
        // A view outside 5 to 60 degrees is brought just inside, so 70 goes to 59 and 2 goes to
        // 10. One already inside is not steered.
        if (pitch > 60 || pitch < 5) {
            camara->steer_pitch(pitch > 60 ? 59 : 10, 1);
        } else {
            camara->AcoplarAnguloXY(cam::no_axis);
        }
    }
    co_await seconds(0.2F);

    anim->set_int(body::landing, body::no_landing);
    camara->Reset();
    haciendo1 = false;
}

// Sets haciendo for 0.9 seconds, which stops the walk unless forzarCaminar is set, and also makes
// PlayerHealth ignore damage that is not forced. The view dips to 85 and comes back to 15, except
// with mascara.
Routine controlador::AterrizarFuerte() {
    haciendo = true;
    bot->CancelLookBack();
    anim->set_int(body::landing, body::hard_landing);
    if (!mascara) camara->steer_pitch(85, 0.6F);
    co_await seconds(0.3F);

    if (!mascara) camara->steer_pitch(15, 0.2F);
    co_await seconds(0.6F);

    anim->set_int(body::landing, body::no_landing);
    camara->Reset();
    haciendo = false;
}

}  // namespace game
