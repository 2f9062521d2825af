#pragma once

#include "game/core/settings/character_data.h"
#include "game/core/settings/save_files.h"

namespace game {

inline constexpr int language_count = language_codes.size();
inline constexpr int chinese_language = 7;
inline constexpr const char* language_preference = "idioma";

/// The device's language as an index; English for one that the game lacks.
int system_language();

/// The picture quality that the settings on disk hold, for the window to prepare that quality's programs as it opens,
/// before any scene has loaded the settings.
int stored_quality();

/// The settings of the whole run. The menus change the statics at once, and write them to disk with `Guardar`.
class SaveLoad : public Behaviour {
public:
    static constexpr float default_sensitivity = 3;
    static constexpr float default_aim_sensitivity = 2;

    static inline thread_local Ref<SaveLoad> instancia;

    static inline thread_local int lastSelectCharacter = 0;
    static inline thread_local int lastSelectCam = 0;
    static inline thread_local int idioma = -1;  ///< -1 until the settings have loaded
    static inline thread_local int region = 0;
    static inline thread_local int dificultad = default_difficulty;
    static inline thread_local int mapa = 0;  ///< what the loading scene opens
    static inline thread_local int calidad = 1;
    static inline thread_local int sala = 0;  ///< not 0: a new room is listed in the lobby
    static inline thread_local int fps = 2;   ///< 0: 30 frames a second, 1: 45, otherwise 60
    static inline thread_local int nroJugadores = 0;
    static inline thread_local float sensibilidad = default_sensitivity;
    static inline thread_local float sensibilidadApuntado = default_aim_sensitivity;
    static inline thread_local std::optional<std::string> servidor;
    static inline thread_local std::optional<std::string> nombre;
    static inline thread_local std::optional<std::string> nombreSala;
    static inline thread_local bool isMultiplayer = false;  ///< the next match is online; never saved
    static inline thread_local bool bloom = true;
    static inline thread_local bool lut = true;
    static inline thread_local bool chromatic = true;
    static inline thread_local bool ragdoll = true;
    static inline thread_local bool blood = true;
    static inline thread_local bool fog = true;

    BotonDatos datosBoton;  ///< the layout editors change it in place
    CharacterData datosPersonaje;
    bool firsTimeMenu = true;
    bool isDataButtonLoaded = false;

    static void Cargar();
    void CargarBotones();
    static void CargarDatosPersonajes();

    // False when the file could not be written.
    static bool Guardar();
    static bool GuardarDatosPersonajes();

private:
    void created() override;
};

}  // namespace game
