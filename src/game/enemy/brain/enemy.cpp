/*
 * Sets the enemy up, subscribes it to game events and drives its frame: update eases the look and
 * mask weights, keeps sphereLook at the eyes and then lets work act for the current state. State
 * code asks for a look or a mask through IkLookControl and MaskControl, which store flags and
 * speeds that ramp_weights follows over later frames. The owner helpers tell whether this client's
 * player is the chased one, which decides the camera to look at and whose health a blow reaches.
 */
#include "game/enemy/brain/enemy.h"

#include "engine/animation/ik/look_at.h"
#include "engine/net/net_view.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/enemy/health.h"
#include "game/enemy/look_at.h"
#include "game/enemy/route.h"
#include "game/enemy/sounds.h"
#include "game/player/controller.h"
#include "game/player/health.h"

namespace game {

DESCRIBE(CampoDeVision, FIELDS(radio, centro));

// It switches its object off when created, so the components beside it go first.
// clang-format off
DESCRIBE(EnemyMultiplayer, BASE(EnemyBody), ORDER(10),
         FIELDS(idEnemy, lastTarget, chaseSound, ShouldWait, timeToWait, timeToWaitBeforeReset),
         FIELDS(stopDistPatrol, delayIdle, timeToEnterCicleHand, HandsClips, stopDisSearch),
         FIELDS(modifiedSpeed, maxDistanceToStartRun, AttackClips, maxCloseDis, damageToPlayer),
         FIELDS(campoDeVision, sphereLook, targetToLookIk),
         CALLS(SetDamagePlayer),
         REMOTE_CALLS(GetDataState, GetTargetPlayerPun, GetStatusSearch, GetStatusHeal, GetStateReset, GetUpdatePos,
                      GetUpdateRot));
// clang-format on

void EnemyMultiplayer::created() {
    pv_ = get<NetView>();
    wayPoint_ = get<WayPoints>();
    enemyHealth = get<EnemyHealth>();
    soundEnemy_ = get<SoundEnemy>();
    comandoIk_ = get<LookAtSolver>();
    EnemyBody::created();
}

void EnemyMultiplayer::enabled() {
    EnemyBody::enabled();
    eventos->MasterClientSwitch.listen(this, [this] { isMasterSwitch_ = true; });
    eventos->PlayerLeftRoom.listen(this, &EnemyMultiplayer::PlayerLeft);
    eventos->soundPos.listen(this, &EnemyMultiplayer::Listen);
    eventos->enemigoCiego.listen(this, &EnemyMultiplayer::EnemigoCiego);
}

// Its path and its routines are gone, so it begins anew when it is switched on again.
void EnemyMultiplayer::disabled() {
    EnemyBody::disabled();
    owner.clear();
    // The flags go back too: an enviando_ left set would make SendDataState return at once after
    // the enemy is switched on again.
    ActualState = entered_ = StateEnemy::Begin;
    ShouldWait = enviando_ = false;
}

void EnemyMultiplayer::first_frame() {
    // SetBrain multiplies the scene's values in place, so it must run once per enemy. A second
    // call would compound them: at Smart, a damageToPlayer of 35 becomes 70, then 140.
    SetBrain(mp->dificultad);
    IkLookControl(0.1F, true, true);
    if (ShouldWait) start(after(timeToWait, [this] { ShouldWait = false; }));
}

void EnemyMultiplayer::update() {
    constexpr int mask_layer = 1;
    ramp_weights();
    // The sphere takes its yaw from the eyes but keeps its own pitch and roll, so a nodding head
    // does not tilt it.
    const Vec3 angles = sphereLook->angles();
    sphereLook->set_pose(eyes->position(), from_euler({angles.x, eyes->angles().y, angles.z}));
    anim->set_layer_weight(mask_layer, maskWeight_);
    work();
}

// The head moves at twice the body's rate because its limit is higher. At velocidadIk_ 0.1 the
// body needs about 2.6 seconds to reach 0.259 and the head about 4.7 to reach 0.949.
void EnemyMultiplayer::ramp_weights() {
    constexpr float most_body = 0.259F, most_head = 0.949F;
    const auto ramp = [](float& weight, bool up, float rate, float most) {
        weight = std::clamp(weight + (up ? rate : -rate) * delta_time(), 0.0F, most);
    };
    ramp(comandoIk_->body_weight, useIkBody_, velocidadIk_, most_body);
    ramp(comandoIk_->head_weight, useIkHead_, 2 * velocidadIk_, most_head);
    ramp(maskWeight_, useMask_, speedMask_, 1);
}

void EnemyMultiplayer::IkLookControl(float velocidad, bool bodyIk, bool headIk) {
    velocidadIk_ = velocidad;
    useIkBody_ = bodyIk;
    useIkHead_ = headIk;
}

void EnemyMultiplayer::MaskControl(bool useMask, float velocidad) {
    useMask_ = useMask;
    speedMask_ = velocidad;
}

void EnemyMultiplayer::look_at_chased(float local_speed) {
    constexpr float copy_speed = 10;
    // The old look is stopped first, so when no player answers to the owner's name nothing new is
    // started.
    targetToLookIk->Parar();
    if (IamOwner(owner)) return targetToLookIk->Ejecutar(mp->MainCamara, local_speed);
    if (const Ref<Object> player = mp->GetPlayerByName(owner)) {
        targetToLookIk->Ejecutar(player->get<controlador>()->posCamara[0], copy_speed);
    }
}

// target is where the agent heads now; lastTarget keeps the place that lose_target later sends out
// for the search.
void EnemyMultiplayer::move_targets_to(Vec3 point) {
    target->set_position(point);
    lastTarget->set_position(point);
}

bool EnemyMultiplayer::clip_carries_body() const {
    return EnemyBody::clip_carries_body() || anim->in_state_tagged("locomotion");
}

void EnemyMultiplayer::show_pursuit(bool beginning) {
    constexpr float ahead_within = 18;
    constexpr int ahead = 0, left = 1, right = 2;
    // The entry clip is triggered just once per pursuit, because "atacando" stays set from then
    // on. With the limit of 18 degrees, a side of 25 enters to the right, -25 to the left and 10
    // straight ahead.
    if (beginning && !anim->get_bool("atacando")) {
        UpdateAnimator(AngleAgentDesired(true), 0, false);
        const float side = AngleAgentDesired(false);
        anim->set_int("enter", side > ahead_within ? right : side < -ahead_within ? left : ahead);
        anim->set_trigger("atacar");
    }
    anim->set_bool("atacando", true);
}

bool EnemyMultiplayer::IamOwner(const std::string& nameOwner) const {
    return !mp->multijugador || (mp->PlayerNumber() > 0 && nameOwner == mp->playerName);
}

// Unlike IamOwner, this is false while nobody is chased, even when playing alone.
bool EnemyMultiplayer::chases_local_player() const {
    return !WithoutOwner() && owner == mp->playerName;
}

bool EnemyMultiplayer::isPlayerCloseEnough() const {
    if (anim->in_transition() || WithoutOwner()) return false;
    const Ref<Object> player = mp->GetPlayerByName(owner);
    return player && distance(object().position(), player->position()) < stopDisPursuit;
}

void EnemyMultiplayer::SetDamagePlayer(float damage) {
    // The clip's event can fire on several clients, but the blow lands on the local player, so
    // among several players the owner's client alone goes on.
    if (anim->in_transition() || (mp->PlayerNumber() != 1 && !IamOwner(owner))) return;
    if (distance(object().position(), mp->jugador->position()) >= stopDisPursuit * modifierDistanceDamage) return;
    // damageToPlayer was already scaled by SetBrain, so damage_factor applies just to a damage the
    // clip names. At Genius a clip's 20 becomes 100, while 0 gives 350 from a scene value of 35.
    mp->ph->Damage(damage == 0 ? damageToPlayer : damage * damage_factor());
}

}  // namespace game
