/*
 * Turns connection events and raw messages into actions on the lobby, the chat and the rooms.
 * `received` passes a message to `process`, which charges for it, sends it to `greet` while the
 * peer has no nickname, and otherwise picks a `handle` overload by request type. Failure has two
 * levels: an offence returned by `process` expels the peer, while a handler's refusal is only
 * reported to it. Peers point into `rooms_`, so a room is erased only after its last player has
 * left, or in `stop` once the peers are gone. Time moves only in `tick`.
 */
#include "rooms/service/service.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace rooms {
namespace {

constexpr Seconds greeting_check_interval{1};

}  // namespace

Service::Service(Outbox& outbox, Log log) : outbox_(outbox), log_(std::move(log)), lobby_(outbox), chat_(outbox) {}

void Service::connected(PeerId id) {
    peers_.emplace(id, Peer{.id = id, .connected_at = now_, .charged_at = now_});
}

void Service::received(PeerId id, std::span<const std::uint8_t> message) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    // `expel` takes the id because it erases the record that `process` was working on; `found`
    // must not be used afterwards.
    if (const Refusal offence = process(found->second, message)) expel(id, *offence);
}

void Service::disconnected(PeerId id) {
    const auto found = peers_.find(id);
    // After `expel` the host may still report the end of the connection; the record is gone by
    // then and the second call does nothing.
    if (found == peers_.end()) return;
    // The record goes last, since leaving the room needs its nickname and player id.
    if (found->second.room) leave(found->second);
    lobby_.leave(id);
    chat_.forget(id);
    peers_.erase(found);
    log_(fmt::format("peer {} disconnected", id));
}

void Service::tick(Seconds now) {
    now_ = now;
    lobby_.tick(now);
    if (now < next_greeting_check_) return;
    next_greeting_check_ = now + greeting_check_interval;
    expel_mute_peers();
}

void Service::stop() {
    // All at once, so that nobody is first told that the others left.
    chat_.clear();
    for (const auto& [id, peer] : std::exchange(peers_, {})) {
        lobby_.leave(id);
        outbox_.notify(id, Disconnected{Reason::ServerStopping});
        outbox_.close(id);
    }
    rooms_.clear();
}

bool Service::charge(Peer& peer, std::size_t bytes) const {
    // A token bucket: elapsed time earns tokens up to the burst, and then the message is paid for.
    // If a token covered 100 bytes, a message of 250 would cost 1 + 2.5 = 3.5. As `now_` stands
    // still between ticks, a second message within the same tick earns nothing.
    const double earned = (now_ - std::exchange(peer.charged_at, now_)).count() * limits::tokens_per_second;
    const double cost = 1 + static_cast<double>(bytes) / limits::bytes_per_token;
    peer.tokens = std::min(peer.tokens + earned, limits::token_burst) - cost;
    return peer.tokens >= 0;
}

void Service::expel(PeerId id, Reason reason) {
    log_(fmt::format("peer {} expelled: {}", id, describe(reason)));
    // The peer is forgotten before its goodbye, so the room's own notices no longer go to it; its
    // id is enough to reach it.
    disconnected(id);
    outbox_.notify(id, Disconnected{reason});
    outbox_.close(id);
}

void Service::expel_mute_peers() {
    // Collected first, because `expel` erases from the map being walked.
    std::vector<PeerId> mute;
    for (const auto& [id, peer] : peers_) {
        if (peer.nickname.empty() && now_ - peer.connected_at > limits::greeting_timeout) mute.push_back(id);
    }
    for (const PeerId id : mute) expel(id, Reason::NoGreeting);
}

template <class RoomRequest>
Refusal Service::handle(Peer& peer, const RoomRequest& request) {
    if (peer.room) return peer.room->handle(peer.player, request);
    // A stream record may trail the `LeaveRoom` that was sent after it.
    return std::is_same_v<RoomRequest, Stream> ? Refusal{} : Reason::OutOfPlace;
}

Refusal Service::process(Peer& peer, std::span<const std::uint8_t> message) {
    if (message.size() > limits::request_bytes) return Reason::Oversized;
    if (!charge(peer, message.size())) return Reason::TooFast;
    if (peer.nickname.empty()) return greet(peer, message);

    const std::optional<Request> request = decode_request(message);
    if (!request) return Reason::Malformed;
    if (const Refusal refusal = std::visit([&](const auto& chosen) { return handle(peer, chosen); }, *request)) {
        outbox_.notify(peer.id, Refused{*refusal});
    }
    return {};
}

Refusal Service::greet(Peer& peer, std::span<const std::uint8_t> message) {
    // The version is read before the full decoding, so a client of another version hears
    // `WrongVersion` even if its greeting does not decode here. A message without a version passes
    // this line and is judged below.
    if (greeting_version(message).value_or(protocol_version) != protocol_version) return Reason::WrongVersion;
    const std::optional<Request> request = decode_request(message);
    if (!request) return Reason::Malformed;
    const auto* hello = std::get_if<Hello>(&*request);
    if (!hello) return Reason::OutOfPlace;
    if (!is_valid_name(hello->nickname)) return Reason::BadName;

    peer.nickname = hello->nickname;
    log_(fmt::format("peer {} connected as '{}'", peer.id, peer.nickname));
    outbox_.notify(peer.id, Welcome{});
    return {};
}

