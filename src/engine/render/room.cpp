/*
 * Describes rooms and portals by their fields, and occluders by none.
 */
#include "engine/render/room.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Bounds, FIELDS(min, max));
DESCRIBE(Room, FIELDS(bounds, ambient));
DESCRIBE(Portal, FIELDS(bounds, glazed));
DESCRIBE(Occluder);

}  // namespace engine
