#pragma once

#include "game/core/common.h"

namespace game {

/// A character, or a camera skin, which has no template.
struct DatosPersonaje {
    int idCharacter = 0;
    bool active = false;  ///< its model is on show in the menu
    Asset<Template> plantilla;
};

struct CharacterData {
    List<DatosPersonaje> listaPersonajes;

    /// The character with that id, or else the first playable one.
    const DatosPersonaje& playable(int id) const;
};

}  // namespace game
