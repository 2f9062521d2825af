#pragma once

#include "game/core/common.h"

namespace game {

class controlador : public Behaviour {
public:
    Genero genero = Genero::Male;
    bool ShouldBeCrouch = false;
};

}  // namespace game
