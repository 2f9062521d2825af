/*
 * Supplies the keycard's part of a `WalkUpDevice`: the constructor hands over the call names and
 * the approach, and the overrides fill in the refusal, the claim, the swipe and its outcome. The
 * swipe shows a card in the player's hand and completes the device once the card is gone again.
 */
#include "game/world/locks/card_reader.h"

#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/network/held_object.h"

namespace game {

DESCRIBE(keyCard, BASE(WalkUpDevice),
         FIELDS(points, fuerzaAnim, icon, location, idDelObjeto, idMisionPrincipal, idSubMision, msmOnline, msmOffline,
                wasUnlocked, findKeyCard),
         CALLS(PlaySonido), REMOTE_CALL_AS("Card", receive), REMOTE_CALL_AS("PosKeyC", walk_copy_for));

namespace {

constexpr float refusal_seconds = 2.7F;

}  // namespace

keyCard::keyCard()
    : WalkUpDevice({.call = "Card", .takes_item = true},
                   {.copy_call = "PosKeyC", .names_action = true, .approach = {.view_tilt = 15}}) {}

void keyCard::PlaySonido() const {
    play_at_head(mp->jugador, {mp->sm->keycardSound}, {.volume = 0.85F, .near = 4, .far = 12});
}

void keyCard::explain_refusal() {
    Mobj->ShowText(findKeyCard, refusal_seconds);
}

void keyCard::taken() {
    set_usable(false);
    // Each client that runs this closes the reader, but the icon goes where the claim is its own;
    // `abandoned` restores both.
    if (claim().is_mine()) show_icon(false);
}

void keyCard::finished(const Step& step) {
    // Set first, so whatever `wasUnlocked` sets off already finds `is_spent()` true.
    wasUsed_ = true;
    announce_to_others(step);
    wasUnlocked.fire();
    report_mission();
}

void keyCard::abandoned() {
    set_usable(true);
    show_icon(true);
}

Routine keyCard::Ejecutar() {
    run_script();
    show_in_hand(HeldObjectId::keycard, true);
    Takeover::act(action(), fuerzaAnim);
    co_await seconds(0.8F);
    Takeover::end_action();
    co_await seconds(0.4F);
    Takeover::let_go({.duration = 0.25F, .pitch = 10});
    show_in_hand(HeldObjectId::keycard, false);
    co_await seconds(0.1F);
    complete();
    announce_to_holder();
}

}  // namespace game
