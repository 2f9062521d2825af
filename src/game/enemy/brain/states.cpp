/*
 * Runs one step of the current state each time `work` is called. The steps move the enemy and then
 * share a set of checks for healing, obstacles, sight and noise. A check that leads to another
 * state first puts the enemy into Wait and then sends the request, so a request that is applied on
 * the spot is not overwritten by Wait. `work_wait` repeats the reset if nothing follows in time.
 */
#include "engine/physics/collider.h"
#include "game/enemy/brain/enemy.h"
#include "game/enemy/can_see.h"
#include "game/enemy/health.h"

namespace game {

void EnemyMultiplayer::work() {
    switch (ActualState) {
        // Begin lasts until `ShouldWait` clears, and then asks for idle.
        case StateEnemy::Begin: return ShouldWait ? void() : rest();
        case StateEnemy::Idle: return work_idle();
        case StateEnemy::Patrol: return work_patrol();
        case StateEnemy::Chase: return work_chase();
        case StateEnemy::Attack: return work_attack();
        case StateEnemy::Search: return work_search();
        case StateEnemy::Ear: return;
        case StateEnemy::Cinematic: return work_cinematic();
        case StateEnemy::Healing: return work_healing();
        case StateEnemy::Wait: return work_wait();
    }
}

void EnemyMultiplayer::work_idle() {
    constexpr int look_about = 3;
    stand();
    useRoot = true;
    // A true result means that the enemy is already waiting to heal, so nothing else in this step
    // may send another state.
    if (heal_check()) return;
    if (now() > tiempoReposo_) {
        ChangeState(StateEnemy::Wait);
        SendDataState(state_id::patrol);
    } else if (now() >= delayTimeTurn_) {
        delayTimeTurn_ = now() + 2 * delayIdle;
        start(TurnIdle(look_about));
    }
    sight_check();
    noise_check();
    gesture();
}

void EnemyMultiplayer::work_patrol() {
    // The order matters: a running scene blocks everything, and healing comes before an obstacle
    // on the way.
    if (cinematica || heal_check() || obstacle_check()) return;
    if (has_arrived()) {
        rest();
        Moverse(Vec3(0));
    } else {
        Moverse(agent->desired_velocity());
    }
    sight_check();
    noise_check();
    gesture();
}

void EnemyMultiplayer::work_search() {
    constexpr float run_from = 1.5F, peer_within = 2.5F;
    keep_hands_on_saw();
    if (cinematica || heal_check() || obstacle_check()) return;
    // Set again in each step, as the list of hiding places ahead can change during the walk.
    stop_at(stopDisSearch);
    if (has_arrived()) {
        useRoot = false;
        rest();
        Moverse(Vec3(0));
    } else {
        // The look flags that `enter_search` set to false become true near the goal. With a
        // stopping distance of 2 this happens within 5.
        if (RemainingDistance() < peer_within * agent->stopping_distance) IkLookControl(0.2F, true, true);
        // Full pace is kept for long ways. With `maxDistanceToStartRun` 10 the enemy runs from a
        // distance of 15 upwards and otherwise uses `walking_pace`.
        const float forward = RemainingDistance() >= run_from * maxDistanceToStartRun ? 1 : walking_pace();
        UpdateRotation(agent->desired_velocity(), false);
        UpdateAnimator(AngleAgentDesired(true), forward, false, true, 0.25F);
    }
    sight_check();
}

void EnemyMultiplayer::work_cinematic() {
    if (hidePlaceInteract) return;
    // `lastState` is what the scene interrupted. A chase or an attack is taken up again if its
    // player is still known, and anything else ends in a reset.
    if ((lastState == StateEnemy::Chase || lastState == StateEnemy::Attack) && !WithoutOwner()) {
        SetPlayerChase(owner);
    } else {
        ResetEnemy(true);
    }
}

void EnemyMultiplayer::work_healing() {
    anim->set_int("manos", 0);
    Moverse(Vec3(0));
    // Tested before the stun is set again, so that the step that finds full health leaves the
    // animation free for idle.
    if (enemyHealth->HealingComplete()) {
        anim->set_int("aturdido", 0);
        return rest();
    }
    MaskControl(false, 0.3F);
    IkLookControl(0.5F, false, false);
    anim->set_int("aturdido", 1);
    anim->set_bool("atacando", false);
    // Regeneration does not begin while an action is still running, since the action needs its own
    // motion.
    if (cinematica || obsInteract || hidePlaceInteract) return;
    set_action(EnemyAction::None);
    useRoot = false;
    stop_agent();
    agent->speed = 0;
    // Called in each step, but it starts only one regeneration, because `Healing` does nothing
    // while one runs.
    enemyHealth->Healing();
    get<CapsuleCollider>()->set_trigger(true);
}

void EnemyMultiplayer::work_wait() {
    stand();
    IkLookControl(0.2F, false, false);
    if (!cinematica) useRoot = false;
    // Two things end the wait: a change of master outside a scene, or the deadline. The flag is
    // cleared first so that one change causes one reset.
    if ((isMasterSwitch_ && !cinematica) || timeReset_ < now()) {
        isMasterSwitch_ = false;
        ResetEnemy(true);
    }
}

void EnemyMultiplayer::stand() {
    Moverse(Vec3(0));
    stop_agent();
    agent->speed = 0;
}

void EnemyMultiplayer::keep_hands_on_saw() {
    anim->set_int("manos", 0);
    MaskControl(false, 0.2F);
}

void EnemyMultiplayer::rest() {
    ChangeState(StateEnemy::Wait);
    SendDataState(state_id::idle);
}

// It must not stop short of the ground before a hiding place.
void EnemyMultiplayer::stop_at(float distance) {
    constexpr float before_hiding_place = 0.2F;
    agent->stopping_distance = listaHidePlace.empty() ? distance : before_hiding_place;
}

bool EnemyMultiplayer::heal_check() {
    if (!enemyHealth->ShouldHeal()) return false;
    ChangeState(StateEnemy::Wait);
    Moverse(Vec3(0));
    SendStatusHeal();
    return true;
}

bool EnemyMultiplayer::obstacle_check() {
    // True means that the interaction has taken over, and the caller must not move the enemy in
    // this step.
    if (cinematica || !ShouldInteract()) return false;
    MaskControl(false, 0.4F);
    IkLookControl(0.5F, false, false);
    anim->set_int("manos", 0);
    InteractuarObsHide();
    return true;
}

void EnemyMultiplayer::sight_check() {
    // While a player is already being chased, no other can draw the enemy away.
    if (!WithoutOwner()) return;
    const std::optional<std::string> seen = CanSeePlayer();
    if (!seen) return;
    ChangeState(StateEnemy::Wait);
    Moverse(Vec3(0));
    SendTargetPlayerPun(*seen);
}

void EnemyMultiplayer::noise_check() {
    if (!CanEar()) return;
    // The noise is used up here, so that it is answered only once.
    escuchar = false;
    ChangeState(StateEnemy::Wait);
    // The targets move first, because the message carries the position read from `lastTarget`.
    move_targets_to(targetSound->position());
    SendStatusSearch(lastTarget->position());
}

void EnemyMultiplayer::gesture() {
    constexpr int first_gesture = 2;
    if (tiempoCicloHand_ >= now()) return;
    tiempoCicloHand_ = now() + timeToEnterCicleHand;
    // Draws from 2 to below `HandsClips`, without repeating the last gesture if there is another.
    // With 5 clips that is 2, 3 or 4, while 0 is the value that other states set to clear the
    // hands.
    start(Accion("manos", CanSee::randomNumber(amountCicleHand_, first_gesture, HandsClips), 0.3F));
}

}  // namespace game
