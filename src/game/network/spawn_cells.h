#pragma once

#include "game/core/common.h"

namespace game {

class Room : public Behaviour {
public:
    std::string owner;
};

}  // namespace game
