/*
 * Guards the start door with a question. While places are free, a press sends a claim through the
 * server, and the client whose claim is won shows `Nota`, which ends in `OpenDoor` or `Cancel`.
 * News of the holder and of the opening comes both by call and by the room property, so `take` and
 * `open_way` must bear being reached twice.
 */
#include "game/network/start_door.h"

#include "engine/net/session.h"
#include "engine/scene/describe.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/manage_objects.h"
#include "game/network/connection/connection.h"
#include "game/network/room_lock.h"
#include "game/world/doors/door.h"
#include "game/world/locks/station.h"

namespace game {

DESCRIBE(CloseRoom, FIELDS(Nota, evento, botones, Puerta), CALLS(Interactuar, OpenDoor, Cancel, CheckModeGame),
         REMOTE_CALLS(BecomeOwner, UnlockDoor));

namespace {

constexpr RoomLock lock{room_property::start_door, "str"};

}  // namespace

void CloseRoom::enabled() {
    eventos->PlayerLeftRoom.listen(this, &CloseRoom::OwnerStatus);
}

void CloseRoom::first_frame() {
    // `release` puts this layer back, so it has to be read before a claim can set
    // `layer::unusable`.
    originalLayer_ = object().layer;
    if (!mp->multijugador) return open_way();
    log::debug("start door: {}", lock.state());
    lock.follow(
        *this,
        [this] {
            // The word alone is not enough: the room must pass the same test as in `UnlockDoor`.
            if (mp->RoomIsFull()) open_way();
        },
        [this](const std::string& holder) { take(holder); });
}

void CloseRoom::CheckModeGame() {
    if (!mp->multijugador) evento.fire();
}

void CloseRoom::Interactuar() {
    if (obsoleto_ || !Takeover::may_begin() || show_lock_holder(owner())) return;
    if (mp->RoomIsFull()) {
        OpenDoor();
        Puerta->OpenDoor();
        return;
    }
    // Held before the claim goes out, because the answer comes back only through the server.
    // `take` lets go if the claim is refused.
    Takeover::hold(true);
    get<NetView>()->call("BecomeOwner", SendTarget::AllViaServer, mp->playerName);
}

void CloseRoom::BecomeOwner(const std::string& player, const Sender& sender) {
    if (player.empty()) {
        // The name released is the sender's own, so a player gives back no claim but theirs.
        release(sender.nickname);
    } else if (player == sender.nickname) {
        take(player);
    } else {
        log::warning("dropped a claim from {} in another player's name", sender.nickname);
    }
}

void CloseRoom::UnlockDoor(const Sender& sender) {
    if (!mp->RoomIsFull()) {
        return log::warning("dropped {}'s opening of the start door: the room is still open", sender.nickname);
    }
    open_way();
}

void CloseRoom::take(const std::string& player) {
    const bool is_local = player == mp->playerName;
    if (obsoleto_) {
        // The claim crossed the news of the opening on the way.
        if (is_local) Takeover::hold(false);
        return;
    }
    const OwnerClaim::Verdict verdict = claim_.take(player);
    if (verdict == OwnerClaim::Verdict::Refused) Takeover::hold(false);
    if (verdict != OwnerClaim::Verdict::Won) return;
    hidden_.hide(botones);
    get<NetView>()->request_ownership();
    lock.publish(player);
    object().layer = layer::unusable;
    Nota->set_active(true);
}

bool CloseRoom::release(const std::string& player) {
    if (!claim_.release(player)) return false;
    object().layer = originalLayer_;
    return true;
}

void CloseRoom::OpenDoor() {
    // Must come before the call, because the others drop `UnlockDoor` while `RoomIsFull` is false.
    // The call skips this client, which therefore runs `open_way` itself.
    mp->CloseRoom();
    get<NetView>()->call("UnlockDoor", SendTarget::Others);
    lock.publish(lock.open_word);
    open_way();
}

void CloseRoom::Cancel() {
    dismiss_question();
    get<NetView>()->call("BecomeOwner", SendTarget::AllViaServer, std::string());
    lock.publish("");
}

void CloseRoom::OwnerStatus(const std::string& player) {
    // `release` comes first so that it runs on every client; the property is then cleared by the
    // master alone.
    if (release(player) && mp->IsMasterClient()) lock.publish("");
}

void CloseRoom::dismiss_question() {
    Nota->set_active(false);
    hidden_.restore();
    Takeover::hold(false);
}

void CloseRoom::open_way() {
    if (std::exchange(obsoleto_, true)) return;
    // A client whose claim is still on its way has no question to dismiss and keeps its hold here;
    // `take` ends it when the claim arrives.
    if (Nota->is_active()) dismiss_question();
    claim_.clear();
    evento.fire();
}

}  // namespace game
