#pragma once

#include "game/core/common.h"

namespace game {

class PlayerWeaponManager : public Behaviour {
public:
    bool apuntando = false;
};

}  // namespace game