Refusal Service::handle(Peer&, const Hello&) {
    return Reason::OutOfPlace;
}

Refusal Service::handle(Peer& peer, const JoinLobby&) {
    if (peer.room) return Reason::OutOfPlace;
    lobby_.enter(peer.id);
    return {};
}

Refusal Service::handle(Peer& peer, const CreateRoom& request) {
    return report_entry(peer, true, create(peer, request.name, request.options));
}

Refusal Service::handle(Peer& peer, const JoinRoom& request) {
    const auto found = rooms_.find(request.name);
    return report_entry(peer, false, found == rooms_.end() ? Reason::RoomNotFound : join(peer, found->second));
}

Refusal Service::handle(Peer& peer, const JoinRandomRoom& request) {
    Room* room = fullest_room_for(peer);
    // With no room to join, the empty name makes `create` pick an unused one.
    return report_entry(peer, !room, room ? join(peer, *room) : create(peer, {}, request.fallback));
}

Refusal Service::handle(Peer& peer, const LeaveRoom&) {
    if (!peer.room) return Reason::OutOfPlace;
    leave(peer);
    outbox_.notify(peer.id, RoomLeft{});
    return {};
}

Refusal Service::handle(Peer& peer, const SetRoomFlags& request) {
    // The explicit argument selects the template; a plain call would choose this overload and
    // recurse for ever. Success also means that `peer.room` is set.
    if (const Refusal refusal = handle<SetRoomFlags>(peer, request)) return refusal;
    const RoomState& room = peer.room->state();
    lobby_.update(room);
    log_(fmt::format("room '{}' is {} and {}", room.name, room.open ? "open" : "closed",
                     room.visible ? "visible" : "hidden"));
    return {};
}

Refusal Service::handle(Peer& peer, const Subscribe& request) {
    return chat_.subscribe(peer.id, request);
}

Refusal Service::handle(Peer& peer, const Publish& request) {
    return chat_.publish(peer.id, peer.nickname, request, now_);
}

Refusal Service::handle(Peer& peer, const SetPresence& request) {
    return chat_.set_presence(peer.id, peer.nickname, request, now_);
}

Refusal Service::create(Peer& peer, std::string name, const RoomOptions& options) {
    if (peer.room) return Reason::OutOfPlace;
    if (name.empty()) name = unused_room_name();
    if (!is_valid_name(name)) return Reason::BadName;
    if (options.max_players == 0 || options.max_players > limits::players_per_room) return Reason::BadValue;
    if (!is_valid_table(options.properties)) return Reason::BadValue;
    // Builds the room only if the name is free. Map nodes stay put, so pointers to a room survive
    // later insertions and the erasing of other rooms.
    const auto [room, is_new] = rooms_.try_emplace(name, outbox_, name, options);
    if (!is_new) return Reason::RoomExists;
    log_(fmt::format("room '{}' created for {} players", name, options.max_players));
    return join(peer, room->second);
}

Refusal Service::join(Peer& peer, Room& room) {
    if (peer.room) return Reason::OutOfPlace;
    if (const Refusal refusal = room.check_entry(peer.nickname)) return refusal;
    lobby_.leave(peer.id);
    peer.room = &room;
    peer.player = room.admit(peer.id, peer.nickname);
    lobby_.update(room.state());
    log_(fmt::format("'{}' joined room '{}'", peer.nickname, room.state().name));
    return {};
}

void Service::leave(Peer& peer) {
    Room& room = *std::exchange(peer.room, nullptr);
    const RoomState& state = room.state();
    // `state` refers to the live room, so this has to be noted before `remove` names a new master.
    const bool was_master = state.master == peer.player;
    room.remove(peer.player);
    lobby_.update(state);
    log_(fmt::format("'{}' left room '{}'", peer.nickname, state.name));
    if (state.players.empty()) {
        log_(fmt::format("room '{}' removed", state.name));
        // Erased through an iterator, because the name is itself part of the room being destroyed.
        // `room` and `state` are dead after this.
        rooms_.erase(rooms_.find(state.name));
    } else if (was_master) {
        log_(fmt::format("'{}' is now master of room '{}'", state.find(state.master)->nickname, state.name));
    }
}

// A failed entry has a notice of its own, which takes the place of the general refusal.
Refusal Service::report_entry(const Peer& peer, bool creating, Refusal refusal) {
    if (refusal) outbox_.notify(peer.id, EntryFailed{creating, *refusal});
    return {};
}

Room* Service::fullest_room_for(const Peer& peer) {
    Room* fullest = nullptr;
    for (auto& [name, room] : rooms_) {
        if (!room.state().visible || room.check_entry(peer.nickname)) continue;
        // A tie keeps the first by name: of "a" and "b" with 3 players each, "a" is chosen, while
        // a "c" with 4 would beat both.
        if (!fullest || room.state().players.size() > fullest->state().players.size()) fullest = &room;
    }
    return fullest;
}

std::string Service::unused_room_name() {
    while (true) {
        // The counter only grows; if a player has already taken "room-1", the first generated name
        // is "room-2".
        std::string name = fmt::format("room-{}", ++rooms_named_);
        if (!rooms_.contains(name)) return name;
    }
}

}  // namespace rooms
