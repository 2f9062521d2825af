#pragma once

#include "game/core/common.h"

namespace game {

class HitThrow : public Behaviour {
public:
    Vec3 direccion{0};
};

}  // namespace game
