#pragma once

#include "game/core/common.h"

namespace game {

/// One kind of item.
struct Item {
    int id = 0;
    int amount = 0;  ///< units that the local player holds
    std::string name;
    int max = 0;
    bool avoidInventory = false;  ///< it never gets an icon
    LanguageTexts enoughText;     ///< when the stack is full
    LanguageTexts pickupText;     ///< for the other players, when somebody takes one
    LanguageTexts descripcion;
};

struct DataBaseInventory {
    List<Item> listaObjetos;
};

}  // namespace game
