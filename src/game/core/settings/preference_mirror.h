/*
 * Keeps settings in static fields that can be read without an object, with setters that write to
 * the preferences store. The fields hold zero or empty values until created has filled them.
 */
#pragma once

#include "game/core/common.h"

namespace game {

/// A copy of some settings in the preferences store. The game itself reads `SaveLoad`.
class SaveLoaded : public Behaviour {
public:
    // created tests this to decide whether a new object stays across scenes or destroys itself.
    static inline thread_local Ref<SaveLoaded> instancia;

    // thread_local gives each thread its own copy of these fields, so a thread on which created
    // has not run sees only the initial values.
    static inline thread_local int idioma = 0;
    static inline thread_local int region = 0;
    static inline thread_local int dificultad = 0;
    static inline thread_local int mapa = 0;
    static inline thread_local float sensibilidad = 0;
    static inline thread_local int calidad = 0;
    static inline thread_local std::string servidor;
    static inline thread_local std::string nombre;
    static inline thread_local std::string nombreSala;
    static inline thread_local int sala = 0;
    static inline thread_local int fps = 0;
    static inline thread_local int nroJugadores = 0;

    void GuardarIdioma(int value);
    void Sensibilidad(float value);
    void Calidad(int value);
    void NombreJugador(const std::string& value);
    void NombreSala(const std::string& value);
    void Region(int value);
    void Mapa(int value);
    void Dificultad(int value);
    void Servidor(const std::string& value);
    void Sala(int value);
    void Fps(int value);
    /// Changes the stored value only.
    void NroJugadores(int value);

private:
    void created() override;
};

}  // namespace game
