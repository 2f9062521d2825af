#pragma once

#include "game/core/common.h"

namespace game {

class PlayerCamManage : public Behaviour {
public:
    /// Puts the gadget away at once.
    void ForzarApagado();
};

}  // namespace game
