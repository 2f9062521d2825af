/*
 * Describes the view's four fields to the engine, with no other logic.
 */
#include "game/network/relays/simulate_view.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(SimulateView, FIELDS(idView, idPool, idPiso, forceToBeActive));

}  // namespace game
