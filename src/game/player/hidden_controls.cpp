#include "game/player/hidden_controls.h"

namespace game {

void HiddenControls::hide(const List<Ref<Object>>& controls) {
    for (const Ref<Object>& control : controls) {
        if (!control) continue;
        saved_.emplace_back(control, control->is_active());
        control->set_active(false);
    }
}

void HiddenControls::restore() {
    // Backwards, so that a control that was hidden twice ends as it was at first.
    for (; !saved_.empty(); saved_.pop_back()) {
        const auto [control, was_active] = saved_.back();
        if (control) control->set_active(was_active);
    }
}

}  // namespace game
