#pragma once

#include "game/core/common.h"

namespace game {

class AnimPun : public Behaviour {
public:
    void EnableEnemies(bool b);
};

}  // namespace game
