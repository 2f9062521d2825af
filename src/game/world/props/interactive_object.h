#pragma once

#include "game/core/common.h"

namespace game {

class InteractiveObj : public Behaviour {
public:
    void Interactuar();
};

}  // namespace game
