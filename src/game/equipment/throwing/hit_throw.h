#pragma once

#include "game/core/common.h"

namespace game {

/// A thrown thing. It breaks on the first thing that it meets, with a noise that the enemy hears.
class HitThrow : public Behaviour {
public:
    std::string name;  ///< "botella" sounds like a bottle, anything else like a brick
    Asset<Template> particulas;

    Vec3 direccion{0};  ///< where the thrower looked
    int amount = 0;     ///< impacts so far

    void collision_enter(const Collision& collision) override;
};

struct ThrowReplicaParams;

/// Makes this client's copy of a thrown thing, and sets it flying.
void launch(const Asset<Template>& thing, const ThrowReplicaParams& thrown);

}  // namespace game
