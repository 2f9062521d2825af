/*
 * Switches a tab or a choice on or off along with its pack of objects. The events fire only on
 * choosing, and whoever chooses one must let go of the others.
 */
#include "game/frontend/tabs.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace game {

DESCRIBE(BotonSelect, FIELDS(pack, botones, Press, Normal, PrincipalSeleccionado));
DESCRIBE(Box, FIELDS(boxButton, idBox, boton, seleccionado, Pack, isPressed));

void BotonSelect::ApplyColor(bool isPress) const {
    for (const Ref<UiImage>& image : botones) image->color = isPress ? Press : Normal;
    set_active(pack, isPress);
    if (isPress) PrincipalSeleccionado.fire();
}

// Only paints; `Clicked` sets the state and leaves the colour alone.
void Box::IsPress(Color color) const {
    for (const Ref<UiImage>& image : boxButton) image->color = color;
}

void Box::Clicked(bool chosen) {
    isPressed = chosen;
    set_active(Pack, chosen);
    if (chosen) seleccionado.fire();
}

}  // namespace game
