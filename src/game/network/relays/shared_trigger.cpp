/*
 * Turns a crossing of the volume into one event. The client that accepts the crossing hands it to
 * the trigger relay when there is more than one player, and fires the event directly otherwise.
 * `stop_` keeps this client from reporting twice, and `wasUsed_` keeps the event from firing
 * twice, whoever reported it.
 */
#include "game/network/relays/shared_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/network/relays/relays.h"

namespace game {

DESCRIBE(TriggerMultiplayer, FIELDS(tags, typeTrigger, rpc, EnterEvent, ExitEvent), CALLS(CancelTrigger));

void TriggerMultiplayer::trigger_enter(Collider& other) {
    if (!accept(TypeCollision::enter, other)) return;
    log::debug("jugador entro al trigger");
    if (mp->PlayerNumber() > 1) {
        mp->triggerRelay->SetTriggerEnter(get<SimulateView>()->idView, rpc);
    } else {
        ExecuteTriggerEnter();
    }
}

void TriggerMultiplayer::trigger_exit(Collider& other) {
    if (!accept(TypeCollision::exit, other)) return;
    if (mp->PlayerNumber() > 1) {
        mp->triggerRelay->SetTriggerExit(get<SimulateView>()->idView, rpc);
    } else {
        ExecuteTriggerExit();
    }
}

bool TriggerMultiplayer::accept(TypeCollision crossing, const Collider& other) {
    // The exchange comes last on purpose: a crossing of the wrong kind or tag must leave `stop_`
    // unset, or it would use up the volume.
    return typeTrigger == crossing && tags.contains(other.object().tag) && !std::exchange(stop_, true);
}

void TriggerMultiplayer::fire_once(const EventList& event) {
    if (object().is_active_in_scene() && !std::exchange(wasUsed_, true)) event.fire();
}

}  // namespace game
