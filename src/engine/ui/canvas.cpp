/*
 * Measures a canvas in units and pixels and keeps it registered with ui() while it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui.h"

namespace engine {

DESCRIBE(Canvas, FIELDS(order, reference, world_unit));

float Canvas::scale() const {
    const Vec2 ratio = input().screen_size() / reference;
    // A 1920 by 1200 screen gives ratios 1.5 and 1.67; the smaller one shows 1280 by 800 units, so
    // neither reference side is cut.
    return is_in_world() ? 1 : std::min(ratio.x, ratio.y);
}

Frame Canvas::frame() const {
    if (is_in_world()) return {rect_between(-reference / 2.0F, reference / 2.0F)};
    const Vec2 middle = input().screen_size() / 2.0F;
    return {rect_between(-middle / scale(), middle / scale()), middle, glm::mat2(scale())};
}

void Canvas::enabled() {
    ui().add(*this);
}

void Canvas::disabled() {
    ui().remove(*this);
}

}  // namespace engine
