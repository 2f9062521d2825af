/*
 * Shows the characters and camera skins of the menu and keeps the player's picks. Each tab's
 * ObjectControl switches on the entry with the wanted id, switches the others off and writes the
 * pick to SaveLoad's static ids. The first time the screen is enabled it restores the saved picks;
 * later it selects the current character again. The models write their own on or off state into
 * the roster as they are enabled and disabled.
 */
#include "game/frontend/character_select.h"

#include "engine/scene/describe.h"
#include "game/core/settings/save_load.h"
#include "game/frontend/main_menu.h"

namespace game {

DESCRIBE(ObjetoEquipado, FIELDS(objeto, id));
DESCRIBE(Accesorios, FIELDS(idName, objetos));
DESCRIBE(Character, FIELDS(genero, id, accesorios, Enable, Disable));
DESCRIBE(ObjectControl,
         FIELDS(IdName, botonPrincipal, character, boxes, Press, Normal, isCharacter, DefaultSelectedID));
DESCRIBE(CharacterSelect, FIELDS(botonesCharacter, Default, Menu), CALLS(Male, Female, Cam, AplicarGenero));

namespace {

constexpr const char* men = "male";
constexpr const char* women = "female";
constexpr const char* cameras = "cam";

// The pointer leads into the roster list itself, so use it at once and don't keep it across
// changes to that list. Null also means that no record has this id.
DatosPersonaje* roster_record(int id) {
    if (!SaveLoad::instancia) return nullptr;  // the program is ending
    List<DatosPersonaje>& roster = SaveLoad::instancia->datosPersonaje.listaPersonajes;
    const auto found = std::ranges::find(roster, id, &DatosPersonaje::idCharacter);
    return found == roster.end() ? nullptr : &*found;
}

}  // namespace

void Accesorios::Activar(int id) const {
    // An id that no form has switches all of them off.
    for (const ObjetoEquipado& each : objetos) each.objeto->set_active(each.id == id);
}

void Character::UpdateAccesorio(const std::string& TipoDeAccesorio, int skin) const {
    const auto found = std::ranges::find(accesorios, TipoDeAccesorio, &Accesorios::idName);
    if (found != accesorios.end()) found->Activar(skin);
}

void Character::enabled() {
    Enable.fire();
    UpdateAccesorio(cameras, SaveLoad::lastSelectCam);
    note_visibility();
}

void Character::disabled() {
    Disable.fire();
    note_visibility();
}

void Character::note_visibility() {
    // The state is read from the object after the events have fired. A model without a roster
    // record still keeps its own flag.
    active = object().is_active();
    if (DatosPersonaje* record = roster_record(id)) record->active = active;
}

// With entries 1, 2 and 3, Select(2, true) leaves only 2 on and gives only the box with idBox 2
// the Press colour. An id that the group lacks hides every entry and returns null, but `selected`
// keeps its earlier value.
Ref<Character> ObjectControl::Select(int id, bool SaveSelect) {
    Ref<Character> seleccionado;
    for (const Ref<Character>& entry : character) {
        entry->object().set_active(entry->id == id);
        if (entry->id != id) continue;
        selected = seleccionado = entry;
        // Camera skins are stored whatever SaveSelect says; the flag matters for characters only.
        if (!isCharacter) {
            lastUnlockSelected = entry;
            SaveLoad::lastSelectCam = id;
        } else if (SaveSelect) {
            SaveLoad::lastSelectCharacter = id;
        }
    }
    for (const Box& box : boxes) box.IsPress(box.idBox == id ? Press : Normal);
    return seleccionado;
}

Ref<Character> ObjectControl::LoadData() {
    // Each kind goes by its own setting: an unset camera skin is 0, which is also a character's id.
    const int saved = isCharacter ? SaveLoad::lastSelectCharacter : SaveLoad::lastSelectCam;
    const bool is_here = std::ranges::any_of(character, [&](const auto& entry) { return entry->id == saved; });
    // The saved id must be in this group and in the roster. If male 4 was saved, the female group
    // lacks it and shows its default with SaveSelect false, so that the saved 4 is not
    // overwritten.
    return is_here && roster_record(saved) ? Select(saved, true) : Select(DefaultSelectedID, false);
}

void CharacterSelect::enabled() {
    // The saved choice is read once; from then on actualSelect is what counts.
    if (std::exchange(firstTime_, false)) {
        restore_choice();
    } else if (!actualSelect) {
        Male(Default->id);
    } else if (actualSelect->is_playable()) {
        choose_character(actualSelect->genero == Genero::Male ? men : women, actualSelect->id);
    }
}

void CharacterSelect::restore_choice() {
    for (ObjectControl& each : botonesCharacter) {
        const Ref<Character> entry = each.LoadData();
        // A group that fell back on its default also returns an entry, so the id is compared with
        // the saved one before it becomes the current character.
        if (each.isCharacter && entry && !actualSelect && entry->id == SaveLoad::lastSelectCharacter) {
            actualSelect = entry;
        }
    }
    if (!actualSelect) {
        log::debug("forzar seleccion");
        Male(Default->id);
    }
    if (actualSelect) AplicarGenero(actualSelect->genero == Genero::Male ? men : women);
}

void CharacterSelect::Male(int id) {
    choose_character(men, id);
}

void CharacterSelect::Female(int id) {
    choose_character(women, id);
}

void CharacterSelect::Cam(int id) {
    if (ObjectControl* skins = group(cameras)) skins->Select(id, true);
}

void CharacterSelect::choose_character(std::string_view key, int id) {
    // actualSelect becomes null if the group exists but has no such id. An unknown key leaves it
    // alone, though the menu is told either way.
    if (ObjectControl* found = group(key)) actualSelect = found->Select(id, true);
    Menu->UnlockedCharacter();
}

void CharacterSelect::AplicarGenero(const std::string& idName) {
    // The loop takes the colour from the other tabs first, so an unknown name leaves no tab
    // highlighted.
    const ObjectControl* chosen = nullptr;
    for (const ObjectControl& each : botonesCharacter) {
        if (each.IdName == idName) {
            chosen = &each;
        } else {
            each.botonPrincipal.ApplyColor(false);
        }
    }
    if (!chosen) return;
    if (chosen->isCharacter) {
        // Turning to a character tab also makes its selected entry the current and saved
        // character. The camera tab changes only the button colours.
        actualSelect = chosen->GetSelect();
        // A group whose default is missing has nobody selected.
        if (actualSelect) SaveLoad::lastSelectCharacter = actualSelect->id;
        Menu->UnlockedCharacter();
    }
    chosen->botonPrincipal.ApplyColor(true);
}

ObjectControl* CharacterSelect::group(std::string_view key) {
    const auto found = std::ranges::find(botonesCharacter, key, &ObjectControl::IdName);
    return found == botonesCharacter.end() ? nullptr : &*found;
}

}  // namespace game
