/*
 * Picks the text for the current language, taking a negative index as the first.
 */
#include "game/core/common.h"

#include "engine/scene/describe.h"
#include "game/core/settings/save_load.h"

namespace game {

DESCRIBE_ENUM(Genero, Male, Female, NoGenero);

const std::string& localized(const LanguageTexts& texts) {
    return texts[std::max(SaveLoad::idioma, 0)];
}

}  // namespace game
