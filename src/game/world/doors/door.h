#pragma once

#include "game/core/common.h"

namespace game {

/// A hinged door.
class puerta : public Behaviour {
public:
    bool isLocked = false;
    bool isOpen = false;
    bool disponible = true;
    std::string id;  ///< shared with the enemy's marker

    /// The enemy kicks it open, on this client only.
    void EventInteractuar(const Ref<Object>& target, float delayTime, float speed);
};

}  // namespace game
