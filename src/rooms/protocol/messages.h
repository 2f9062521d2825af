#pragma once

#include <optional>
#include <tuple>

#include "rooms/protocol/types.h"

/// Lists the members that travel, in their order on the wire.
// clang-format off
#define WIRE(...)                                       \
    auto fields() { return std::tie(__VA_ARGS__); }     \
    auto fields() const { return std::tie(__VA_ARGS__); }
// clang-format on

namespace rooms {

struct RoomOptions {
    std::uint8_t max_players = 4;
    bool visible = true;
    Properties properties;
    WIRE(max_players, visible, properties)
};

struct Player {
    PlayerId id = 0;
    std::string nickname;
    Properties properties;
    WIRE(id, nickname, properties)
};

/// What everyone in a room knows of it.
struct RoomState {
    std::string name;
    std::uint8_t max_players = 0;
    bool open = true;
    bool visible = true;
    PlayerId master = 0;
    std::vector<Player> players;  ///< in order of arrival
    Properties properties;
    WIRE(name, max_players, open, visible, master, players, properties)

    const Player* find(PlayerId id) const {
        for (const Player& player : players) {
            if (player.id == id) return &player;
        }
        return nullptr;
    }
    Player* find(PlayerId id) { return const_cast<Player*>(static_cast<const RoomState&>(*this).find(id)); }
};

struct RoomListing {
    std::string name;
    std::uint8_t player_count = 0;
    std::uint8_t max_players = 0;
    bool removed = false;
    WIRE(name, player_count, max_players, removed)
};

struct ChatLine {
    std::uint32_t id = 0;  ///< counted from 1 within the channel
    std::string sender;
    std::string text;
    WIRE(id, sender, text)
};

enum class Audience : std::uint8_t { Others, Master, Everyone, Last = Everyone };

/// How a chatter stands, as those who share a channel with them see it.
enum class Presence : std::uint8_t { Offline, Online, Last = Online };

// Messages that travel both ways: the service checks one and passes it on as it is.

struct Spawn {
    ViewId view = 0;
    std::string template_name;
    Float3 position{};
    Float4 rotation{};
    WIRE(view, template_name, position, rotation)
};

struct Stream {
    ViewId view = 0;
    Values values;
    WIRE(view, values)
};

struct LoadScene {
    std::string scene;
    WIRE(scene)
};

struct SetRoomFlags {
    std::optional<bool> open;
    std::optional<bool> visible;
    WIRE(open, visible)
};

struct SetRoomProperties {
    Properties changes;
    WIRE(changes)
};

// Requests, from a client to the service.

struct Hello {
    std::uint32_t version = 0;
    std::string nickname;
    WIRE(version, nickname)
};

struct JoinLobby {
    WIRE()
};

struct CreateRoom {
    std::string name;  ///< empty for one of the service's choice
    RoomOptions options;
    WIRE(name, options)
};

struct JoinRoom {
    std::string name;
    WIRE(name)
};

struct JoinRandomRoom {
    RoomOptions fallback;  ///< for the room to create when none has a place
    WIRE(fallback)
};

struct LeaveRoom {
    WIRE()
};

struct SetOwnProperties {
    Properties changes;
    WIRE(changes)
};

struct ClaimView {
    ViewId view = 0;
    WIRE(view)
};

struct Call {
    Audience audience = Audience::Everyone;
    ViewId view = 0;
    std::string method;
    Values arguments;
    WIRE(audience, view, method, arguments)
};

struct Subscribe {
    std::string channel;
    std::uint32_t last_seen = 0;  ///< only later lines of the history are sent
    WIRE(channel, last_seen)
};

struct Publish {
    std::string channel;
    std::string text;
    WIRE(channel, text)
};

struct SetPresence {
    Presence presence = Presence::Online;
    WIRE(presence)
};

// Notices, from the service to a client.

struct Disconnected {
    Reason reason = Reason::Requested;
    WIRE(reason)
};

struct Welcome {
    WIRE()
};

struct Refused {
    Reason reason = Reason::OutOfPlace;
    WIRE(reason)
};

struct LobbyJoined {
    WIRE()
};

struct RoomList {
    std::vector<RoomListing> changes;
    WIRE(changes)
};

struct EntryFailed {
    bool creating = false;
    Reason reason = Reason::RoomNotFound;
    WIRE(creating, reason)
};

struct RoomJoined {
    bool created = false;
    PlayerId you = 0;
    RoomState room;
    WIRE(created, you, room)
};

struct RoomLeft {
    WIRE()
};

struct PlayerJoined {
    Player player;
    WIRE(player)
};

/// Carries the master too, so that nobody ever sees a room whose master is gone.
struct PlayerLeft {
    Player player;
    std::optional<PlayerId> new_master;
    WIRE(player, new_master)
};

struct PlayerPropertiesSet {
    PlayerId player = 0;
    Properties changes;
    WIRE(player, changes)
};

struct ViewClaimed {
    ViewId view = 0;
    PlayerId owner = 0;
    WIRE(view, owner)
};

struct Called {
    PlayerId sender = 0;
    bool sender_was_master = false;
    ViewId view = 0;
    std::string method;
    Values arguments;
    WIRE(sender, sender_was_master, view, method, arguments)
};

struct ChatLines {
    std::string channel;
    std::vector<ChatLine> lines;
    WIRE(channel, lines)
};

struct PresenceChanged {
    std::string user;
    Presence presence = Presence::Offline;
    WIRE(user, presence)
};

// A message's place in its list is its number on the wire: add new ones at the end.

using Request =
    std::variant<Hello, JoinLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, SetRoomFlags, SetRoomProperties,
                 SetOwnProperties, LoadScene, Spawn, ClaimView, Call, Stream, Subscribe, Publish, SetPresence>;

using Notice = std::variant<Disconnected, Welcome, Refused, LobbyJoined, RoomList, EntryFailed, RoomJoined, RoomLeft,
                            PlayerJoined, PlayerLeft, SetRoomFlags, SetRoomProperties, PlayerPropertiesSet, LoadScene,
                            Spawn, ViewClaimed, Called, Stream, ChatLines, PresenceChanged>;

template <class Message>
Delivery delivery_of(const Message& message) {
    return std::holds_alternative<Stream>(message) ? Delivery::Unreliable : Delivery::Reliable;
}

}  // namespace rooms

#undef WIRE
