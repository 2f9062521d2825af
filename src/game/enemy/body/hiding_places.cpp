/*
 * Provides the stages in which an enemy searches a hiding place. The ground underfoot yields the
 * place, which is then claimed, searched and released. `hide_` holds the claim between the stages,
 * so a search without one ends at once. The release, here or in `CancelInteraction`, must follow a
 * claim, or the place stays marked.
 */
#include "game/core/placement.h"
#include "game/enemy/body/body.h"
#include "game/world/doors/locker.h"

namespace game {

Ref<AIhide> EnemyBody::begin_hiding_action() {
    obsInteract = false;
    hidePlaceInteract = true;
    return marker_of(std::exchange(grd_, nullptr), listaHidePlace);
}

Routine EnemyBody::claim_hiding_place(Ref<AIhide> place) {
    hide_ = place;
    place->IsInteracion(true);
    listaHidePlace.clear();
    // A place of this type is only claimed: the agent is not stopped, and the search stage skips
    // it too.
    if (place->typeHide == TypeHide::cama) co_return;

    stop_agent();
    UpdateAnimator(0, 0, false);
    if (!place->isPlayerHere) co_return;
    while (place && (place->isPlayerEntering || place->isPlayerExiting)) co_await next_frame();
}

Routine EnemyBody::search_hiding_place() {
    constexpr float signal_time = 0.4F, glide_speed = 0.4F, turn_speed = 0.35F, holding_rate = 4;
    constexpr float check_time = 2.9F, find_time = 3.4F;
    if (!hide_ || hide_->typeHide == TypeHide::cama) co_return;

    // Decided once, before the waits, so that state, action and duration agree even if the player
    // leaves meanwhile.
    const bool occupied = hide_->isPlayerHere;
    const std::string state = occupied ? "find" : "locker";
    const Vec3 stand = hide_->GetPos()->position();
    const float yaw = hide_->GetPos()->angles().y;
    agent->reset_path();
    useRoot = false;
    co_await wait_until_free_for(state);
    // The place may have gone during the wait.
    if (!hide_) co_return;

    fuerzaAnim = hide_->fuerzaAnim;
    // Started rather than awaited, so that the glide below runs during the signal.
    start(Accion("accion", static_cast<int>(occupied ? EnemyAction::FindInLocker : EnemyAction::CheckLocker),
                 signal_time));
    if (const Ref<taquilla> locker = hide_->TaquillaDoor) {
        locker->locker->play(occupied ? "find" : "check");
        if (occupied && locker->PlayerOwner) start(locker->ForzarSalir());
    }
    setPosRot_->setPosRot(object(), object().position(), stand, {0, yaw}, glide_speed, turn_speed, true);
    if (occupied) {
        found_player(stand, yaw);
        co_await wait_for_state(state);
        useRoot = true;
    }
    for (const float end = now() + (occupied ? find_time : check_time); now() < end;) {
        // Pulls the body back to the stand against the clip's root motion, by about 7% of the gap
        // per frame at 60 frames a second.
        if (occupied) object().set_position(lerp(object().position(), stand, holding_rate * delta_time()));
        co_await next_frame();
    }
}

void EnemyBody::end_hiding_action() {
    if (hide_) std::exchange(hide_, nullptr)->IsInteracion(false);
    agent->reset_path();
    CheckPath();
    give_body_back();
}

}  // namespace game
