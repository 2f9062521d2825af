/*
 * Passes a click on to on_click first, then to the listeners of clicked.
 */
#include "engine/ui/button.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Button, BASE(Control), FIELDS(on_click), SHORT_FORM(on_click));

void Button::activate(const PointerEvent&) {
    on_click.fire();
    clicked.raise();
}

}  // namespace engine
