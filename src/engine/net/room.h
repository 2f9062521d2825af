#pragma once

#include "rooms/protocol/messages.h"

// What the game sees of a room. The records are the protocol's own.
namespace engine {

using NetValue = rooms::Value;
using NetValues = rooms::Values;

/// For example `PropertyTable{{"D", 2}, {"Clo", "str"}}`.
using PropertyTable = rooms::Properties;

using NetPlayer = rooms::Player;         ///< id, nickname, properties
using RoomState = rooms::RoomState;      ///< name, max_players, open, visible, master, players, properties
using RoomOptions = rooms::RoomOptions;  ///< max_players, visible, properties
using RoomListing = rooms::RoomListing;  ///< name, player_count, max_players, removed
using ChatLine = rooms::ChatLine;        ///< id, sender, text
using NetReason = rooms::Reason;

struct NetFailure {
    NetReason code;
    std::string message;
};

/// None when the key is absent or a peer gave it a value of another type.
template <class T>
std::optional<T> property(const PropertyTable& table, std::string_view key) {
    const auto found = table.find(key);
    const T* value = found == table.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace engine
