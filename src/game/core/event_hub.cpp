/*
 * Keeps one event hub per thread, destroying any created while another is set.
 */
#include "game/core/event_hub.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(ManageEvent, ORDER(-30));

thread_local Ref<ManageEvent> eventos;

void ManageEvent::created() {
    if (eventos) return destroy_now();
    eventos = this;
}

}  // namespace game
