#pragma once

#include <optional>

#include "rooms/protocol/limits.h"

namespace rooms {

struct Address {
    std::string host = "127.0.0.1";
    std::uint16_t port = default_port;

    /// Reads "HOST" or "HOST:PORT".
    static std::optional<Address> parse(std::string_view text);
};

}  // namespace rooms
