/*
 * Players close the valve by holding it through `Ejecutar`, and the master can send it back to
 * open. Taking hold fires `valveClose` and enters the owner in `closing_`; a finish is accepted
 * only from a name in that set. `apply` then decides between `close` and `reopen`, the two methods
 * that change `disable_`. The claim tells whether a reopening came in between.
 */
#include "game/world/machines/gas_valve.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/world/missions/counter_goal.h"

namespace game {

DESCRIBE(valve, BASE(WalkUpDevice),
         FIELDS(points, fuerzaAnim, icon, location, StartInteraction, idMisionPrincipal, idSubMision, Gas, valveClose,
                valveOpen, sonidos, finalSound, Mision),
         CALLS(ResetValve, PlaySound, PlayFinalSound), REMOTE_CALL_AS("Ocupado", receive), REMOTE_CALLS(CerrarValvula),
         REMOTE_CALL_AS("PosValP", walk_copy));

namespace {

constexpr const char* reopen_body = "00";
constexpr const char* closed_parameter = "valve";
constexpr const char* closing_state = "valveOn";

}  // namespace

valve::valve() : WalkUpDevice({.call = "Ocupado", .request = "10", .finish = "01"}, {.copy_call = "PosValP"}) {
    fuerzaAnim = 2;
}

void valve::ResetValve() {
    // One that its holder left has fired `valveOpen` already, and whatever counts the valves must not hear it twice.
    const bool is_open = !disable_ && claim().is_free();
    // A valve that somebody is still turning counts as not open, so the reset goes out for it too.
    // The state changes only where the message is applied.
    if (mp->IsMasterClient() && !is_open) send(reopen_body);
}

std::optional<Device::Step> valve::decode(const DeviceMessage& message) const {
    // Has to be recognised before the base class reads the body, because `Reopen` takes its own
    // way through `apply`.
    if (message.body == reopen_body) return Step{.kind = Step::Reopen, .nickname = message.nickname};
    return WalkUpDevice::decode(message);
}

void valve::apply(const Step& step) {
    if (step.kind == Step::Request) return WalkUpDevice::apply(step);

    // `erase` returns how many names it removed, so a finish uses up its entry and a second one
    // from the same player is dropped. A reopening does not touch the set.
    const bool is_entitled = step.kind == Step::Reopen ? step.by_master : closing_.erase(step.nickname) > 0;
    if (!is_entitled) return log::warning("{}: dropped a message that {} may not send", object().path(), step.nickname);

    // Online, a closing that a reopening has overtaken leaves the valve open.
    if (step.kind == Step::Reopen || (is_online() && claim().is_free())) {
        // Say A takes hold and the master reopens: the claim is dropped, but A stays in
        // `closing_`. When A's finish arrives it is accepted, finds the claim free and ends here
        // instead of in `close`.
        reopen();
    } else {
        close();
    }
}

void valve::taken() {
    set_usable(false);
    // Without this entry, `apply` would refuse the finish that the holder sends later.
    closing_.insert(claim().owner());
    if (Mision && is_online()) Mision->playerName = claim().owner();
    valveClose.fire();
}

void valve::abandoned() {
    show_icon(true);
    // Whatever counted on `valveClose` must hear that the valve stayed open.
    reopen();
}

void valve::close() {
    disable_ = true;
    drop_claim();
    set_usable(false);
    report_mission();
    Gas->set_active(false);
}

void valve::reopen() {
    if (!is_online()) eventos->MisionIncomplete.raise(idMisionPrincipal, idSubMision);
    disable_ = false;
    drop_claim();
    set_usable(true);
    animator().set_int(closed_parameter, 0);
    valveOpen.fire();
}

void valve::CerrarValvula(const Sender& sender) {
    // Only the one who holds the valve may make it turn on the other clients.
    if (!is_from_holder(sender)) return;
    animator().play(closing_state);
    animator().set_int(closed_parameter, 1);
}

// Takes 3.7 seconds up to `complete`, and a reopening may arrive in that time.
Routine valve::Ejecutar() {
    run_script();
    animator().play(closing_state);
    tell("CerrarValvula", SendTarget::Others);
    Takeover::act(action());
    co_await seconds(2);
    // Set only after the 2 seconds of turning here, whereas `CerrarValvula` sets it at once on the
    // other clients.
    animator().set_int(closed_parameter, 1);
    Takeover::end_action();
    co_await seconds(1.3F);
    stop_copies();
    co_await seconds(0.2F);
    Takeover::let_go();
    co_await seconds(0.1F);
    takeover_.restore_prompts();
    co_await seconds(0.1F);
    complete();
}

Animator& valve::animator() const {
    return *object().child(0).get<Animator>();
}

void valve::play(const ClipSet& clips) const {
    play_at_head(holder(), clips, {.volume = 0.5F, .near = 4, .far = 12});
}

}  // namespace game
