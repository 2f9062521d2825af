#pragma once

#include "game/core/common.h"

namespace game {

class boton : public Behaviour {
public:
    bool blockCrouch = false;
};

}  // namespace game
