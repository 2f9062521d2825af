#pragma once

#include "rooms/transport/address.h"
#include "rooms/transport/link.h"

namespace rooms {

using Regions = std::map<std::string, Address, std::less<>>;

/// Dials the region's address, or else that of the empty code. With neither it dials `local_port` on this machine,
/// and if nothing listens there hosts the service itself for as long as the dialer, or a copy of it, lives.
Dialer udp_dialer(Regions regions, std::uint16_t local_port = default_port);

}  // namespace rooms
