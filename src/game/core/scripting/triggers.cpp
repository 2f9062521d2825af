/*
 * Turns colliders that enter or leave a trigger into events, filtered by the visitor's tag.
 * TriggerEvents runs its timed steps once, directly or through a network call to EjecutarTrigger.
 * TriggerInOutEvent answers each crossing unless ignored, and triggerEventControl plays its lists
 * as a sequence.
 */
#include "game/core/scripting/triggers.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"

namespace game {

DESCRIBE_ENUM(TypeCollision, enter, exit, both);
DESCRIBE(TriggerSetting, FIELDS(delayTime, objToDestroy, evento));
DESCRIBE(TriggerEvents, FIELDS(typeCollision, tags, triggerSettings, useMultiplayer, rpcTarget),
         REMOTE_CALLS(EjecutarTrigger));
DESCRIBE(TriggerInOutEvent, FIELDS(tagId, ignorar, eventos), CALLS(IgnoreTrigger, CheckTrigger, ForceEnterTrigger));
DESCRIBE(triggerEventControl, FIELDS(eventos, tiempo, destruir, desactivar, tagColider));

void TriggerEvents::trigger_enter(Collider& other) {
    if (typeCollision != TypeCollision::exit) set_off_by(other.object());
}

void TriggerEvents::trigger_exit(Collider& other) {
    if (typeCollision == TypeCollision::exit) set_off_by(other.object());
}

void TriggerEvents::set_off_by(const Object& visitor) {
    if (stop_ || !tags.contains(visitor.tag) || triggerSettings.empty()) return;
    // Set before anything starts, so a second visitor cannot set it off while the network call is
    // still under way.
    stop_ = true;
    if (useMultiplayer && mp->multijugador) {
        get<NetView>()->call("EjecutarTrigger", rpcTarget);
    } else {
        start(Corutina());
    }
}

void TriggerEvents::EjecutarTrigger() {
    // Several clients may send the call before hearing from one another, and wasUsed_ lets only
    // the first to arrive run the steps. stop_ cannot tell this, because the sender has already
    // set it.
    if (std::exchange(wasUsed_, true)) return;
    stop_ = true;
    start(Corutina());
}

Routine TriggerEvents::Corutina() {
    for (const TriggerSetting& step : triggerSettings) {
        // Delays add up: steps with 1 and 2 fire 1 and 3 seconds after the start.
        co_await seconds(step.delayTime);
        step.evento.fire();
        for (const Ref<Object>& each : step.objToDestroy) {
            if (each) each->destroy_now();
        }
    }
}

void TriggerInOutEvent::cross(const Collider& other, bool inside) {
    if (other.object().tag != tagId) return;
    // Recorded before the test of ignorar, so a later CheckTrigger fires the list for the side the
    // visitor is really on.
    playerInside = inside;
    if (!ignorar) CheckTrigger();
}

void triggerEventControl::trigger_enter(Collider& other) {
    if (has_routine("sequence") || other.object().tag != tagColider) return;
    eventos.empty() ? object().destroy() : start("sequence", sequence());
}

Routine triggerEventControl::sequence() {
    for (int i = 0; i < eventos.count(); ++i) {
        eventos[i].fire();
        // tiempo needs an entry for each list. The last pause also holds back the removal: pauses
        // 1 and 2 fire at 0 and 1, and the routine ends at 3.
        co_await seconds(tiempo[i]);
    }
    if (destruir) {
        object().destroy();
    } else if (desactivar) {
        object().set_active(false);
    }
}

}  // namespace game
