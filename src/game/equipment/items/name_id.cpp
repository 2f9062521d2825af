/*
 * Hands each pickable copy to the pool when it wakes, and watches it settle each time it is
 * switched on. A copy left in the air too long is put back through `SetRandomPos`. Other code
 * finds copies here by item id and view id, and a missing pool or copy simply gives none.
 */
#include "game/equipment/items/name_id.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/placement.h"
#include "game/network/relays/destroy_multiplayer.h"
#include "game/network/relays/simulate_view.h"

namespace game {

// After the copy's other components, which must have woken before the pool switches it off.
DESCRIBE(nameId, ORDER(5), FIELDS(type, name, reactivePickup, EnableBegin, id, timeToDisableGravity));

namespace {

constexpr float settle_check_seconds = 0.3F;
constexpr int most_tumble = 15;
constexpr int most_twist = 20;

Ref<PoolObject> pool() {
    return mp->pool ? mp->pool->get<PoolObject>() : nullptr;
}

}  // namespace

void nameId::created() {
    owner.clear();
    if (pool()) pool()->AddObject(id, *get<SimulateView>());
}

void nameId::enabled() {
    if (!FueUsado) {
        // An important copy that is used up switches itself off again and starts no watch. Any
        // other used copy stays on and keeps its owner.
        owner.clear();
    } else if (type == TypeObject::Important) {
        return object().set_active(false);
    }
    restart("CheckFalling", CheckFalling());
}

Routine nameId::CheckFalling() {
    const float deadline = now() + timeToDisableGravity;
    // Two equal heights 0.3 seconds apart count as rest. With the default 4 seconds, the last
    // check comes at about 4.2.
    do {
        const float height = object().position().y;
        co_await seconds(settle_check_seconds);
        if (object().position().y == height) {
            set_loose(object(), false);
            co_return;
        }
    } while (now() <= deadline);
    get<SetRandomPos>()->ForceToSetPos(true);
}

void nameId::TirarObjetos(const DropLaunchParams& parametros) {
    get<DestroyMultiplayer>()->ConstruirObjeto(parametros);
}

Ref<nameId> pooled_copy(int id, int idView) {
    const Ref<SimulateView> copy = pool() ? pool()->GetObject(id, idView) : nullptr;
    return copy ? copy->get<nameId>() : nullptr;
}

void mark_used(int id, int idView) {
    // The mark takes effect when the copy is next enabled.
    if (const Ref<nameId> copy = pooled_copy(id, idView)) copy->FueUsado = true;
}

DropLaunchParams toss_from(const Object& point, float forward, float upward) {
    const auto tumble = static_cast<float>(random_int(-most_tumble, most_tumble));
    const auto twist = static_cast<float>(random_int(-most_twist, most_twist));
    // The impulse follows the point's directions, but the spin turns about the player's axes.
    return {.position = point.position(),
            .rotation = point.rotation(),
            .force = point.forward() * forward + point.up() * upward,
            .torque = mp->jugador->right() * tumble + mp->jugador->up() * twist};
}

}  // namespace game
