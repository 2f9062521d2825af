/*
 * Steers the enemy's look and mask around obstacles and its search of hiding places. HidePlace
 * runs as a routine in the Cinematic state and finishes through end_hiding_action, directly or by
 * way of give_up_search.
 */
#include "game/enemy/brain/enemy.h"

namespace game {

void EnemyMultiplayer::obstacle_began(TypeObstacle type) {
    if (entered_ == StateEnemy::Chase && type != TypeObstacle::narrow) {
        IkLookControl(0.2F, type != TypeObstacle::climb, true);
    }
}

void EnemyMultiplayer::obstacle_passed() {
    // A hunt fades the mask out at 0.4 a second, 2.5 seconds from full; otherwise it fades in at
    // 0.1, which takes 10.
    const bool hunts =
        entered_ == StateEnemy::Chase || entered_ == StateEnemy::Attack || entered_ == StateEnemy::Search;
    IkLookControl(0.2F, true, true);
    MaskControl(!hunts, hunts ? 0.4F : 0.1F);
}

Routine EnemyMultiplayer::HidePlace() {
    const Ref<AIhide> place = begin_hiding_action();
    ChangeState(StateEnemy::Cinematic);
    if (!place) co_return end_hiding_action();
    if (place->isInteraction) co_return give_up_search();

    // Claiming takes time, so a place that was occupied is checked again afterwards: the player
    // may have left or the place be gone. One that was empty from the start is searched anyway.
    const bool was_occupied = place->isPlayerHere;
    co_await claim_hiding_place(place);
    if (was_occupied && !(place && place->isPlayerHere)) co_return give_up_search();
    co_await search_hiding_place();
    end_hiding_action();
}

void EnemyMultiplayer::found_player(Vec3 stand, float yaw) {
    UpdatePos(stand, WithoutOwner(), !WithoutOwner());
    UpdateRotation(yaw, WithoutOwner(), !WithoutOwner());
}

void EnemyMultiplayer::give_up_search() {
    end_hiding_action();
    ChangeState(StateEnemy::Wait);
    if (WithoutOwner() || IamOwner(owner)) ResetEnemy(true);
}

}  // namespace game
