/*
 * Looks items up in this match's catalogue, puts short messages on screen and passes the room's
 * notices on as hub events. Session callbacks for players who enter, leave or change properties
 * are raised again on `eventos`. When a player leaves, the master first recovers the items whose
 * owner is no longer in the room, found by comparing owners with the nicknames there.
 */
#include "game/core/manage_objects.h"

#include "engine/net/session.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/placement.h"
#include "game/equipment/items/name_id.h"
#include "game/network/connection/connection.h"
#include "game/network/relays/destroy_multiplayer.h"
#include "game/network/relays/simulate_view.h"
#include "game/world/props/interactive_object.h"

namespace game {

// Before the game manager, which creates the player, whose equipment looks items up.
DESCRIBE(ManageObjects, ORDER(-15), FIELD_AS("datosInventario", catalogue),
         FIELDS(papel, texto, mensajeLockDoor, tryToUnlock, tipSafeBox), CALLS(ShowMessage));

thread_local Ref<ManageObjects> Mobj;

namespace {

// The item must carry `DestroyMultiplayer` and `SetRandomPos`, and also `InteractiveObj` if
// `reactivePickup` is set. An item already used is put back without a new interaction.
void recover(Object& item, const nameId& identity) {
    item.set_active(true);
    item.get<DestroyMultiplayer>()->ConstruirObjeto();
    item.get<SetRandomPos>()->ForceToSetPos(true);
    if (identity.reactivePickup && !identity.FueUsado) {
        log::debug("{} pickup reactive", item.name);
        item.get<InteractiveObj>()->Interactuar();
    }
}

}  // namespace

void ManageObjects::created() {
    if (!Mobj) Mobj = this;
    // This is a copy, so amounts changed during the match leave the asset as it was.
    if (catalogue) datosInventario = *catalogue;
}

void ManageObjects::enabled() {
    session().player_entered.listen(this, &OnPlayerEnteredRoom);
    session().player_left.listen(this, &ManageObjects::OnPlayerLeftRoom);
    session().player_properties_changed.listen(this, &OnPlayerPropertiesUpdate);
    session().room_properties_changed.listen(this, [](const PropertyTable& changes) {
        if (const auto door = property<std::string>(changes, room_property::main_door)) {
            log::debug("room properties = {}", *door);
        }
    });
}

void ManageObjects::OnPlayerEnteredRoom(const NetPlayer& player) {
    eventos->PlayerEnterRoom.raise(player.nickname);
}

void ManageObjects::OnPlayerLeftRoom(const NetPlayer& player) {
    // Only the master does this, so the remaining players do not each recover the same item.
    if (session().is_master()) guarded(*this, recover_abandoned_items);
    eventos->PlayerLeftRoom.raise(player.nickname);
}

void ManageObjects::OnPlayerPropertiesUpdate(const NetPlayer& player, const PropertyTable& changes) {
    eventos->UpdatePlayerProperties.raise(player, changes);
}

Item* ManageObjects::GetObjectFromDataBase(int id) {
    // The pointer leads into the list itself: changes made through it stay, and it holds only
    // while the list is not resized.
    const auto found = std::ranges::find(datosInventario.listaObjetos, id, &Item::id);
    return found == datosInventario.listaObjetos.end() ? nullptr : &*found;
}

Ref<Object> ManageObjects::line_showing(const std::string& message) const {
    for (const auto& line : papel->children()) {
        const Ref<Text> text = line->get<Text>();
        if (text && text->text == message) return *line;
    }
    return nullptr;
}

void ManageObjects::withdraw_text(const LanguageTexts& message) {
    if (const Ref<Object> line = line_showing(localized(message))) line->destroy();
}

void ManageObjects::ShowText(const std::string& message, float timeToDestroy) {
    // A repeat does not extend the time of the line on show.
    if (message.empty() || line_showing(message)) return;
    const Ref<Object> line = instantiate(texto, papel);
    line->get<Text>()->set_text(message);
    line->destroy(timeToDestroy);
}

bool ManageObjects::ownerExist(const std::string& owner) {
    if (!session().in_room()) return false;
    const auto& players = session().room().players;
    return std::ranges::find(players, owner, &NetPlayer::nickname) != players.end();
}

void ManageObjects::recover_abandoned_items() {
    for (const TypeObjectPool& group : mp->pool->get<PoolObject>()->objetos) {
        if (group.type != TypeObject::Important && group.type != TypeObject::Gun) continue;
        for (const Ref<SimulateView>& copy : group.objetos) {
            const Ref<nameId> identity = copy ? copy->get<nameId>() : nullptr;
            // An item without an owner is left alone. The player who left must already be gone
            // from the room's list, or their items would still count as owned.
            if (identity && !identity->owner.empty() && !ownerExist(identity->owner))
                recover(copy->object(), *identity);
        }
    }
}

}  // namespace game
