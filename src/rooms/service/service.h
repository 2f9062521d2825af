#pragma once

#include "rooms/protocol/limits.h"
#include "rooms/service/chat.h"
#include "rooms/service/lobby.h"
#include "rooms/service/room.h"

namespace rooms {

/// The room and chat service. It has no socket and no clock: its host feeds it messages and the time, and carries
/// what it puts in the outbox.
class Service {
public:
    Service(Outbox& outbox, Log log);

    void connected(PeerId id);
    void received(PeerId id, std::span<const std::uint8_t> message);
    void disconnected(PeerId id);

    /// Sets the time, counted from any fixed moment, and does what has come due.
    void tick(Seconds now);

    /// Says goodbye to every peer.
    void stop();

private:
    struct Peer {
        PeerId id = 0;
        std::string nickname;  ///< empty until the greeting
        Room* room = nullptr;
        PlayerId player = 0;
        Seconds connected_at{};
        Seconds charged_at{};
        double tokens = limits::token_burst;
    };

    /// These two return the offence for which the peer must go, if any.
    Refusal process(Peer& peer, std::span<const std::uint8_t> message);
    Refusal greet(Peer& peer, std::span<const std::uint8_t> message);

    bool charge(Peer& peer, std::size_t bytes) const;
    void expel(PeerId id, Reason reason);
    void expel_mute_peers();

    Refusal handle(Peer& peer, const Hello& request);
    Refusal handle(Peer& peer, const JoinLobby& request);
    Refusal handle(Peer& peer, const CreateRoom& request);
    Refusal handle(Peer& peer, const JoinRoom& request);
    Refusal handle(Peer& peer, const JoinRandomRoom& request);
    Refusal handle(Peer& peer, const LeaveRoom& request);
    Refusal handle(Peer& peer, const SetRoomFlags& request);
    Refusal handle(Peer& peer, const Subscribe& request);
    Refusal handle(Peer& peer, const Publish& request);
    Refusal handle(Peer& peer, const SetPresence& request);
    template <class RoomRequest>
    Refusal handle(Peer& peer, const RoomRequest& request);

    Refusal create(Peer& peer, std::string name, const RoomOptions& options);
    Refusal join(Peer& peer, Room& room);
    void leave(Peer& peer);
    Refusal report_entry(const Peer& peer, bool creating, Refusal refusal);
    Room* fullest_room_for(const Peer& peer);
    std::string unused_room_name();

    Outbox& outbox_;
    Log log_;
    Lobby lobby_;
    Chat chat_;
    std::map<PeerId, Peer> peers_;
    std::map<std::string, Room> rooms_;
    std::uint64_t rooms_named_ = 0;
    Seconds now_{};
    Seconds next_greeting_check_{};
};

}  // namespace rooms
