#pragma once

#include <thread>

#include "rooms/service/service.h"
#include "rooms/transport/udp_host.h"

namespace rooms {

/// The service on a UDP port, running on a thread of its own from construction to destruction.
class UdpServer : private UdpHost::Listener, private Outbox {
public:
    /// Throws `std::runtime_error` when it cannot listen. `log` is called on the server's thread.
    UdpServer(const Address& address, std::size_t max_peers, Log log);

    std::uint16_t port() const { return port_; }

private:
    void run(const std::stop_token& stop);

    void connected(PeerId peer) override { service_.connected(peer); }
    void received(PeerId peer, std::span<const std::uint8_t> message) override { service_.received(peer, message); }
    void disconnected(PeerId peer) override { service_.disconnected(peer); }
    void send(PeerId peer, const Bytes& message, Delivery delivery) override { host_.send(peer, message, delivery); }
    void close(PeerId peer) override { host_.close(peer); }

    UdpHost host_;
    std::uint16_t port_;
    Service service_;
    std::jthread thread_;
};

}  // namespace rooms
