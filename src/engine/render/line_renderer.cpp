/*
 * Lists the ribbon's points, width and colour for the DESCRIBE macro.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(LineRenderer, FIELDS(points, width, color));

}  // namespace engine
