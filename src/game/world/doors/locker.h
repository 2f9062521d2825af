#pragma once

#include "game/core/common.h"

namespace game {

/// A locker to hide in.
class taquilla : public Behaviour {
public:
    Ref<Animator> locker;
    Ref<Object> PlayerOwner;  ///< the occupant
    std::string id;           ///< shared with the enemy's marker

    /// Pulls the occupant out. The enemy runs it.
    Routine ForzarSalir();
};

}  // namespace game
