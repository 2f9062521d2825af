/*
 * Plays many clients over one UDP host, so that a server can be loaded without running the game.
 * Each member says hello, asks for a random room and spawns a body once it has joined; then `play`
 * sends its streams and calls, and answers are handled as the host is polled. The tally is shared,
 * so calls due and calls received add up over all crowds.
 */
#include "load/crowd.h"

#include "rooms/protocol/codec.h"

namespace rooms::testing {
namespace {

constexpr Seconds beat{0.1};
constexpr std::size_t beats_per_call = 10;

}  // namespace

// Of 1000 in all, player 250 has its first beat at 0.025 s.
Crowd::Crowd(const Address& server, std::size_t first, std::size_t count, std::size_t total, Tally& tally)
    : tally_(tally), host_(*this, count) {
    for (std::size_t number = first; number < first + count; ++number) {
        // Real players do not march in step: spread their beats evenly.
        members_[host_.connect(server)] = {.number = number, .next_beat = beat * number / total};
    }
}

void Crowd::play(Seconds elapsed) {
    for (auto& [peer, member] : members_) {
        for (; member.next_beat <= elapsed; member.next_beat += beat) {
            send(peer, Stream{member.body, {0.1f, 0.2f, 0.3f, 0.4f, Float3{1.5f, 2.5f, 3.5f}, 90.5f}});
            // The number shifts the phase: member 3 calls on its beats 7, 17 and so on, counted
            // from 0.
            if ((member.number + member.beats++) % beats_per_call != 0) continue;
            const auto sent_at = static_cast<float>((steady_now() - tally_.epoch).count());
            send(peer, Call{Audience::Everyone, member.body, "Ocupado", {sent_at}});
            // Takes the room as this member knows it, so the notices of who joined must be polled
            // before play begins, or too few calls are expected.
            tally_.calls_due += member.room_players;
        }
    }
}

void Crowd::send(PeerId peer, const Request& request) {
    host_.send(peer, encode_request(request), delivery_of(request));
}

void Crowd::connected(PeerId peer) {
    send(peer, Hello{protocol_version, "Player" + std::to_string(members_.at(peer).number)});
    send(peer, JoinRandomRoom{{.max_players = room_size}});
}

void Crowd::received(PeerId peer, std::span<const std::uint8_t> message) {
    Member& member = members_.at(peer);
    const Overloaded handlers{
        [&](const RoomJoined& joined) {
            member.body = spawned_view(joined.you, 1);
            member.room_players = joined.room.players.size();
            send(peer, Spawn{member.body, "player"});
            ++tally_.seated;
        },
        [&](const PlayerJoined&) { ++member.room_players; },
        [&](const Called& call) {
            tally_.call_delays.push_back(steady_now() - tally_.epoch - Seconds(std::get<float>(call.arguments.at(0))));
        },
        [](const auto&) {},
    };
    std::visit(handlers, decode_notice(message).value());
}

}  // namespace rooms::testing
