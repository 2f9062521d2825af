#pragma once

#include "rooms/protocol/codec.h"

namespace rooms {

/// Where the service's output goes. Neither function may call back into the service.
class Outbox {
public:
    virtual ~Outbox() = default;

    virtual void send(PeerId peer, const Bytes& message, Delivery delivery) = 0;

    /// Ends the connection once what was sent has arrived. The service has forgotten the peer.
    virtual void close(PeerId peer) = 0;

    void notify(PeerId peer, const Notice& notice) { send(peer, encode_notice(notice), delivery_of(notice)); }
};

/// The outcome of a request: none when it was carried out.
using Refusal = std::optional<Reason>;

}  // namespace rooms
