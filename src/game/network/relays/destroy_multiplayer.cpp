/*
 * Switches a pooled item off when it is taken and on again when it is released, keeping it for
 * reuse. A take reads the owner already stored in the name component, so that must be set first. A
 * release clears the owner, returns the item to the pool, tells the others in multiplayer and
 * shows it locally without waiting for an answer.
 */
#include "game/network/relays/destroy_multiplayer.h"

#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"
#include "game/core/placement.h"
#include "game/equipment/items/name_id.h"
#include "game/equipment/items/pickup_relay.h"
#include "game/network/relays/simulate_view.h"
#include "game/world/props/interactive_object.h"

namespace game {

DESCRIBE(DestroyMultiplayer, FIELDS(rpcTarget));

namespace {

constexpr float description_seconds = 2.2F;
constexpr float notice_seconds = 2.5F;

void play_pickup_sound() {
    mp->sm->PlayClipAtPoint({.volumen = 0.7F, .sonidos = mp->sm->pickupSound, .effectName = "efectos"});
}

}  // namespace

void DestroyMultiplayer::created() {
    view = get<SimulateView>();
    name = get<nameId>();
}

void DestroyMultiplayer::DestruirObjecto() {
    announce_take();
    object().set_active(false);
    object().set_local_scale(Vec3(1));  // it may have been caught while still growing from a drop
    // Such items need a SetRandomPos beside this component.
    if (name->type == TypeObject::NotImportant) get<SetRandomPos>()->SetPos(true);
}

// Single player shows the description and plays the sound even for an item with no record. In
// multiplayer the taker sees the description, with no sound here for a gun, and the others see the
// taker's name with the pickup text, if there is one.
void DestroyMultiplayer::announce_take() const {
    const Item* record = Mobj->GetObjectFromDataBase(name->id);
    if (!mp->multijugador) {
        if (record) Mobj->ShowText(record->descripcion, description_seconds);
        play_pickup_sound();
    } else if (record && name->owner == mp->playerName) {
        if (name->type != TypeObject::Gun) play_pickup_sound();
        Mobj->ShowText(record->descripcion, description_seconds);
    } else if (record && !record->pickupText.empty()) {
        Mobj->ShowText(coloured_name(ShownName(name->owner)) + " " + localized(record->pickupText), notice_seconds);
    }
}

void DestroyMultiplayer::ConstruirObjeto(const std::optional<DropLaunchParams>& parametros) {
    release();
    // Sent this way, the call also comes back to its sender, so it is counted until
    // confirm_release. After two quick releases, one confirmation leaves the count at 1 and the
    // item still counts as being released.
    if (mp->multijugador && rpcTarget == SendTarget::AllViaServer) ++unconfirmed_releases_;
    if (mp->multijugador && parametros) {
        mp->pickObj->CreateObject(name->id, view->idView, parametros->position, rpcTarget);
    } else if (mp->multijugador) {
        mp->pickObj->ActivateObject(name->id, view->idView, rpcTarget);
    }
    show(parametros);
}

void DestroyMultiplayer::CreateObject(Vec3 position) {
    release();
    show(DropLaunchParams{.position = position});
}

void DestroyMultiplayer::ActivateObject() {
    release();
    show({});
}

void DestroyMultiplayer::release() {
    name->owner.clear();
    get<InteractiveObj>()->interactuando = false;
    // Done before show, so the item is back under the pool when it is switched on or launched.
    object().set_parent(mp->pool);
}

void DestroyMultiplayer::show(const std::optional<DropLaunchParams>& launch) {
    get<InteractiveObj>()->amountFirsTime = 1;
    if (!launch) return object().set_active(true);
    // A copy that has turned up elsewhere is on already, and its fall is only watched from when it is switched on.
    object().set_active(false);
    ManageInstance::SimulateIntanstiation(*launch, object());
}

}  // namespace game
