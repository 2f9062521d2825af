/*
 * Throws for a bad List index, outside the template header.
 */
#include "engine/scene/list.h"

#include "engine/scene/log.h"

namespace engine {

void detail::throw_out_of_range(int index, int count) {
    throw ScriptError(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace engine
