/*
 * Loads a group of settings from the preferences store into static fields and writes changes back.
 * created reads each value with a fallback for a missing key, and each setter stores one value
 * under the same key, in most cases updating the field in the same statement. A key or value type
 * changed on one side has to change on the other as well.
 */
#include "game/core/settings/preference_mirror.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "game/core/settings/save_load.h"

namespace game {

DESCRIBE(SaveLoaded, CALLS(GuardarIdioma, Sensibilidad, Calidad, NombreJugador, NombreSala, Region, Mapa, Dificultad,
                           Servidor, Sala, Fps, NroJugadores));

void SaveLoaded::created() {
    if (instancia) {
        // Destroying the object does not leave the method, so a duplicate still goes on to read
        // the shared fields afresh from the store.
        object().destroy();
    } else {
        instancia = this;
        object().keep_across_scenes();
    }

    const Preferences& stored = preferences();
    // Stores the system language when none is stored yet, so the read below finds a value. From
    // then on a change of the system language has no effect here.
    if (!stored.has(language_preference)) GuardarIdioma(system_language());
    idioma = stored.get(language_preference, 0);
    sensibilidad = stored.get("sensibilidad", 6.0F);
    calidad = stored.get("calidad", 1);
    // The key is not the field's name; NombreJugador has to write this same spelling.
    nombre = stored.get("nombrejugador", "");
    mapa = stored.get("mapa", 0);
    dificultad = stored.get("dificultad", default_difficulty);
    region = stored.get("region", 0);
    servidor = stored.get("servidor", "");
    sala = stored.get("sala", 0);
    fps = stored.get("fps", 2);
    nombreSala = stored.get("nombreSala", "");
    nroJugadores = stored.get("nroJugadores", 0);
}

void SaveLoaded::GuardarIdioma(int value) {
    // The inner assignment updates the field and passes the new value on to the store; the setters
    // below work alike, except the last.
    preferences().set(language_preference, idioma = value);
}

void SaveLoaded::Sensibilidad(float value) {
    preferences().set("sensibilidad", sensibilidad = value);
}

void SaveLoaded::Calidad(int value) {
    preferences().set("calidad", calidad = value);
}

void SaveLoaded::NombreJugador(const std::string& value) {
    preferences().set("nombrejugador", nombre = value);
}

void SaveLoaded::NombreSala(const std::string& value) {
    preferences().set("nombreSala", nombreSala = value);
}

void SaveLoaded::Region(int value) {
    preferences().set("region", region = value);
}

void SaveLoaded::Mapa(int value) {
    preferences().set("mapa", mapa = value);
}

void SaveLoaded::Dificultad(int value) {
    preferences().set("dificultad", dificultad = value);
}

void SaveLoaded::Servidor(const std::string& value) {
    preferences().set("servidor", servidor = value);
}

void SaveLoaded::Sala(int value) {
    preferences().set("sala", sala = value);
}

void SaveLoaded::Fps(int value) {
    preferences().set("fps", fps = value);
}

void SaveLoaded::NroJugadores(int value) {
    preferences().set("nroJugadores", value);
}

}  // namespace game
