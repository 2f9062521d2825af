#pragma once

#include "game/core/object_pool.h"

namespace game {

/// The identity of one pickable copy of an item. It also watches the copy come to rest after a drop, and brings it
/// back if it falls out of the world.
class nameId : public Behaviour {
public:
    TypeObject type = TypeObject::NotImportant;
    std::string name;             ///< "pila" marks a battery
    std::string owner;            ///< the nickname of whoever holds it; "" while it is free
    bool FueUsado = false;        ///< used up, for good
    bool reactivePickup = false;  ///< when its owner leaves, the master takes it over
    bool EnableBegin = false;
    int id = 0;                      ///< the item's, and so its group's in the pool
    float timeToDisableGravity = 4;  ///< the seconds for which it may keep falling

    /// Throws the copy back into the world, for every player.
    void TirarObjetos(const DropLaunchParams& parametros);

private:
    void created() override;
    void enabled() override;
    void disabled() override { stop("CheckFalling"); }

    Routine CheckFalling();
};

/// The pool's copy with that item id and view id, or none.
Ref<nameId> pooled_copy(int id, int idView);
/// Keeps that copy, if there is one, from ever returning to the world on this client.
void mark_used(int id, int idView);

/// The local player's toss from `point`, with impulses along its forward and up directions and a random spin.
DropLaunchParams toss_from(const Object& point, float forward, float upward);

}  // namespace game
