/*
 * Lets one player restart a rack, one time, with an item in hand. The walk comes from the base
 * class; the code here adds the timed work, run for the holder, and the events that change the
 * screens around it. Once finished() has run, is_spent() stays true.
 */
#include "game/world/machines/server.h"

#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"

namespace game {

DESCRIBE(server, BASE(WalkUpDevice),
         FIELDS(points, fuerzaAnim, icon, location, StartInteraction, idDelObjeto, idMisionPrincipal, idSubMision,
                msmOnline, msmOffline, RestartSystem, StartScreen, ResetScreen, findCode, volumen),
         CALLS(PlaySound), REMOTE_CALL_AS("ServerRpc", receive), REMOTE_CALL_AS("PosSer", walk_copy_for));

namespace {

constexpr float refusal_seconds = 2.8F;

}  // namespace

server::server()
    : WalkUpDevice({.call = "ServerRpc", .takes_item = true},
                   {.copy_call = "PosSer", .names_action = true, .approach = {.view_tilt = 25}}) {
    rpcTarget = SendTarget::All;
}

void server::PlaySound() const {
    // Online, an unclaimed rack has no holder, and so makes no sound.
    if (holder()) play_at_head(mp->jugador, {mp->sm->serverSound}, {.volume = volumen, .near = 10, .far = 15});
}

void server::explain_refusal() {
    Mobj->ShowText(findCode, refusal_seconds);
}

void server::taken() {
    set_usable(false);
    show_icon(false);
    // The holder's own client gets no StartScreen, since this event tells of somebody else's work.
    if (!claim().is_mine()) StartScreen.fire();
}

void server::finished(const Step& step) {
    wasUsed_ = true;
    announce_to_others(step);
    RestartSystem.fire();
    report_mission();
}

void server::abandoned() {
    // Takes back what taken() did, so that the rack can be used again.
    set_usable(true);
    ResetScreen.fire();
    show_icon(true);
}

Routine server::Ejecutar() {
    run_script();
    Takeover::act(action(), fuerzaAnim);
    co_await seconds(2);
    Takeover::end_action();
    co_await seconds(1);
    Takeover::let_go({.duration = 0.25F, .pitch = 5});
    co_await seconds(0.1F);
    // This comes about 3.1 seconds after the body is ready: waits of 2, 1 and 0.1.
    complete();
    announce_to_holder();
}

}  // namespace game
