/*
 * Finds hiding places near the older enemy and hands one out. `ShouldCheckPlace` fills
 * `ListaPlace`, and `GetTargetPlace` draws from it, empties it and marks the place as used until
 * `Disponible` frees it.
 */
#include "game/enemy/older/check_place.h"

#include "engine/physics/queries.h"
#include "engine/scene/describe.h"
#include "game/enemy/older/enemy_ai.h"

namespace game {

DESCRIBE(ManageHidePlace, FIELDS(typeHidePlace, isUsed, doors), CALLS(Disponible));
DESCRIBE(CheckPlace, FIELDS(layerHidePlace, layerPlace, tags, radio, delayToSearch, enemy));

void ManageHidePlace::Disponible(float t) {
    start(after(t, [this] {
        log::debug("resetManageHide");
        isUsed = false;
    }));
}

bool CheckPlace::ShouldCheckPlace() {
    // During the pause the answer is no, and the list is left as it was.
    if (now() < tiempo_) return false;
    ListaPlace.clear();
    for (const Ref<Collider>& collider : overlap_sphere(object().position(), radio, layerHidePlace)) {
        const Ref<ManageHidePlace> place = collider->get<ManageHidePlace>();
        if (!place || place->isUsed || !tags.contains(place->object().tag)) continue;
        const auto hit = cast_line(enemy->eyes->position(), collider->world_center(), layerPlace);
        // The line from the eyes must meet this very collider first, so a place behind something
        // else is left out.
        if (hit && hit->collider == collider) ListaPlace.push_back(place);
    }
    // Only a successful look starts the pause. After a fruitless one the next call looks again.
    if (!ListaPlace.empty()) tiempo_ = now() + delayToSearch;
    return !ListaPlace.empty();
}

Ref<Object> CheckPlace::GetTargetPlace() {
    const Ref<ManageHidePlace> place = random_of(ListaPlace);
    ListaPlace.clear();
    if (!place) return nullptr;
    place->isUsed = true;
    return place->typeHidePlace == TypeHide::casillero ? random_of(place->doors) : place->object();
}

}  // namespace game
