#pragma once

#include <map>

#include "game/core/common.h"

namespace game {

/// Counts who is in a room.
class TriggerHouse : public Behaviour {
public:
    std::array<EventList, 2> eventos;  ///< for the first one in, and for the last one out
    int cantidad = 0;

    void Entro(int amount);
    void Salir(int amount);
};

enum class TypeInteractObject { casillero, edge, valvula, generador, trepar, empujar, boton, llave, bidon };

/// Lists of a level's usable objects. It only holds them.
class ManageInteractObject : public Behaviour {
public:
    List<Ref<Object>> objetos;
    std::map<TypeInteractObject, List<Ref<Object>>> InteractObject;
};

}  // namespace game
