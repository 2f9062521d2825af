/*
 * Splits an address at its first colon and rejects text that does not fit the form to its last
 * character.
 */
#include "rooms/transport/address.h"

#include <charconv>

namespace rooms {

std::optional<Address> Address::parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    Address address{.host = std::string(text.substr(0, colon))};
    if (address.host.empty()) return std::nullopt;
    if (colon == std::string_view::npos) return address;

    const char* const end = text.data() + text.size();
    // "h:" and "h:70000" fail with an error, the latter as too large for 16 bits; "h:80x" stops
    // short of the end.
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    if (error != std::errc{} || stop != end || address.port == 0) return std::nullopt;
    return address;
}

}  // namespace rooms
