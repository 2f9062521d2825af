/*
 * Relays datagrams between one client and a server on loopback, losing, doubling, delaying and
 * reordering some on the way. A single background thread reads what arrives, draws its fate from a
 * seeded generator, files it by due time and sends what is due. It starts only once the socket is
 * bound and its port known.
 */
#include "rooms/support/lossy_proxy.h"

#include <poll.h>
#include <unistd.h>

#include "rooms/transport/udp_host.h"

namespace rooms::testing {
namespace {

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

LossyProxy::LossyProxy(const Address& server, unsigned seed)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)), server_(loopback(server.port)), random_(seed) {
    sockaddr_in own = loopback(0);
    socklen_t size = sizeof own;
    if (bind(socket_, generic(own), size) != 0 || getsockname(socket_, generic(own), &size) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    address_.port = ntohs(own.sin_port);
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd readable{.fd = socket_, .events = POLLIN};
            // Waits a millisecond at most, so due datagrams leave and a stop is noticed even
            // without new traffic.
            poll(&readable, 1, 1);
            take_in();
            send_due();
        }
    });
}

LossyProxy::~LossyProxy() {
    // Assigning an empty thread asks the running one to stop and joins it, so the socket is not
    // closed under it.
    thread_ = {};
    close(socket_);
}

void LossyProxy::take_in() {
    std::uniform_real_distribution<double> share;
    std::uint8_t buffer[4096];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    for (ssize_t length; (length = recvfrom(socket_, buffer, sizeof buffer, 0, generic(from), &size)) > 0;) {
        const bool from_server = from.sin_port == server_.sin_port;
        if (!from_server) client_ = from;
        if (share(random_) < loss) continue;
        for (int copies = share(random_) < duplication ? 2 : 1; copies > 0; --copies) {
            // The due time lies 0.07 to 0.13 s ahead. Each copy draws its own, so datagrams can
            // overtake one another.
            const Seconds due = steady_now() + delay + jitter * (2 * share(random_) - 1);
            travelling_.emplace(due, Datagram{from_server ? client_ : server_, Bytes(buffer, buffer + length)});
        }
    }
}

void LossyProxy::send_due() {
    while (!travelling_.empty() && travelling_.begin()->first <= steady_now()) {
        auto& [to, bytes] = travelling_.begin()->second;
        sendto(socket_, bytes.data(), bytes.size(), 0, generic(to), sizeof to);
        travelling_.erase(travelling_.begin());
    }
}

}  // namespace rooms::testing
