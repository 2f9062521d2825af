/*
 * Updates the value and its mark before the listeners hear of a change; setting the value it
 * already has does nothing.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/describe.h"
#include "engine/ui/graphic.h"

namespace engine {

DESCRIBE(Toggle, BASE(Control), FIELDS(value, mark, on_change), CALLS(set_value));

void Toggle::set_value(bool wanted) {
    if (std::exchange(value, wanted) == wanted) return;
    show();
    on_change.fire(value);
}

void Toggle::show() {
    if (mark) mark->set_enabled(value);
}

}  // namespace engine
