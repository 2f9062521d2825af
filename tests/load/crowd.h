#pragma once

#include "rooms/protocol/messages.h"
#include "rooms/transport/udp_host.h"

namespace rooms::testing {

/// What all the crowds of a run have seen.
struct Tally {
    Seconds epoch = steady_now();  ///< calls carry their time of sending, counted from here
    std::size_t seated = 0;
    std::size_t dropped = 0;
    std::size_t calls_due = 0;  ///< one for each call and each player who should get it
    std::vector<Seconds> call_delays;
};

/// Some players on one socket. They fill rooms of four and, once playing, stream and call as a match does.
class Crowd : private UdpHost::Listener {
public:
    static constexpr std::size_t room_size = 4;

    /// Connects the players numbered from `first`, of `total` in all.
    Crowd(const Address& server, std::size_t first, std::size_t count, std::size_t total, Tally& tally);

    /// Sends what has come due `elapsed` after play began.
    void play(Seconds elapsed);
    void poll() { host_.poll(); }

private:
    struct Member {
        std::size_t number = 0;
        Seconds next_beat{};
        std::size_t beats = 0;
        ViewId body = 0;
        std::size_t room_players = 0;
    };

    void send(PeerId peer, const Request& request);

    void connected(PeerId peer) override;
    void received(PeerId peer, std::span<const std::uint8_t> message) override;
    void disconnected(PeerId) override { ++tally_.dropped; }

    Tally& tally_;
    UdpHost host_;
    std::map<PeerId, Member> members_;
};

}  // namespace rooms::testing
