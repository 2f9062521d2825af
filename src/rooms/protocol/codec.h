#pragma once

#include <span>

#include "rooms/protocol/messages.h"

namespace rooms {

Bytes encode_request(const Request& request);
Bytes encode_notice(const Notice& notice);

/// None unless `bytes` is exactly one well-formed message. Safe on any input.
std::optional<Request> decode_request(std::span<const std::uint8_t> bytes);
std::optional<Notice> decode_notice(std::span<const std::uint8_t> bytes);

/// The version in a greeting, which every version of the protocol must put first whatever follows it.
std::optional<std::uint32_t> greeting_version(std::span<const std::uint8_t> bytes);

}  // namespace rooms
