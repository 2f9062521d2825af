#pragma once

#include "rooms/protocol/messages.h"
#include "rooms/transport/link.h"

namespace rooms {

/// One player's end of the protocol. It mirrors the room as of the last notice taken, so a caller who stops taking
/// notices, while loading a scene for instance, sees time stand still and misses nothing.
class Client {
public:
    explicit Client(Log log) : log_(std::move(log)) {}

    /// Takes the place of any earlier connection. `Welcome` or `Disconnected` follows.
    void connect(std::unique_ptr<Link> link, std::string nickname);

    /// `Disconnected` follows, unless there was no connection.
    void disconnect();

    /// After `LeaveRoom` the room is gone at once, and what was still on its way from it is skipped.
    void send(const Request& request);
    void flush();

    /// The next notice, already applied to `room()`. Every player that it names is in the room or has just left it.
    std::optional<Notice> next();

    bool is_connected() const { return welcomed_; }
    const std::string& nickname() const { return nickname_; }
    Seconds round_trip() const { return link_ ? link_->round_trip() : Seconds{}; }

    /// Null outside a room.
    const RoomState* room() const { return room_ ? &*room_ : nullptr; }
    const Player* local_player() const { return room_ ? room_->find(local_id_) : nullptr; }
    const Player* owner_of(ViewId view) const;
    bool is_master() const { return room_ && room_->master == local_id_; }

private:
    enum class Verdict { Deliver, Skip, Violation };

    Verdict apply(const Notice& notice);
    Verdict apply_in_room(const Notice& notice);
    Verdict enter(const RoomJoined& notice);
    Verdict add(const Player& player);
    Verdict remove(const PlayerLeft& notice);
    Verdict update(Properties& properties, const Properties& changes);
    Verdict require_player(PlayerId id) const;
    Disconnected drop(Reason reason);

    Log log_;
    std::unique_ptr<Link> link_;
    std::string nickname_;
    bool welcomed_ = false;
    std::optional<Disconnected> unreported_;
    std::optional<RoomState> room_;
    PlayerId local_id_ = 0;
    std::map<ViewId, PlayerId> claims_;
};

}  // namespace rooms
