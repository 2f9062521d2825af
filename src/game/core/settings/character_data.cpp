/*
 * Picks a playable entry from the roster in a single pass, skipping entries without a template.
 */
#include "game/core/settings/character_data.h"

#include "engine/scene/describe.h"
#include "engine/scene/template.h"

namespace game {

DESCRIBE(DatosPersonaje, FIELDS(idCharacter, active, plantilla));
DESCRIBE(CharacterData, FIELDS(listaPersonajes));

const DatosPersonaje& CharacterData::playable(int id) const {
    const DatosPersonaje* first = nullptr;
    for (const DatosPersonaje& each : listaPersonajes) {
        if (!each.plantilla) continue;
        if (each.idCharacter == id) return each;
        // Only remembered, because a matching id may still follow. The result refers into the
        // list, so it must not outlive a change to it.
        if (!first) first = &each;
    }
    if (!first) throw ScriptError("the roster has no playable character");
    return *first;
}

}  // namespace game
