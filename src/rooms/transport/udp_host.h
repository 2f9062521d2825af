#pragma once

#include <memory>
#include <span>

#include "rooms/transport/address.h"

namespace rooms {

/// One UDP socket and its connections: the only code that knows ENet. For one thread at a time.
class UdpHost {
public:
    static constexpr std::size_t most_peers = 4095;

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void connected(PeerId peer) = 0;
        virtual void received(PeerId peer, std::span<const std::uint8_t> message) = 0;
        virtual void disconnected(PeerId peer) = 0;
    };

    /// Listens on `local`, if given; port 0 takes any that is free. Throws `std::runtime_error` when it cannot.
    UdpHost(Listener& listener, std::size_t max_peers, const std::optional<Address>& local = std::nullopt);
    ~UdpHost();

    /// The same address with its host as a number. May block for as long as the name server takes.
    static std::optional<Address> resolve(const Address& address);

    /// `remote` must be resolved.
    PeerId connect(const Address& remote);

    /// Ignored unless the peer is connected. A peer that lets too much pile up is dropped.
    void send(PeerId peer, const Bytes& message, Delivery delivery);

    /// Disconnects once everything sent has arrived; the listener hears of it then.
    void close(PeerId peer);

    /// Sends and receives what it can without waiting, and tells the listener.
    void poll();
    void flush();

    /// Returns when a datagram has come in, or after `limit`.
    void wait(Seconds limit);

    std::uint16_t port() const;
    std::size_t peer_count() const;
    Seconds round_trip(PeerId peer) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The time since some fixed moment, for the hosts of the service.
inline Seconds steady_now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace rooms
