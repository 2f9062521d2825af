/*
 * Maps a pointer's place along the track to a value between `min` and `max`. A press counts as a
 * drag to that point, so the handle jumps there at once. Both end in `set_value`, which moves the
 * handle and bar and then fires `on_change`, but only if the held value differs.
 */
#include "engine/ui/slider.h"

#include "engine/scene/describe.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace engine {

DESCRIBE(Slider, BASE(Control), FIELDS(value, min, max, handle, bar, on_change), CALLS(set_value));

void Slider::set_value(float wanted) {
    const float held = wanted > min ? std::min(wanted, max) : min;
    if (std::exchange(value, held) == held) return;
    show();
    on_change.fire(value);
}

void Slider::pointer_down(const PointerEvent& pointer) {
    Control::pointer_down(pointer);
    drag(pointer);
}

void Slider::drag(const PointerEvent& pointer) {
    if (!interactable) return;
    const Frame track = handle ? Frame::of_parent(handle->object()) : Frame::of(object());
    set_value(lerp(min, max, inverse_lerp(track.area.x, track.area.max().x, track.to_local(pointer.position).x)));
}

void Slider::show() {
    const float fraction = inverse_lerp(min, max, value);
    if (handle) handle->anchor_min.x = handle->anchor_max.x = fraction;
    if (bar) bar->fill = fraction;
}

}  // namespace engine
