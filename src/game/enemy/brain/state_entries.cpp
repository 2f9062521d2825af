/*
 * Applies a state that arrives as a number. `SetStatusEnemy` looks the id up, runs the matching
 * `enter_` method to set up sound, agent, animation and look target, and only then makes the state
 * current through `ChangeState`. The per-frame work reads what is prepared here, above all
 * `owner`, the timers and `lastState`. `SetPlayerChase`, `ResetEnemy` and `PlayerLeft` handle who
 * is being chased and fall back to Wait when that player cannot be followed.
 */
#include "engine/net/net_view.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/enemy/brain/enemy.h"
#include "game/enemy/health.h"
#include "game/enemy/look_at.h"
#include "game/enemy/route.h"
#include "game/enemy/sounds.h"

namespace game {

const std::map<int, StateEnemy> EnemyMultiplayer::StateDictionary{
    {state_id::patrol, StateEnemy::Patrol},       {state_id::idle, StateEnemy::Idle},
    {state_id::chase, StateEnemy::Chase},         {state_id::attack, StateEnemy::Attack},
    {state_id::search, StateEnemy::Search},       {state_id::ear, StateEnemy::Ear},
    {state_id::cinematic, StateEnemy::Cinematic}, {state_id::healing, StateEnemy::Healing},
};

// Wait is treated as a pause, not as a state worth remembering. Going Chase, Wait, Cinematic
// leaves `lastState` at Chase, which `work_cinematic` later relies on to resume the chase. The
// reset deadline is set only on the way into Wait from another state.
void EnemyMultiplayer::ChangeState(StateEnemy newState) {
    if (ActualState != StateEnemy::Wait) {
        if (ActualState != StateEnemy::Begin) lastState = ActualState;
        if (newState == StateEnemy::Wait) timeReset_ = now() + timeToWaitBeforeReset;
    }
    ActualState = newState;
}

void EnemyMultiplayer::SetStatusEnemy(int idState, int idWaypoint) {
    // `at` throws on an id that the table lacks, so such an id changes nothing.
    const StateEnemy state = StateDictionary.at(idState);
    isMasterSwitch_ = false;
    entered_ = state;
    switch (state) {
        case StateEnemy::Idle: enter_idle(); break;
        case StateEnemy::Patrol:
            // Without a waypoint the call starts over as idle, so `entered_` is overwritten and
            // Patrol does not become the current state.
            if (!enter_patrol(idWaypoint)) return SetStatusEnemy(state_id::idle);
            break;
        case StateEnemy::Chase: enter_chase(); break;
        case StateEnemy::Attack: enter_attack(); break;
        case StateEnemy::Search: enter_search(); break;
        case StateEnemy::Healing: enter_healing(); break;
        case StateEnemy::Cinematic: cinematica = true; break;
        default: break;
    }
    enviando_ = false;
    ChangeState(state);
}

// Common ground of idle and patrol. `owner` is emptied because `sight_check` looks for players
// only while there is none. The action is left alone during an obstacle interaction.
void EnemyMultiplayer::calm_down() {
    owner.clear();
    get<CapsuleCollider>()->set_trigger(true);
    if (!obsInteract) set_action(EnemyAction::None);
    anim->set_int("aturdido", 0);
    anim->set_bool("atacando", false);
    IkLookControl(0.2F, true, true);
    MaskControl(true, 0.1F);
    targetToLookIk->Ejecutar(sphereLook->child(0), 2);
}

void EnemyMultiplayer::enter_idle() {
    soundEnemy_->ChainSawSound(0.3F, 0.55F, 0.1F, 0, 0);
    // A copy that is behind the master with its regeneration would otherwise keep another health.
    enemyHealth->finish_healing();
    stop("Destino");
    calm_down();
    tiempoReposo_ = now() + delayIdle;
    // Half way through the rest comes one turn. With `delayIdle` 4 it falls at 2 s, and
    // `work_idle` then moves the next to 10 s, past the end of the rest at 4 s.
    delayTimeTurn_ = now() + delayIdle / 2;
}

bool EnemyMultiplayer::enter_patrol(int idWaypoint) {
    calm_down();
    chaseSound->StopSound(idEnemy);
    const Ref<Object> point = wayPoint_->GetWaypointById(stopDistPatrol, speedPatrol, idWaypoint);
    // False tells `SetStatusEnemy` to use idle. By then the enemy is already calmed and its chase
    // sound stopped.
    if (!point) return false;
    target->set_position(point->position());
    SetDestinationAgent(0, false);
    useRoot = true;
    resume_agent(speedPatrol, stopDistPatrol);
    return true;
}

void EnemyMultiplayer::enter_chase() {
    // The chase sound is started only on the client of the chased player.
    if (IamOwner(owner)) chaseSound->StartSound(idEnemy, owner);
    soundEnemy_->ChainSawSound(0.4F, 0.8F, 0.3F, 0, 45);
    anim->set_int("aturdido", 0);
    // A chase begins on seeing the head but goes on by seeing the legs. Without this grace, a player behind a table
    // would be found and lost in turn, frame by frame.
    tiempoNoVisible_ = now() + timeNoVisible;
    useRoot = true;
    escuchar = false;
    resume_agent(speedPursuit, stopDisPursuit);
    SetDestinationAgent(repath_interval, false);
    MaskControl(false, 0.3F);
    look_at_chased(7);
}

void EnemyMultiplayer::enter_attack() {
    constexpr int opening_blows = 3;
    escuchar = false;
    agent->stopped = true;
    agent->speed = 0;
    useRoot = false;
    velocidadTurn = speedTurn;
    anim->set_bool("atacando", true);
    // The first blow falls at once, but only if the enemy already faces the right way.
    if (faces_its_way()) strike(opening_blows);
    SetDestinationAgent(repath_interval, false);
    look_at_chased(10);
    MaskControl(false, 0.3F);
}

void EnemyMultiplayer::enter_search() {
    owner.clear();
    chaseSound->StopSound(idEnemy);
    soundEnemy_->ChainSawSound(0.3F, 0.74F, 0.1F, 0, 33);
    useRoot = true;
    escuchar = false;
    resume_agent(speedSearch, stopDisSearch);
    SetDestinationAgent(0, true);
    IkLookControl(0.2F, false, false);
    targetToLookIk->Ejecutar(lastTarget, 2);
    MaskControl(false, 0.3F);
}

void EnemyMultiplayer::enter_healing() {
    owner.clear();
    chaseSound->StopSound(idEnemy);
    soundEnemy_->ChainSawSound(0.3F, 0, 0.3F, 0, 0);
    stop("Destino");
    anim->set_bool("atacando", false);
    anim->set_bool("atacar", false);
    anim->set_int("manos", 0);
    // Health is forced to 0 because a copy may not have seen the last hit. With full health there,
    // `work_healing` would find the healing complete and go straight to rest.
    enemyHealth->Health = 0;
    escuchar = false;
    // A running scene or interaction keeps its own action and root motion. `work_healing` sets
    // both once it is over.
    if (!cinematica && !obsInteract) {
        set_action(EnemyAction::None);
        useRoot = false;
    }
    targetToLookIk->Parar();
    MaskControl(false, 0.3F);
}

// In multiplayer the chased player's own client asks for ownership of the enemy. If the player
// cannot be found, only that client asks for a reset.
void EnemyMultiplayer::SetPlayerChase(const std::string& playerName) {
    if (mp->multijugador && IamOwner(playerName) && !pv_->is_mine()) pv_->request_ownership();
    owner = playerName;
    targetPlayer = mp->GetPlayerByName(owner);
    if (targetPlayer) {
        move_targets_to(targetPlayer->position());
        SetStatusEnemy(state_id::chase);
    } else if (IamOwner(owner)) {
        ResetEnemy(true);
    }
}

void EnemyMultiplayer::ResetEnemy(bool justMasterClient) {
    ChangeState(StateEnemy::Wait);
    // `ChangeState` leaves the deadline alone when the state is already Wait. Without this line,
    // `work_wait` would find it expired in each frame and send the reset again and again.
    timeReset_ = now() + timeToWaitBeforeReset;
    enviando_ = false;
    SendStateReset(justMasterClient);
}

void EnemyMultiplayer::PlayerLeft(const std::string& playerName) {
    // The departure of a player who is not being chased does not disturb the enemy.
    if (playerName != owner) return;
    if (mp->IsMasterClient()) {
        owner.clear();
        if (mp->multijugador) pv_->request_ownership();
    }
    ResetEnemy(true);
}

}  // namespace game
