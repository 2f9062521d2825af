/*
 * Fires event lists after their delays by running a named timer for each entry on a host
 * behaviour. Eventos hosts its own entries, while controlEventos uses the host that its caller
 * passes.
 */
#include "game/core/scripting/delayed_events.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(Evento, FIELDS(tiempo, evento, ignorar));
DESCRIBE(controlEventos, FIELDS(eventos));
DESCRIBE(Eventos, FIELDS(ExecuteInStart, eventos), CALLS(Accion, Detener));
DESCRIBE(ControlEventos, FIELDS(Eventos), CALLS(Accion));

void Evento::Ejecutar(Behaviour& mb) {
    ignorar = false;
    mb.start(timer_name(), timer());
}

void Evento::Detener(Behaviour& mb) {
    ignorar = true;
    mb.stop(timer_name());
}

std::string Evento::timer_name() const {
    // The address keeps entries on one host apart and lets Detener find what Ejecutar started; an
    // entry that moved would get another name.
    return fmt::format("Evento {}", static_cast<const void*>(this));
}

Routine Evento::timer() const {
    co_await seconds(tiempo);
    if (!ignorar) evento.fire();
}

void controlEventos::Accion(Behaviour& mb) {
    for (Evento& each : eventos) each.Ejecutar(mb);
}

void Eventos::first_frame() {
    if (ExecuteInStart) Accion();
}

void Eventos::Accion() {
    for (Evento& each : eventos) each.Ejecutar(*this);
}

void Eventos::Detener() {
    for (Evento& each : eventos) each.Detener(*this);
}

}  // namespace game
