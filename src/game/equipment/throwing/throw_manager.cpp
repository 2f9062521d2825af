/*
 * Ties the inventory's selection to the throwing hand, for the local player only. The first frame
 * finds the hand and pairs item ids with its models; from then on each `usar` chooses the model
 * and raises or lowers the hand.
 */
#include "game/equipment/throwing/throw_manager.h"

#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/equipment/throwing/throw_controller.h"
#include "game/player/buttons.h"
#include "game/player/camera.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(PlayerThrowManager, FIELDS(ids));

void PlayerThrowManager::enabled() {
    if (get<controlador>()->is_local()) eventos->usar.listen(this, &PlayerThrowManager::EquiparObjeto);
}

void PlayerThrowManager::first_frame() {
    const controlador& player = *get<controlador>();
    if (!player.is_local()) return;
    throwObject = player.camara->manos->get<ThrowController>();
    for (const int id : ids) {
        const Item* record = Mobj->GetObjectFromDataBase(id);
        for (const Ref<Object>& model : player.camara->objetosLanzables) {
            // An id without a record or a model of the same name stays out of the map, and so
            // counts as not throwable.
            if (record && model->name == record->name) diccionarioObj[id] = model;
        }
    }
    throwObject->object().set_active(true);
}

void PlayerThrowManager::EquiparObjeto(int id) {
    const bool throwable = diccionarioObj.contains(id);
    // Set for other items too, which is why `Lanzar` refuses while a lowering still waits.
    throwObject->id = id;
    if (throwable) {
        throwObject->objOnHand = diccionarioObj.at(id);
        DisableObjects(throwObject->objOnHand);
        // Unlocked again by the hand when it gives back the controls.
        mp->bot->lockCam = true;
    }
    throwObject->OnOffObj(throwable);
}

void PlayerThrowManager::DisableObjects(const Ref<Object>& shown) const {
    for (const auto& [id, model] : diccionarioObj) model->set_active(model == shown);
}

}  // namespace game
