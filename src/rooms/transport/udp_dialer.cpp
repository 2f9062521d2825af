/*
 * Builds a dialer that uses the address configured for a region and otherwise connects to a server
 * on this machine, which it first tries to host itself.
 */
#include "rooms/transport/udp_dialer.h"

#include "rooms/transport/udp_link.h"
#include "rooms/transport/udp_server.h"

namespace rooms {
namespace {

constexpr std::size_t hosted_peers = 64;

std::shared_ptr<UdpServer> host_unless_taken(const Address& address) {
    try {
        return std::make_shared<UdpServer>(address, hosted_peers, [](std::string_view) {});
    } catch (const std::runtime_error&) {
        return nullptr;  // Another game, or a server, has the port.
    }
}

}  // namespace

Dialer udp_dialer(Regions regions, std::uint16_t local_port) {
    return [regions = std::move(regions), local_port,
            hosted = std::shared_ptr<UdpServer>()](std::string_view region) mutable {
        for (const std::string_view code : {region, std::string_view()}) {
            if (const auto found = regions.find(code); found != regions.end()) return connect_udp(found->second);
        }
        const Address local{.port = local_port};
        // Tried again on each local dial until it succeeds; a failure leaves the pointer null, and
        // the connection then goes to whoever holds the port.
        if (!hosted) hosted = host_unless_taken(local);
        return connect_udp(local);
    };
}

}  // namespace rooms
