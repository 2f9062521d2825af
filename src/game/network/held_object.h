#pragma once

#include "game/core/common.h"

namespace game {

/// What a player has in hand. A weapon's number is also its weapon id.
struct HeldObjectId {
    enum : int { nothing = -1, shotgun, pistol, pipe, throwable, keycard, fuse, camera, fuel_can };
};

/// A model that a character can show in its hands.
struct HandsObject {
    Ref<Object> objeto;
    int idObjeto = HeldObjectId::nothing;
    bool armas = false;  ///< it stays in the hand, like a weapon, rather than showing for one action
};

}  // namespace game
