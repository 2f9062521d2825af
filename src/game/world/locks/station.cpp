/*
 * Lets one player at a time take a minigame and tells every client who has it. Interactuar sends a
 * claim that reaches Puzzle through the relay, or directly when alone; take settles it, and the
 * winner's client runs InPuzzle to show the minigame. Win and Fail send their result the same way,
 * and it ends in solve or set_free. A room property can carry the same state to players who join
 * later.
 */
#include "game/world/locks/station.h"

#include "engine/input/input.h"
#include "engine/net/session.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/manage_objects.h"
#include "game/core/notice.h"
#include "game/equipment/inventory/inventory.h"
#include "game/network/connection/connection.h"
#include "game/network/relays/relays.h"
#include "game/network/room_lock.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE_ENUM(PuzzleType, ganzua, cajaFuerte, codigo, llave, alwaysLock);
DESCRIBE(managePuzzle,
         FIELDS(puzzleType, puzzleToActive, win, fail, isUnlocked, point, botones, mensaje, idGanzua,
                UseCustomProperties, icon),
         CALLS(Interactuar, Win, Fail));

namespace {

// The property is the same for all stations, so two that used it would overwrite each other. It
// holds the holder's nickname, the open word once solved, or an empty string when free.
constexpr RoomLock lock{room_property::main_door, "unlck"};

}  // namespace

bool show_lock_holder(const std::string& holder) {
    if (holder.empty() || Mobj->tryToUnlock.empty()) return false;
    Mobj->ShowText(coloured_name(ShownName(holder)) + " " + localized(Mobj->tryToUnlock), 2.1F);
    return true;
}

void managePuzzle::enabled() {
    eventos->PlayerLeftRoom.listen(this, &managePuzzle::OwnerStatus);
}

void managePuzzle::first_frame() {
    originalLayer_ = object().layer;
    if (!get<SimulateView>()) log::error("no hay simulate view {}", object().path());
    if (!UseCustomProperties || !mp->multijugador) return;
    lock.follow(
        *this,
        [this] {
            if (!isUnlocked && !claim_.is_mine()) solve();
        },
        [this](const std::string& holder) {
            if (!isUnlocked && !claim_.is_mine()) take(holder);
        });
}

void managePuzzle::Interactuar() {
    if (isUnlocked || !Takeover::may_begin()) return;
    if (pickup_ || !has_tool()) return refuse();
    show_icon(false);
    // Set before the answer comes, so that a second press is refused in the meantime. Online the
    // player is held too, until take lets go of a lost claim.
    pickup_ = true;
    if (mp->multijugador) Takeover::hold(true);
    SendDataAcrossNetwork(mp->playerName + ",10");
}

bool managePuzzle::has_tool() const {
    return puzzleType != PuzzleType::ganzua || mp->iv->GetamountObj(idGanzua, 0) > 0;
}

void managePuzzle::refuse() const {
    show_icon(true);
    if (!show_lock_holder(owner()) && !mensaje.empty()) Mobj->ShowText(mensaje, 2);
}

void managePuzzle::Win() {
    SendDataAcrossNetwork(mp->playerName + ",01");
    publish(lock.open_word);
    discard_minigame();
}

void managePuzzle::Fail() {
    puzzleToActive->set_active(false);
    fail.fire();
    // InPuzzle is stopped first, so that it cannot show the minigame again. The minigame is hidden
    // rather than destroyed, as the station can be tried again.
    stop("InPuzzle");
    restart("OutPuzzle", OutPuzzle());
    SendDataAcrossNetwork(mp->playerName + ",00");
    publish("");
}

void managePuzzle::SendDataAcrossNetwork(const std::string& parametros) {
    const auto message = DeviceMessage::parse(parametros);
    if (!message) return;
    const bool pickup = message->digit(0) != 0;
    const bool unlock = message->digit(1) != 0;
    if (mp->multijugador) {
        const int id = get<SimulateView>()->idView;
        mp->puzzleRelay->Puzzle(id, message->nickname, pickup, unlock, SendTarget::AllViaServer);
    } else {
        Puzzle(message->nickname, pickup, unlock);
    }
}

void managePuzzle::Puzzle(const std::string& player, bool pickup, bool unlock) {
    log::debug("interactuando puzzle");
    if (pickup && !unlock) return take(player);
    // Only the holder can end the turn, so a late result from a player who has lost the claim
    // changes nothing.
    if (!claim_.is_held_by(player)) return;
    if (unlock) {
        solve();
    } else {
        set_free();
    }
}

void managePuzzle::take(const std::string& player) {
    if (isUnlocked) {
        // The claim crossed the winner's news on the way.
        if (player == mp->playerName) Takeover::hold(false);
        return;
    }
    // Won and Refused answer the local player, Granted and Ignored concern somebody else. Granted
    // leaves the layer as it was, so the others can still try and be told who is there. Refused
    // leaves pickup_ alone, since the holder's claim still stands.
    switch (claim_.take(player)) {
        case OwnerClaim::Verdict::Won:
            pickup_ = true;
            show_icon(false);
            object().layer = layer::unusable;
            publish(player);
            stop("OutPuzzle");
            restart("InPuzzle", InPuzzle());
            break;
        case OwnerClaim::Verdict::Granted:
            pickup_ = true;
            show_icon(false);
            break;
        case OwnerClaim::Verdict::Refused:
            Takeover::hold(false);
            show_icon(true);
            break;
        case OwnerClaim::Verdict::Ignored: break;
    }
}

void managePuzzle::set_free() {
    claim_.clear();
    pickup_ = false;
    object().layer = originalLayer_;
    show_icon(!isUnlocked);
}

void managePuzzle::solve() {
    // Read before set_free clears the claim. isUnlocked is also set before that call, or the icon
    // would come back. The winner's station stays enabled until OutPuzzle has finished the
    // takeover, and is switched off there.
    const bool won_here = claim_.is_mine();
    isUnlocked = true;
    set_free();
    win.fire();
    discard_minigame();
    if (won_here) {
        stop("InPuzzle");
        restart("OutPuzzle", OutPuzzle());
    } else {
        set_enabled(false);
    }
}

void managePuzzle::OwnerStatus(const std::string& player) {
    if (!claim_.is_held_by(player)) return;
    set_free();
    // The holder is gone and cannot clear the property, so the master client alone does it.
    if (mp->IsMasterClient()) publish("");
}

void managePuzzle::publish(const std::string& state) const {
    if (UseCustomProperties) lock.publish(state);
}

void managePuzzle::show_icon(bool shown) const {
    if (icon) icon->set_active(shown);
}

void managePuzzle::discard_minigame() const {
    if (puzzleToActive) puzzleToActive->destroy();
}

Routine managePuzzle::InPuzzle() {
    takeover_.begin(botones);
    co_await Takeover::free_hands();
    Takeover::glide_to(*point, {.view_tilt = 35});
    puzzleToActive->set_active(true);
    puzzleToActive->send("Activar", Ref<managePuzzle>(this));
}

Routine managePuzzle::OutPuzzle() {
    // A key that turned the pick or the dial would walk the player off.
    input().keyboard().hide_held();
    mp->controller().set_action(Action::None);
    co_await takeover_.finish();
    if (isUnlocked) set_enabled(false);
}

}  // namespace game
