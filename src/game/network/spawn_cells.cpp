/*
 * Gives each player a starting cell. Online, the owner's copy of the player asks the master, whose
 * copy picks a cell and, for another player, answers with its index; each client that accepts the
 * answer runs `occupy` on its own copy. Offline, the player takes the first cell. `wasRecivedPos`
 * marks on the owner's side that a cell has come, and until then a change of master repeats the
 * request.
 */
#include "game/network/spawn_cells.h"

#include "engine/net/net_view.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/network/peer_checks.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/seated_opening.h"

namespace game {

// In scenes, "Room" is the renderer's.
DESCRIBE(Room, void(info.name = "SpawnCell"), FIELDS(pointToInstance, sit));
DESCRIBE(RoomControl, FIELDS(pv), REMOTE_CALLS(GetPos, SetPos));

namespace {

void wake_in(const Room& cell, const Object& facing) {
    mp->controller().camara->angle.y = facing.angles().y;
    if (cell.sit) cell.sit->Accion();
}

}  // namespace

void Room::enabled() {
    eventos->PlayerLeftRoom.listen(this, &Room::OwnerStatus);
}

void Room::OwnerStatus(const std::string& player) {
    if (owner == player) owner.clear();
}

void RoomControl::enabled() {
    eventos->MasterClientSwitch.listen(this, &RoomControl::SwitchMaster);
}

void RoomControl::first_frame() {
    if (mp->multijugador) return ask_master();
    if (mp->rooms.empty()) return;
    const Room& cell = *mp->rooms[0];
    object().set_position(cell.pointToInstance->position());
    wake_in(cell, *cell.pointToInstance);
}

void RoomControl::SwitchMaster() {
    if (!wasRecivedPos) ask_master();
}

void RoomControl::ask_master() {
    // On the master itself this runs inside the call, and nothing is sent.
    if (pv->is_mine() && !mp->rooms.empty()) pv->call("GetPos", SendTarget::Master);
}

void RoomControl::GetPos(const Sender& sender) {
    if (!is_from_owner(sender, "GetPos") || !mp->IsMasterClient() || mp->rooms.empty()) return;
    const Room& cell = occupy(mp->GetRoomAvailable(pv->owner_nickname()));
    if (pv->is_mine()) {
        wake_in(cell, *cell.pointToInstance);
    } else {
        pv->call("SetPos", SendTarget::Others, indexPoint);
    }
}

void RoomControl::SetPos(int index, const Sender& sender) {
    if (!is_from_master(sender, "SetPos")) return;
    // The index comes from another machine, so it is checked before `occupy` uses it on `rooms`.
    if (!mp->rooms.has_index(index)) return log::warning("dropped SetPos: there is no cell {}", index);
    if (wasRecivedPos) return log::warning("dropped SetPos: this player has a cell already");
    const Room& cell = occupy(index);
    if (pv->is_mine()) wake_in(cell, cell.object());
}

Room& RoomControl::occupy(int index) {
    const std::string nickname = pv->owner_nickname();
    // Frees whatever cell the player held before, so that a nickname stands on one cell at most.
    for (const Ref<Room>& each : mp->rooms) each->OwnerStatus(nickname);
    Room& cell = *mp->rooms[index];
    cell.owner = nickname;
    indexPoint = index;
    // True on the owner's copy alone. The other copies stay false and so accept a later `SetPos`
    // for the same player.
    wasRecivedPos = pv->is_mine();
    object().set_pose(cell.pointToInstance->position(), from_euler({0, cell.object().angles().y, 0}));
    eventos->DoorBeing.raise(index);
    return cell;
}

}  // namespace game
