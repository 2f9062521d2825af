/*
 * Tells lobby members which rooms can be joined. `update()` records a room's state in `listed_`,
 * the full list for newcomers, and in `changed_`, which `tick()` sends to all members and empties.
 */
#include "rooms/service/lobby.h"

#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

constexpr Seconds report_interval{0.25};

}  // namespace

void Lobby::enter(PeerId peer) {
    outbox_.notify(peer, LobbyJoined{});
    // Entering again repeats the confirmation but not the list.
    if (members_.insert(peer).second) send(listed_, {peer});
}

void Lobby::update(const RoomState& room) {
    const RoomListing listing{.name = room.name,
                              .player_count = static_cast<std::uint8_t>(room.players.size()),
                              .max_players = room.max_players,
                              .removed = room.players.empty() || !room.visible || !room.open};
    if (!listing.removed) {
        listed_[room.name] = listing;
    } else if (listed_.erase(room.name) == 0) {
        return;  // Even a removal would give away the name of a hidden room.
    }
    // Keyed by name, so several changes between two reports leave just the latest.
    changed_[room.name] = listing;
}

void Lobby::tick(Seconds now) {
    // After a report at 10.0, a change at 10.1 waits until 10.25.
    if (changed_.empty() || now < next_report_) return;
    send(changed_, members_);
    changed_.clear();
    next_report_ = now + report_interval;
}

// Splits the listings into pages that the decoder accepts: 600 rooms go out as 256, 256 and 88.
void Lobby::send(const Listings& listings, const std::set<PeerId>& peers) {
    for (auto next = listings.begin(); next != listings.end();) {
        RoomList page;
        for (; next != listings.end() && page.changes.size() < limits::list_entries; ++next) {
            page.changes.push_back(next->second);
        }
        const Bytes message = encode_notice(std::move(page));
        for (const PeerId peer : peers) outbox_.send(peer, message, Delivery::Reliable);
    }
}

}  // namespace rooms
