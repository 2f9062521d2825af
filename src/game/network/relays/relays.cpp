/*
 * Carries the use of doors, drawers, puzzles, lockers, triggers and climbing spots between
 * players. On the sending side a method passes its arguments to a remote call on the object's
 * NetView. On the receiving side the Rpc method finds the object by its number and applies the
 * change to it, and an unknown number is ignored. Calls that name an owner are applied only if
 * that owner is the sender.
 */
#include "game/network/relays/relays.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/network/relays/shared_trigger.h"
#include "game/player/traversal/climb.h"
#include "game/world/doors/door.h"
#include "game/world/doors/drawer.h"
#include "game/world/doors/locker.h"
#include "game/world/locks/station.h"

namespace game {

DESCRIBE_ENUM(TypePuerta, PuertaNormal, PuertaVitrina);
DESCRIBE(TypeDoor, FIELDS(name, idTypeDoor, type, doors));
// The names under REMOTE_CALLS are the same ones that the senders below pass as text, so renaming
// a method means changing both.
DESCRIBE(ManageDoorRelay, FIELDS(poolsDoor), REMOTE_CALLS(AbrirCerrarRpc));
DESCRIBE(ManageDrawerRelay, FIELDS(drawersPool), REMOTE_CALLS(SetDrawerRpc));
DESCRIBE(ManagePuzzleRelay, FIELDS(puzzles), REMOTE_CALLS(PuzzleRpc));
DESCRIBE(ManageTaquillaRelay, FIELDS(taquillas), REMOTE_CALLS(TaquillaRpc, SalirRpc));
DESCRIBE(ManageTriggerRelay, FIELDS(triggers), REMOTE_CALLS(EnterRpc, ExitRpc));
DESCRIBE(ManageClimbRelay, FIELDS(climbs), REMOTE_CALLS(ClimbRpc));

namespace {

// Empty entries are skipped. The first view with the number ends the search, and the result is
// null if its object has no T, so numbers must be unique within a list.
template <class T>
Ref<T> look_up(const ViewList& views, int id) {
    for (const Ref<SimulateView>& view : views) {
        if (view && view->idView == id) return view->get<T>();
    }
    return nullptr;
}

/// Several groups may share a number.
template <class T>
Ref<T> look_up(const List<TypeDoor>& groups, int group_id, int id) {
    for (const TypeDoor& group : groups) {
        if (group.idTypeDoor != group_id) continue;
        // A miss moves on to the next group with the same number. If two groups are numbered 2 and
        // only the second holds door 7, the first yields null and the second supplies the door.
        if (Ref<T> found = look_up<T>(group.doors, id)) return found;
    }
    return nullptr;
}

bool speaks_for(const Sender& sender, const std::string& owner) {
    if (owner == sender.nickname) return true;
    log::warning("dropped a call from {} in another player's name", sender.nickname);
    return false;
}

}  // namespace

void ManageDoorRelay::AbrirCerrar(int idPool, int idDoor, bool isOpen, int angulo, float delayTime, SendTarget target) {
    get<NetView>()->call("AbrirCerrarRpc", target, idPool, idDoor, isOpen, angulo, delayTime);
}

void ManageDoorRelay::AbrirCerrarRpc(int idPool, int idDoor, bool isOpen, int angulo, float delayTime,
                                     const Sender& sender) {
    constexpr float longest_delay = 10;
    // The angle may be -1, 0 or 1, and a delay of exactly 10 still passes. An angle of 2 drops the
    // whole call before any door is looked up.
    if (angulo < -1 || angulo > 1 || delayTime > longest_delay) {
        log::warning("dropped a malformed door call from {}", sender.nickname);
        return;
    }
    if (const auto found = look_up<puerta>(poolsDoor, idPool, idDoor)) found->AbrirCerrar(isOpen, angulo, delayTime);
}

void ManageDrawerRelay::SetDrawer(int idPool, int idDrawer, bool b, SendTarget target) {
    get<NetView>()->call("SetDrawerRpc", target, idPool, idDrawer, b);
}

void ManageDrawerRelay::SetDrawerRpc(int idPool, int idDrawer, bool open) {
    if (const auto drawer = look_up<cajones>(drawersPool, idPool, idDrawer)) drawer->SetDrawer(open);
}

void ManagePuzzleRelay::Puzzle(int idPuzzle, const std::string& owner, bool pickup, bool unlock, SendTarget target) {
    // The owner must be the sending player's own nickname, or speaks_for makes the receivers drop
    // the call.
    get<NetView>()->call("PuzzleRpc", target, idPuzzle, owner, pickup, unlock);
}

void ManagePuzzleRelay::PuzzleRpc(int idPuzzle, const std::string& owner, bool pickup, bool unlock,
                                  const Sender& sender) {
    const auto station = look_up<managePuzzle>(puzzles, idPuzzle);
    // The station is tested first, so a call for an unknown puzzle ends without the warning from
    // speaks_for.
    if (station && speaks_for(sender, owner)) station->Puzzle(owner, pickup, unlock);
}

void ManageTaquillaRelay::Ocupado(int idObj, const std::string& owner, bool b, SendTarget target) {
    get<NetView>()->call("TaquillaRpc", target, idObj, owner, b);
}

void ManageTaquillaRelay::Salir(int idObj, SendTarget target) {
    get<NetView>()->call("SalirRpc", target, idObj);
}

void ManageTaquillaRelay::TaquillaRpc(int idObj, const std::string& owner, bool b, const Sender& sender) {
    const auto locker = look_up<taquilla>(taquillas.doors, idObj);
    if (locker && speaks_for(sender, owner)) locker->Ocupado(owner, b);
}

void ManageTaquillaRelay::SalirRpc(int idObj, const Sender& sender) {
    const auto locker = look_up<taquilla>(taquillas.doors, idObj);
    // This call carries no owner, so the sender is compared with the locker's present one: only
    // the player inside can bring about the exit.
    if (locker && speaks_for(sender, locker->owner())) locker->Salir();
}

void ManageTriggerRelay::SetTriggerEnter(int idTrigger, SendTarget target) {
    get<NetView>()->call("EnterRpc", target, idTrigger);
}

void ManageTriggerRelay::SetTriggerExit(int idTrigger, SendTarget target) {
    get<NetView>()->call("ExitRpc", target, idTrigger);
}

void ManageTriggerRelay::EnterRpc(int idTrigger) {
    if (const auto trigger = look_up<TriggerMultiplayer>(triggers, idTrigger)) trigger->ExecuteTriggerEnter();
}

void ManageTriggerRelay::ExitRpc(int idTrigger) {
    if (const auto trigger = look_up<TriggerMultiplayer>(triggers, idTrigger)) trigger->ExecuteTriggerExit();
}

void ManageClimbRelay::Ocupado(int idClimb, const std::string& owner, bool pick, SendTarget target) {
    // With a single player no call goes out at all, so ClimbRpc does not run locally either,
    // whatever the target.
    if (mp->PlayerNumber() > 1) get<NetView>()->call("ClimbRpc", target, idClimb, owner, pick);
}

void ManageClimbRelay::ClimbRpc(int idClimb, const std::string& owner, bool pick, const Sender& sender) {
    const auto climb = look_up<Climb>(climbs, idClimb);
    if (climb && speaks_for(sender, owner)) climb->Ocupado(owner, pick);
}

}  // namespace game
