/*
 * Brings the run's settings from disk into statics and writes them back on request. Both
 * directions share one record: `current_settings` fills it from the statics, and `Cargar` checks a
 * stored one before copying it in. The first instance runs the three loads in turn as it is
 * created. The button layout lives in that instance, while the settings and the last selection are
 * static and need none.
 */
#include "game/core/settings/save_load.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/window/device.h"
#include "game/core/event_hub.h"

namespace game {

// After the hub, which it tells of the control layout, and before the game manager.
DESCRIBE(SaveLoad, ORDER(-20), FIELDS(datosPersonaje));

namespace {

/// Calls `pair` with each setting and its member of the record.
template <class Pair>
void pair_settings(Datos& record, Pair pair) {
    // A setting left out of this list is neither saved nor loaded, since both copies walk through
    // it.
    pair(SaveLoad::idioma, record.idioma);
    pair(SaveLoad::region, record.region);
    pair(SaveLoad::dificultad, record.dificultad);
    pair(SaveLoad::mapa, record.mapa);
    pair(SaveLoad::calidad, record.calidad);
    pair(SaveLoad::sala, record.sala);
    pair(SaveLoad::fps, record.fps);
    pair(SaveLoad::nroJugadores, record.nroJugadores);
    pair(SaveLoad::sensibilidad, record.sensibilidad);
    pair(SaveLoad::sensibilidadApuntado, record.sensibilidadApuntado);
    pair(SaveLoad::servidor, record.servidor);
    pair(SaveLoad::nombre, record.nombre);
    pair(SaveLoad::nombreSala, record.nombreSala);
    pair(SaveLoad::bloom, record.bloom);
    pair(SaveLoad::lut, record.lut);
    pair(SaveLoad::chromatic, record.chromatic);
    pair(SaveLoad::ragdoll, record.ragdoll);
    pair(SaveLoad::blood, record.blood);
    pair(SaveLoad::fog, record.fog);
}

Datos current_settings() {
    Datos record;
    pair_settings(record, [](const auto& setting, auto& member) { member = setting; });
    return record;
}

void replace_unusable_values(Datos& stored) {
    // The result is -1 rather than 0 so that `Cargar` goes on to the device's language: a stored
    // -5 becomes -1 and is then resolved.
    if (stored.idioma < 0 || stored.idioma >= language_count) stored.idioma = -1;
    if (stored.dificultad < 0 || stored.dificultad >= difficulty_count) stored.dificultad = default_difficulty;
    // NaN compares false with everything and would slip through range tests like those above.
    if (!std::isfinite(stored.sensibilidad)) stored.sensibilidad = SaveLoad::default_sensitivity;
    if (!std::isfinite(stored.sensibilidadApuntado)) stored.sensibilidadApuntado = SaveLoad::default_aim_sensitivity;
}

}  // namespace

int system_language() {
    const auto found = std::ranges::find(language_codes, device().language);
    // The position in the table is the saved value, so reordering the table changes what existing
    // saves mean.
    return found == language_codes.end() ? 0 : static_cast<int>(found - language_codes.begin());
}

int stored_quality() {
    const auto stored = SistemaGuardado::Load(current_settings());
    return stored ? stored->calidad : SaveLoad::calidad;
}

void SaveLoad::created() {
    // A later instance goes before it loads anything, so settings changed in memory are not
    // overwritten from disk.
    if (instancia) return object().destroy_now();
    instancia = this;
    object().keep_across_scenes();
    Cargar();
    CargarBotones();
    CargarDatosPersonajes();
}

void SaveLoad::Cargar() {
    if (auto stored = SistemaGuardado::Load(current_settings())) {
        replace_unusable_values(*stored);
        pair_settings(*stored, [](auto& setting, const auto& member) { setting = member; });
    }
    // Also reached when nothing was stored, as `idioma` starts at -1.
    if (idioma == -1) idioma = system_language();
}

bool SaveLoad::Guardar() {
    const bool saved = SistemaGuardado::Guardar(current_settings());
    // Written even if the file failed; the result speaks for the file alone.
    preferences().set(language_preference, idioma);
    return saved;
}

void SaveLoad::CargarBotones() {
    const auto stored = SistemaGuardado::Load<ControladorDeDatos>();
    datosBoton = stored.value_or(BotonDatos());
    log::debug("{}", stored ? "datos cargados exitosamente" : "no hay datos");
    // Set before the event, so that a listener that tests it finds it true, with default buttons
    // if none were stored.
    isDataButtonLoaded = true;
    eventos->DatosCargados.raise();
}

void SaveLoad::CargarDatosPersonajes() {
    if (const auto stored = SistemaGuardado::Load(DatosPersonajes{lastSelectCharacter, lastSelectCam})) {
        lastSelectCharacter = stored->LastCharacterSelectID;
        lastSelectCam = stored->LastCamSelectetID;
    }
}

bool SaveLoad::GuardarDatosPersonajes() {
    return SistemaGuardado::Guardar(DatosPersonajes{lastSelectCharacter, lastSelectCam});
}

}  // namespace game
