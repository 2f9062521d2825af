/*
 * Carries the enemy's decisions between clients. The Send methods decide whether this client may
 * speak and pass the call through the server; the matching Get methods check what arrives and
 * apply it. When is_alone holds, state changes skip the network and take effect directly. owner
 * settles whose word counts, and enviando_ holds back further SendDataState calls while a change
 * is under way. Position and yaw go to the other clients alone, as corrections and not as changes
 * of state.
 */
#include "engine/net/net_view.h"
#include "game/core/game_manager.h"
#include "game/enemy/brain/enemy.h"
#include "game/enemy/health.h"
#include "game/enemy/route.h"
#include "game/network/peer_checks.h"

// A change of state is decided on one client and applied by all, the sender included, in the server's order.
namespace game {
namespace {

/// With nobody to tell, a decision is applied at once.
bool is_alone() {
    // True for 0 players as well as for a room with just this one.
    return mp->PlayerNumber() < 2;
}

}  // namespace

// While nobody is chased the master decides, and otherwise the chased player's client too.
bool EnemyMultiplayer::is_from_decider(const Sender& sender, std::string_view call) const {
    // Judged by the owner this client knows when the call arrives. While A is chased, calls from A
    // and the master pass and B's are dropped; once owner is cleared, A's are dropped too, unless
    // A was master.
    const bool decides = sender.was_master || (!WithoutOwner() && sender.nickname == owner);
    if (!decides) log::warning("dropped {} from {}, who decides nothing for the enemy", call, sender.nickname);
    return decides;
}

void EnemyMultiplayer::SendDataState(int nextState) {
    if (enviando_ || !WithoutOwner() || !mp->IsMasterClient()) return;
    // The waypoint is chosen here and sent along, so that the copies patrol to the same one; other
    // states carry 0.
    const int point = nextState == state_id::patrol ? wayPoint_->GetIdWaypoint() : 0;
    enviando_ = true;
    if (is_alone()) return SetStatusEnemy(nextState, point);
    pv_->call("GetDataState", SendTarget::AllViaServer, nextState, point);
}

void EnemyMultiplayer::GetDataState(int idState, int idWaypoint, const Sender& sender) {
    if (!is_from_master(sender, "GetDataState")) return;
    if (!StateDictionary.contains(idState)) return log::warning("dropped the unknown enemy state {}", idState);
    // Checked again on arrival, because a chase may have begun while the call was on its way, and
    // the master's older decision must not break it.
    if (WithoutOwner()) SetStatusEnemy(idState, idWaypoint);
}

void EnemyMultiplayer::SendTargetPlayerPun(const std::string& namePlayer) {
    if (is_alone()) return GetTargetPlayerPun(namePlayer);
    pv_->call("GetTargetPlayerPun", SendTarget::AllViaServer, namePlayer);
}

// The first report wins. One that crossed the stun on its way must not end it.
void EnemyMultiplayer::GetTargetPlayerPun(const std::string& namePlayer) {
    if (!WithoutOwner() || entered_ == StateEnemy::Healing) return;
    if (mp->multijugador && !is_in_room(namePlayer, "GetTargetPlayerPun")) return;
    SetPlayerChase(namePlayer);
}

void EnemyMultiplayer::SendStatusSearch(Vec3 pos) {
    // pos is not needed here: lose_target and SendStateReset pass lastTarget's own position.
    if (is_alone()) return SetStatusEnemy(state_id::search);
    pv_->request_ownership();
    pv_->call("GetStatusSearch", SendTarget::AllViaServer, pos);
}

void EnemyMultiplayer::GetStatusSearch(Vec3 pos, const Sender& sender) {
    if (!is_from_decider(sender, "GetStatusSearch") || !is_in_range(pos, "GetStatusSearch")) return;
    // The targets move first, so the search is entered with both already at the reported place.
    move_targets_to(pos);
    SetStatusEnemy(state_id::search);
}

void EnemyMultiplayer::SendStatusHeal() {
    if (is_alone()) return SetStatusEnemy(state_id::healing);
    // One client speaks for the enemy: the master while nobody is chased, otherwise the owner's.
    // The rest wait for the call.
    if (!(WithoutOwner() ? mp->IsMasterClient() : IamOwner(owner))) return;
    enviando_ = true;
    pv_->call("GetStatusHeal", SendTarget::AllViaServer);
}

void EnemyMultiplayer::GetStatusHeal(const Sender& sender) {
    if (is_from_decider(sender, "GetStatusHeal")) SetStatusEnemy(state_id::healing);
}

void EnemyMultiplayer::SendStateReset(bool justMasterClient) {
    if (is_alone()) return apply_reset(wayPoint_->GetIdWaypoint());
    if (justMasterClient && !mp->IsMasterClient()) {
        // The master leaves the end of a chase to this client, so both would wait for ever.
        if (chases_local_player()) SendStatusSearch(lastTarget->position());
        return;
    }
    enviando_ = true;
    pv_->call("GetStateReset", SendTarget::AllViaServer, wayPoint_->GetIdWaypoint());
}

void EnemyMultiplayer::GetStateReset(int idWaypoint, const Sender& sender) {
    if (is_from_master(sender, "GetStateReset")) apply_reset(idWaypoint);
}

void EnemyMultiplayer::apply_reset(int idWaypoint) {
    // With the owner cleared first, the patrol is entered as an enemy that chases nobody, and the
    // master's decisions count again.
    owner.clear();
    enemyHealth->Resetear();
    CancelInteraction();
    SetStatusEnemy(state_id::patrol, idWaypoint);
}

// useMaster wins over useOwner: with it set the master sends, with useOwner alone the chased
// player's client does, and with neither any client may. Alone there are no copies to place.
bool EnemyMultiplayer::may_place_copies(bool useMaster, bool useOwner) const {
    if (is_alone()) return false;
    return useMaster ? mp->IsMasterClient() : !useOwner || IamOwner(owner);
}

void EnemyMultiplayer::UpdatePos(Vec3 pos, bool useMaster, bool useOwner) {
    // The sender's own agent is not moved by this call.
    if (may_place_copies(useMaster, useOwner)) pv_->call("GetUpdatePos", SendTarget::Others, pos);
}

void EnemyMultiplayer::GetUpdatePos(Vec3 pos, const Sender& sender) {
    if (is_from_decider(sender, "GetUpdatePos") && is_in_range(pos, "GetUpdatePos")) agent->warp(pos);
}

void EnemyMultiplayer::UpdateRotation(float angle, bool useMaster, bool useOwner) {
    if (may_place_copies(useMaster, useOwner)) pv_->call("GetUpdateRot", SendTarget::Others, angle);
}

void EnemyMultiplayer::GetUpdateRot(float angle, const Sender& sender) {
    if (!is_from_decider(sender, "GetUpdateRot")) return;
    // Pitch and roll stay as they are on this client; the yaw alone is replaced.
    const Vec3 angles = object().angles();
    object().set_angles({angles.x, angle, angles.z});
}

}  // namespace game
