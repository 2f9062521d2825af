/*
 * Turns the three save records into NRBF streams and back, and keeps them as files in the data
 * directory. A members_of overload for each record pairs stored names with pointers to its
 * members, so one table serves both writing and reading. Load and Guardar choose the file by
 * record type and turn a StorageError into an empty result or false.
 */
#include "game/core/settings/save_files.h"

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"

namespace game {
namespace {

using namespace engine;

// Goes into each stream that encode writes, so changing this text changes the files.
constexpr std::string_view library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A record type without a specialization gets a null name, so each type instantiated below needs
// its own.
template <class Record>
constexpr const char* file_name = nullptr;
template <>
constexpr const char* file_name<Datos> = "GameData.dat";
template <>
constexpr const char* file_name<DatosPersonajes> = "Personajes.dat";
template <>
constexpr const char* file_name<ControladorDeDatos> = "QuorvexDatosBoton.bws";

// The stored name is the member's own spelling, so renaming a member in C++ would stop it from
// matching existing files. The macro expects a parameter called record.
#define MEMBER(name) \
    { #name, &record.name }

nrbf::Record members_of(Datos& record) {
    return {"Datos",
            {MEMBER(CamType),
             MEMBER(idioma),
             MEMBER(region),
             MEMBER(dificultad),
             MEMBER(mapa),
             MEMBER(calidad),
             MEMBER(sala),
             MEMBER(fps),
             MEMBER(nroJugadores),
             MEMBER(sensibilidad),
             MEMBER(sensibilidadApuntado),
             MEMBER(servidor),
             MEMBER(nombre),
             MEMBER(nombreSala),
             MEMBER(bloom),
             MEMBER(lut),
             MEMBER(chromatic),
             MEMBER(ragdoll),
             MEMBER(blood),
             MEMBER(fog)}};
}

nrbf::Record members_of(DatosPersonajes& record) {
    return {"DatosPersonajes", {MEMBER(LastCharacterSelectID), MEMBER(LastCamSelectetID)}};
}

nrbf::Record members_of(BotonesEditables& record) {
    return {"QuorvexButton.BotonesEditables",
            {MEMBER(nombre), MEMBER(botonPosX), MEMBER(botonPosY), MEMBER(botonSizeX), MEMBER(botonSizeY),
             MEMBER(transparencia)}};
}

#undef MEMBER

nrbf::Record members_of(ControladorDeDatos& record) {
    // The list is given the members_of for its elements, so each control is described by the table
    // above.
    return {"QuorvexButton.ControladorDeDatos",
            {{"botonesEditables", nrbf::list_of<BotonesEditables>(record.botonesEditables, members_of)}}};
}

}  // namespace

// Takes a copy because members_of needs a record it can change; the pointers lead into that copy,
// which lives until the write is done.
template <class Record>
std::string encode(Record record) {
    return nrbf::write(members_of(record), library);
}

template <class Record>
Record decode(std::string_view stream, Record defaults) {
    // The reader fills defaults in place through the pointers. If it throws, only this copy is
    // half filled, and the caller's record is untouched.
    nrbf::read(stream, members_of(defaults));
    return defaults;
}

template <class Record>
std::optional<Record> SistemaGuardado::Load(const Record& defaults) {
    const std::filesystem::path path = world().data_directory() / file_name<Record>;
    try {
        // A missing file is no error: it falls through to the empty result without setting
        // anything aside.
        if (const auto stream = read_stored_file(path)) return decode(*stream, defaults);
    } catch (const StorageError& problem) {
        set_aside(path, problem.what());
    }
    return {};
}

template <class Record>
bool SistemaGuardado::Guardar(const Record& record) {
    try {
        store_file(world().data_directory() / file_name<Record>, encode(record));
        return true;
    } catch (const StorageError& problem) {
        log::warning("{}", problem.what());
        return false;
    }
}

// The templates are defined in this source file, so other sources can link only to the types
// instantiated here. A new record needs a members_of, a file_name and a line below.
#define INSTANTIATE(Record)                                              \
    template std::string encode(Record);                                 \
    template Record decode(std::string_view, Record);                    \
    template std::optional<Record> SistemaGuardado::Load(const Record&); \
    template bool SistemaGuardado::Guardar(const Record&)

INSTANTIATE(Datos);
INSTANTIATE(DatosPersonajes);
INSTANTIATE(ControladorDeDatos);

}  // namespace game
