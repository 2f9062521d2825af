/*
 * Reads and writes one custom property of the room, and turns its value into the callbacks of
 * whoever follows it.
 */
#include "game/network/room_lock.h"

#include "engine/net/session.h"
#include "game/core/game_manager.h"
#include "game/core/manage_objects.h"

namespace game {

std::string RoomLock::state() const {
    return mp->GetOwnerPrincipalDoor(key);
}

void RoomLock::publish(const std::string& state) const {
    mp->UpdateCustomProperties(key, state);
}

void RoomLock::follow(Behaviour& listener, std::function<void()> open,
                      std::function<void(const std::string&)> held) const {
    // The lambda owns a copy of the lock, but a copy holds only the two pointers: the texts behind
    // them must outlive the listener.
    auto catch_up = [lock = *this, open = std::move(open), held = std::move(held)] {
        const std::string state = lock.state();
        if (state == lock.open_word) {
            open();
        } else if (state != mp->playerName && ManageObjects::ownerExist(state)) {
            held(state);
        }
    };
    // The property may have been set long before this object existed, and no later change would
    // announce that.
    catch_up();
    session().room_properties_changed.listen(&listener, [key = key, catch_up](const PropertyTable& changes) {
        if (changes.contains(key)) catch_up();
    });
}

}  // namespace game
