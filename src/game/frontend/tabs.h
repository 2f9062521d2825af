#pragma once

#include "game/core/common.h"

namespace engine {
class Button;
}

namespace game {

/// A tab.
struct BotonSelect {
    List<Ref<Object>> pack;  ///< shown while it is chosen
    List<Ref<UiImage>> botones;
    Color Press;
    Color Normal;
    EventList PrincipalSeleccionado;

    void ApplyColor(bool isPress) const;
};

/// One of the choices on a tab.
struct Box {
    List<Ref<UiImage>> boxButton;
    int idBox = 0;  ///< the id of what it chooses
    Ref<Button> boton;
    EventList seleccionado;
    List<Ref<Object>> Pack;  ///< shown while it is pressed
    bool isPressed = false;

    void IsPress(Color color) const;
    void Clicked(bool chosen);
};

}  // namespace game
