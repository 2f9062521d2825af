#pragma once

#include <cstddef>

#include "rooms/protocol/types.h"

namespace rooms {

constexpr std::uint32_t protocol_version = 2;
constexpr std::uint16_t default_port = 47615;

namespace limits {

constexpr std::size_t request_bytes = 4 * 1024;
constexpr std::size_t notice_bytes = 256 * 1024;
constexpr std::size_t list_entries = 256;  ///< of any one array or table in a message
constexpr std::size_t name_bytes = 128;
constexpr std::size_t text_bytes = 512;  ///< of a property or a chat line

constexpr std::size_t players_per_room = 8;
constexpr std::size_t properties = 32;  ///< in one table
constexpr std::size_t objects_per_player = 32;
constexpr std::size_t claimed_views = 1024;  ///< scene views with an owner, in one room

constexpr std::size_t chat_channels = 256;
constexpr std::size_t chat_history = 32;
constexpr std::size_t subscriptions_per_peer = 4;
/// Lines and changes of presence, which go to everyone in a peer's channels: two a second, in bursts of up to 64.
constexpr double chat_news_per_second = 2;
constexpr double chat_news_burst = 2 * chat_history;

/// A request costs one token, and one more for every `bytes_per_token` of its length.
constexpr double tokens_per_second = 200;
constexpr double token_burst = 2000;
constexpr double bytes_per_token = 256;

constexpr std::size_t unacknowledged_bytes = 2 * 1024 * 1024;  ///< on their way to one peer
constexpr std::size_t unread_bytes = 16 * 1024 * 1024;         ///< waiting for a client that is loading

constexpr Seconds connect_timeout{4};
constexpr Seconds greeting_timeout{10};
constexpr Seconds silence_timeout{10};

}  // namespace limits

/// Whether `name` may name a player, room, template, property or channel. Names are safe to log.
bool is_valid_name(std::string_view name);

/// Whether `properties` may be stored as one table.
bool is_valid_table(const Properties& properties);

}  // namespace rooms
