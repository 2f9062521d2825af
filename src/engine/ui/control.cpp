/*
 * Holds what controls share: the tint, the count of presses, and the gate that drops clicks while
 * not interactable. Once enabled, a control calls show() at once and again on each laying_out.
 */
#include "engine/ui/control.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

const Vec4 unavailable_tint{0.8F, 0.8F, 0.8F, 0.4F};
const Vec4 pressed_tint{0.7F, 0.7F, 0.7F, 1};
const Vec4 hovered_tint{1.25F, 1.25F, 1.25F, 1};

}  // namespace

DESCRIBE(Control, FIELDS(interactable, sound), CALLS(set_interactable), void(info.create = nullptr));

Vec4 Control::tint(bool hovered) const {
    // Unavailable wins over pressed, and pressed over hovered.
    if (!interactable) return unavailable_tint;
    if (presses_ > 0) return pressed_tint;
    return hovered ? hovered_tint : Vec4(1);
}

void Control::pointer_down(const PointerEvent&) {
    ++presses_;
}

void Control::pointer_up(const PointerEvent&) {
    // Stays at 0 for a release with no counted press.
    presses_ = std::max(presses_ - 1, 0);
}

void Control::click(const PointerEvent& pointer) {
    if (!interactable) return;
    if (sound) ui().speaker().play_one_shot(sound);
    activate(pointer);
}

void Control::enabled() {
    ui().laying_out.listen(this, [this] { show(); });
    show();
}

}  // namespace engine
