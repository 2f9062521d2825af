/*
 * Keeps the settings controls and `SaveLoad` in step: each change is stored at once, and the
 * `show_` methods put stored values back on the controls. Controls are found by their place in the
 * lists, so the order in the scene must match the order here.
 */
#include "game/frontend/settings_screen.h"

#include "engine/audio/audio.h"
#include "engine/scene/describe.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/window/device.h"
#include "game/core/settings/save_load.h"

namespace game {

DESCRIBE(SettingsScreen, FIELDS(desplegable, toggle, deslizador),
         CALLS(Fps, Sensibilidad, SensibilidadApuntado, Bloom, Lut, Chromatic, Blood, Fog, VolumetricLight, Guardar));

void SettingsScreen::Fps(int amount) {
    // The first option gives 30 frames a second, the second 45, and any other 60.
    device().target_frame_rate = amount == 0 ? 30 : amount == 1 ? 45 : 60;
    SaveLoad::fps = amount;
}

void SettingsScreen::Sensibilidad(float value) {
    SaveLoad::sensibilidad = value;
}

void SettingsScreen::SensibilidadApuntado(float value) {
    SaveLoad::sensibilidadApuntado = value;
}

void SettingsScreen::Bloom(bool b) {
    SaveLoad::bloom = b;
}

void SettingsScreen::Lut(bool b) {
    SaveLoad::lut = b;
}

void SettingsScreen::Chromatic(bool b) {
    SaveLoad::chromatic = b;
}

void SettingsScreen::Blood(bool b) {
    SaveLoad::blood = b;
}

void SettingsScreen::Fog(bool b) {
    SaveLoad::fog = b;
}

void SettingsScreen::VolumetricLight(bool b) {
    // Stored as `ragdoll`, which `show_switches` puts on the sixth toggle.
    SaveLoad::ragdoll = b;
}

void SettingsScreen::Guardar() {
    SaveLoad::Guardar();
}

// Takes the setting by reference, so the correction reaches the stored value too: with three
// options, a stored 5 becomes 0.
void SettingsScreen::show_choice(int dropdown, int& setting) {
    if (!desplegable[dropdown]->options.has_index(setting)) setting = 0;
    desplegable[dropdown]->set_value(setting);
}

void SettingsScreen::show_sensitivities() {
    deslizador[0]->set_value(SaveLoad::sensibilidad);
    deslizador[1]->set_value(SaveLoad::sensibilidadApuntado);
}

void SettingsScreen::show_switches() {
    const std::array values{SaveLoad::fog,       SaveLoad::lut,   SaveLoad::bloom,
                            SaveLoad::chromatic, SaveLoad::blood, SaveLoad::ragdoll};
    for (int i = 0; i < std::ssize(values); ++i) toggle[i]->set_value(values[i]);
}

// Undoes what `pause::hold_match` stops, and may be called when nothing is stopped.
void unfreeze_game() {
    set_time_scale(1);
    audio().set_paused(false);
}

}  // namespace game
