/*
 * Keeps a head count and fires one event list when an arrival makes it 1, the other when a
 * departure makes it 0.
 */
#include "game/world/props/trigger_house.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(TriggerHouse, FIELDS(eventos, cantidad), CALLS(Entro, Salir));
DESCRIBE(ManageInteractObject, FIELDS(objetos));

void TriggerHouse::Entro(int amount) {
    cantidad += amount;
    if (cantidad == 1) eventos[0].fire();
}

void TriggerHouse::Salir(int amount) {
    cantidad -= amount;
    if (cantidad == 0) eventos[1].fire();
}

}  // namespace game
