/*
 * Finds an object's place on the screen by walking up its parents to the nearest canvas, or to the
 * whole screen, and composing one frame per level on the way back. Nothing is cached, so each call
 * repeats the walk.
 */
#include "engine/ui/frame.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Frame Frame::of(const Object& object) {
    const Canvas* canvas = object.find_component<Canvas>();
    return canvas ? canvas->frame() : of_parent(object).of_child(object);
}

Frame Frame::of_parent(const Object& object) {
    const Ref<Object> parent = object.parent();
    return parent ? of(*parent) : Frame{rect_between({0, 0}, input().screen_size())};
}

Frame Frame::of_child(const Object& child) const {
    const UiRect* rect = child.find_component<UiRect>();
    const RectLayout layout = rect ? RectLayout(*rect) : RectLayout{};
    const Vec2 extent = layout.extent_in(area);
    const Vec2 right = child.local_rotation() * axis::right * child.local_scale().x;
    const Vec2 up = child.local_rotation() * axis::up * child.local_scale().y;
    // A 200 by 50 child with pivot (0.5, 0) gets an area from (-100, 0) to (100, 50), so it turns
    // and scales about its pivot.
    return {rect_between(-extent * layout.pivot, extent * (1.0F - layout.pivot)), to_screen(layout.pivot_in(area)),
            axes * glm::mat2(right, up)};
}

Vec2 Frame::to_local(Vec2 point) const {
    return glm::determinant(axes) == 0 ? Vec2(0) : glm::inverse(axes) * (point - origin);
}

bool Frame::covers(Vec2 point) const {
    // Checked apart from to_local, whose zero for a flat frame could lie inside the area.
    return glm::determinant(axes) != 0 && area.contains(to_local(point));
}

Rect Frame::bounds() const {
    const Vec2 middle = to_screen(area.center());
    const Vec2 half = (glm::abs(axes[0]) * area.width + glm::abs(axes[1]) * area.height) / 2.0F;
    return rect_between(middle - half, middle + half);
}

}  // namespace engine
