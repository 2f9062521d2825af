/*
 * Sends claims, drops and releases of pooled items over one network view, and applies those that
 * arrive. Only ids travel, so each receiver looks the copy up in its own pool. A claim then goes
 * to the copy's `InteractiveObj`, a drop or a release to its `DestroyMultiplayer`.
 */
#include "game/equipment/items/pickup_relay.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/equipment/items/name_id.h"
#include "game/network/relays/destroy_multiplayer.h"
#include "game/world/props/interactive_object.h"

namespace game {

// The senders below name these methods in strings, so a method's name must be the same here and in
// its `call`.
DESCRIBE(PickupObject, REMOTE_CALLS(PickUpRpc, CreateObjectRpc, ActivateObjectRpc));

namespace {

/// The copy that a release must bring back here. None for its sender, who has done so already.
Ref<DestroyMultiplayer> copy_to_release(int idPool, int idObj, const Sender& sender) {
    const Ref<nameId> copy = pooled_copy(idPool, idObj);
    if (!copy) return nullptr;
    // The sender's own call can come back to it. It then only confirms what it has already done,
    // and the none returned below keeps the callers from doing it twice.
    if (sender.nickname != mp->playerName) return copy->get<DestroyMultiplayer>();
    copy->get<DestroyMultiplayer>()->confirm_release();
    return nullptr;
}

}  // namespace

void PickupObject::PickUpObject(int idPool, int idObj, const std::string& namePlayer, bool pickup, SendTarget rpc) {
    get<NetView>()->call("PickUpRpc", rpc, namePlayer, pickup, idPool, idObj);
}

void PickupObject::CreateObject(int idPool, int idObj, Vec3 pos, SendTarget rpc) {
    get<NetView>()->call("CreateObjectRpc", rpc, idPool, idObj, pos);
}

void PickupObject::ActivateObject(int idPool, int idObj, SendTarget rpc) {
    get<NetView>()->call("ActivateObjectRpc", rpc, idPool, idObj);
}

void PickupObject::PickUpRpc(const std::string& namePlayer, bool pickup, int idPool, int idObj, const Sender& sender) {
    if (namePlayer != sender.nickname) return log::warning("dropped a claim on an item in another player's name");
    if (const Ref<nameId> copy = pooled_copy(idPool, idObj)) copy->get<InteractiveObj>()->CatchRpc(namePlayer, pickup);
}

void PickupObject::CreateObjectRpc(int idPool, int idObj, Vec3 pos, const Sender& sender) {
    if (const Ref<DestroyMultiplayer> copy = copy_to_release(idPool, idObj, sender)) copy->CreateObject(pos);
}

void PickupObject::ActivateObjectRpc(int idPool, int idObj, const Sender& sender) {
    if (const Ref<DestroyMultiplayer> copy = copy_to_release(idPool, idObj, sender)) copy->ActivateObject();
}

}  // namespace game
