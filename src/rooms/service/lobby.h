#pragma once

#include <set>

#include "rooms/service/outbox.h"

namespace rooms {

/// Keeps the room list of those who are choosing a room up to date.
class Lobby {
public:
    explicit Lobby(Outbox& outbox) : outbox_(outbox) {}

    void enter(PeerId peer);
    void leave(PeerId peer) { members_.erase(peer); }

    /// Notes how `room` should be listed now.
    void update(const RoomState& room);

    /// Sends the changes gathered so far, unless some went out a moment ago: a busy server must not flood its lobby.
    void tick(Seconds now);

private:
    using Listings = std::map<std::string, RoomListing>;

    void send(const Listings& listings, const std::set<PeerId>& peers);

    Outbox& outbox_;
    std::set<PeerId> members_;
    Listings listed_;
    Listings changed_;
    Seconds next_report_{};
};

}  // namespace rooms
