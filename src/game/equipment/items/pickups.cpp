/*
 * Carries out the simple pickups. The scripted one gives its feedback, fires its calls and may
 * then destroy objects after a delay, while the battery and the ammunition only raise their object
 * on the hub and leave the rest to the listeners.
 */
#include "game/equipment/items/pickups.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/player/health.h"

namespace game {

DESCRIBE(pickUp, FIELDS(evento, tiempoToDelay, objToDestroy, playSound, Msm, tiempoMsm, location),
         FIELD_AS("destroy", destroy_self), CALLS(Interactuar, Destruir));
DESCRIBE(PickUpBateria, FIELDS(amountPilas), CALLS(Interactuar));
DESCRIBE(PickUpAmmo, FIELDS(ammo, weaponID), CALLS(Interactuar));
DESCRIBE(drop, FIELDS(camara));

void pickUp::Interactuar() {
    // For a dead player nothing happens at all, not even the destruction.
    if (mp->ph && mp->ph->muerto) return;
    if (location) eventos->CancelPointer.raise(location);
    Mobj->ShowText(Msm, tiempoMsm);
    if (playSound) {
        mp->sm->PlayClipAtPoint(
            {.pos = mp->jugador->position(), .volumen = 1, .sonidos = mp->sm->pickupSound, .effectName = "efectos"});
    }
    evento.fire();
    if (destroy_self || !objToDestroy.empty()) call_after(tiempoToDelay, "Destruir");
}

void pickUp::Destruir() {
    for (const Ref<Object>& each : objToDestroy) {
        if (each) each->destroy();
    }
    // The own object goes last, once the list that belongs to it has been walked.
    if (destroy_self) object().destroy_now();
}

void PickUpBateria::Interactuar() {
    eventos->pickup.raise(object());
}

void PickUpAmmo::Interactuar() {
    eventos->pickAmmo.raise(object());
}

void drop::update() {
    if (!input().keyboard().pressed(Key::G)) return;
    // Each press adds to what earlier presses listed.
    for (const auto& child : camara->children()) lista.emplace_back(*child);
}

}  // namespace game
