#pragma once

#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/scene/list.h"

// The records of the three save files. Their member names and order are the file format.
namespace game {

/// "/GameData.dat"
struct Datos {
    int CamType = 0;
    int idioma = 0;
    int region = 0;
    int dificultad = 0;
    int mapa = 0;
    int calidad = 0;
    int sala = 0;
    int fps = 0;
    int nroJugadores = 0;
    float sensibilidad = 0;
    float sensibilidadApuntado = 0;
    std::optional<std::string> servidor;
    std::optional<std::string> nombre;
    std::optional<std::string> nombreSala;
    bool bloom = true;
    bool lut = true;
    bool chromatic = true;
    bool ragdoll = true;
    bool blood = true;
    bool fog = true;
};

/// "/Personajes.dat"
struct DatosPersonajes {
    int LastCharacterSelectID = 0;
    int LastCamSelectetID = 0;
};

/// The place of one on-screen control.
struct BotonesEditables {
    std::optional<std::string> nombre;
    float botonPosX = 0;  ///< of its centre, in screen pixels
    float botonPosY = 0;
    float botonSizeX = 0;  ///< before the canvas is scaled
    float botonSizeY = 0;
    float transparencia = 0.5F;

    engine::Vec2 position() const { return {botonPosX, botonPosY}; }
    engine::Vec2 size() const { return {botonSizeX, botonSizeY}; }
};

/// The control layout.
struct BotonDatos {
    engine::List<BotonesEditables> botonesEditables;
};

/// "/QuorvexDatosBoton.bws"
using ControladorDeDatos = BotonDatos;

/// The bytes of each file. Decoding leaves alone what the stream does not mention, and throws `StorageError`.
template <class Record>
std::string encode(Record record);
template <class Record>
Record decode(std::string_view stream, Record defaults = {});

/// The files in the data directory. A failure is logged and never stops the game.
namespace SistemaGuardado {

/// Nothing when there is no file, or an unreadable one; that is then kept under another name.
template <class Record>
std::optional<Record> Load(const Record& defaults = {});
/// False when the file could not be written; the old one is then still whole.
template <class Record>
bool Guardar(const Record& record);

}  // namespace SistemaGuardado
}  // namespace game
