/*
 * Describes the fields and calls graphics share and finds their object's rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace engine {

DESCRIBE(Graphic, FIELDS(color, hit_target), CALLS(set_color, set_alpha));

UiRect& Graphic::rect() const {
    return UiRect::of(object());
}

}  // namespace engine
