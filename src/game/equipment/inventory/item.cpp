/*
 * Describes the item records to the engine; `amount` is not among the described fields.
 */
#include "game/equipment/inventory/item.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(Item, FIELDS(id, name, max, avoidInventory, enoughText, pickupText, descripcion));
DESCRIBE(DataBaseInventory, FIELDS(listaObjetos));

}  // namespace game
