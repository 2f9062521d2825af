/*
 * Runs one frame of a chase or an attack. In both, healing or an obstacle may take over, and the
 * work differs by owner: the chased player's client judges sight and path, while a copy follows
 * targetPlayer wherever it is. Arriving turns a chase into an attack, falling behind turns it
 * back, and lose_target leads out of either into Wait.
 */
#include "game/enemy/brain/enemy.h"

// Every client moves between chase and attack by itself. Only the chased player's client ends the pursuit.
namespace game {

void EnemyMultiplayer::work_chase() {
    keep_hands_on_saw();
    if (cinematica) return;
    UpdateRotation(agent->desired_velocity(), false);
    if (heal_check() || obstacle_check()) return;
    stop_at(stopDisPursuit);
    if (!targetPlayer) return lose_target();
    IamOwner(owner) ? chase_local_player() : chase_copy();
}

void EnemyMultiplayer::chase_local_player() {
    const bool visible = PlayerVisible(false);
    if (!hayCamino) return lose_target();
    if (!visible) {
        IkLookControl(0.2F, false, false);
        // Until the deadline set at the last sighting, the enemy runs on without seeing the
        // player. PlayerVisible has usually moved the targets to the player's real place even so,
        // except while ciego is set, when they stay at the last one.
        return now() < tiempoNoVisible_ && IsTargetPlayerSameTag() ? run_on(true) : lose_target();
    }
    IkLookControl(0.4F, true, true);
    tiempoNoVisible_ = now() + timeNoVisible;
    if (!has_arrived()) return run_on(true);
    Moverse(Vec3(0));
    SetStatusEnemy(state_id::attack);
}

void EnemyMultiplayer::chase_copy() {
    const bool visible = PlayerVisible(true);
    // A lost view changes a copy's look but does not end its chase.
    IkLookControl(visible ? 0.2F : 0.3F, visible, visible);
    move_targets_to(targetPlayer->position());
    has_arrived() ? SetStatusEnemy(state_id::attack) : run_on(false);
}

void EnemyMultiplayer::run_on(bool smooth) {
    // At Medium with a scene distance of 20 and no modifiedSpeed, 25 left to go gives a forward of
    // 1, and 10 gives the pace of 0.3.
    const bool runs = RemainingDistance() >= maxDistanceToStartRun && brain != EnemyBrain::Stupid;
    UpdateAnimator(AngleAgentDesired(true), runs ? 1 : clamp01(modifiedSpeed + walking_pace()), false, smooth, 0.2F);
}

void EnemyMultiplayer::work_attack() {
    constexpr float slack = 0.5F;
    keep_hands_on_saw();
    if (cinematica) return;
    UpdateAnimator(AngleAgentDesired(true), 0, false);
    IkLookControl(0.4F, true, true);
    stand();
    if (heal_check()) return;
    if (!targetPlayer || !hayCamino) return lose_target();
    if (!IamOwner(owner)) {
        move_targets_to(targetPlayer->position());
    } else if (!PlayerVisible(false)) {
        // PlayerVisible also moves the targets to the player, which the other branch does by hand,
        // so has_arrived below measures against the current place.
        return lose_target();
    }
    if (obstacle_check()) return;
    stop_at(stopDisPursuit);
    // The slack stops flicker between the two states: with a stopping distance of 2, a chase turns
    // to attack at 2, but the attack goes back to chasing beyond 2.5.
    has_arrived(slack) ? face_and_strike() : SetPlayerChase(owner);
}

void EnemyMultiplayer::face_and_strike() {
    UpdateAnimator(turn_towards(targetPlayer->position() - object().position()), 0, true);
    if (may_strike()) strike(AttackClips);
    useRoot = RemainingDistance() > maxCloseDis;
    UpdateRotation(target->position() - object().position(), true);
}

void EnemyMultiplayer::lose_target() {
    ChangeState(StateEnemy::Wait);
    if (IamOwner(owner)) SendStatusSearch(lastTarget->position());
}

}  // namespace game
