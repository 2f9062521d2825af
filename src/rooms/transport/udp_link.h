#pragma once

#include "rooms/transport/address.h"
#include "rooms/transport/link.h"

namespace rooms {

/// Starts connecting and returns at once. A thread keeps the link alive while its user is busy.
std::unique_ptr<Link> connect_udp(Address server);

}  // namespace rooms
