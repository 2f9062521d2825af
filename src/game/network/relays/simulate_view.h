#pragma once

#include "game/core/common.h"

namespace game {

/// The numbers by which a relay finds this scene object on every client.
class SimulateView : public Behaviour {
public:
    int idView = 0;                ///< within its group
    int idPool = 0;                ///< the group: a relay's, or an item's id
    int idPiso = 0;                ///< the floor
    bool forceToBeActive = false;  ///< present at every difficulty
};

}  // namespace game
