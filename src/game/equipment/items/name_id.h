#pragma once

#include "game/core/object_pool.h"

namespace game {

class nameId : public Behaviour {
public:
    std::string owner;
    bool FueUsado = false;
    bool reactivePickup = false;
};

}  // namespace game
