#pragma once

#include <memory>
#include <optional>

#include "rooms/protocol/types.h"

namespace rooms {

/// A client's connection to the service. It may be sent to at once, stays alive without being read, and closes in
/// good order when it is destroyed.
class Link {
public:
    virtual ~Link() = default;

    virtual void send(const Bytes& message, Delivery delivery) = 0;

    /// Puts what was sent on its way now instead of in a moment.
    virtual void flush() {}

    virtual std::optional<Bytes> receive() = 0;

    /// Whether the connection is gone, or never came about, and everything that arrived has been received.
    virtual bool ended() const = 0;

    virtual Seconds round_trip() const = 0;
};

/// Opens a link to the service of a region; the empty code stands for any region.
using Dialer = std::function<std::unique_ptr<Link>(std::string_view region)>;

}  // namespace rooms
