#pragma once

#include "game/core/common.h"

namespace game {

class PlayerHealth : public Behaviour {
public:
    float heridas = 0;
    bool muerto = false;
};

}  // namespace game
