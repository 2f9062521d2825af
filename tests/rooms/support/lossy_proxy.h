#pragma once

#include <netinet/in.h>

#include <random>
#include <thread>

#include "rooms/transport/address.h"

namespace rooms::testing {

/// Carries one client's datagrams to a server on loopback and back, as a bad mobile network would.
class LossyProxy {
public:
    static constexpr Seconds delay{0.1};
    static constexpr Seconds jitter{0.03};
    static constexpr double loss = 0.1;
    static constexpr double duplication = 0.05;

    LossyProxy(const Address& server, unsigned seed);
    ~LossyProxy();

    const Address& address() const { return address_; }

private:
    struct Datagram {
        sockaddr_in to;
        Bytes bytes;
    };

    void take_in();
    void send_due();

    int socket_;
    Address address_;
    sockaddr_in server_;
    sockaddr_in client_{};
    std::mt19937 random_;
    std::multimap<Seconds, Datagram> travelling_;
    std::jthread thread_;
};

}  // namespace rooms::testing
