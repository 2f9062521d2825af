#pragma once

#include "game/core/common.h"

namespace game {

/// An event list that fires after its own delay. It must stay in place while a timer runs.
struct Evento {
    float tiempo = 0;
    EventList evento;
    bool ignorar = false;

    /// Starts another timer on `mb`. Even a delay of 0 lasts until the next frame.
    void Ejecutar(Behaviour& mb);
    /// Cancels this entry's timers on `mb`.
    void Detener(Behaviour& mb);

private:
    std::string timer_name() const;
    Routine timer() const;
};

/// One script: its entries' timers all start together.
struct controlEventos {
    List<Evento> eventos;

    void Accion(Behaviour& mb);
};

/// The outcome of a device, a puzzle or a scripted action.
class Eventos : public Behaviour {
public:
    bool ExecuteInStart = false;
    List<Evento> eventos;

    void Accion();
    void Detener();

private:
    void first_frame() override;
};

inline void run_if_set(const Ref<Eventos>& script) {
    if (script) script->Accion();
}

/// Numbered scripts.
class ControlEventos : public Behaviour {
public:
    List<controlEventos> Eventos;

    void Accion(int idEvent) { Eventos[idEvent].Accion(*this); }
};

}  // namespace game
