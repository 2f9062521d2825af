#pragma once

#include "rooms/service/outbox.h"

namespace rooms {

/// One room. The order in which it handles requests is the order in which all its players see them.
class Room {
public:
    Room(Outbox& outbox, std::string name, RoomOptions options);

    const RoomState& state() const { return state_; }

    /// What stands in the way of a player of that nickname joining now.
    Refusal check_entry(std::string_view nickname) const;

    /// Adds a player who passed `check_entry` and tells them what they missed.
    PlayerId admit(PeerId peer, const std::string& nickname);
    void remove(PlayerId player);

    Refusal handle(PlayerId sender, const SetRoomFlags& request);
    Refusal handle(PlayerId sender, const SetRoomProperties& request);
    Refusal handle(PlayerId sender, const SetOwnProperties& request);
    Refusal handle(PlayerId sender, const LoadScene& request);
    Refusal handle(PlayerId sender, const Spawn& request);
    Refusal handle(PlayerId sender, const ClaimView& request);
    Refusal handle(PlayerId sender, const Call& request);
    Refusal handle(PlayerId sender, const Stream& request);

private:
    static constexpr PlayerId nobody = 0;

    PlayerId owner_of(ViewId view) const;
    void broadcast(const Notice& notice, PlayerId except = nobody);

    Outbox& outbox_;
    RoomState state_;
    PlayerId last_player_ = nobody;
    std::map<PlayerId, PeerId> peers_;
    std::optional<LoadScene> scene_;
    std::vector<Spawn> objects_;         ///< in the order they were spawned
    std::map<ViewId, PlayerId> claims_;  ///< a scene view without a claim is the master's
};

}  // namespace rooms
