#pragma once

#include "game/core/common.h"

namespace game {

class Climb : public Behaviour {
public:
    Ref<Object> pick;  ///< the prompt that shows the climb is free
    std::string owner;

    /// Another player began (`free` is false) or ended a climb.
    void Ocupado(const std::string& climber, bool free) {
        owner = climber;
        pick->set_active(free);
    }
};

}  // namespace game
