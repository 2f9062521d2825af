#include "rooms/transport/udp_server.h"

namespace rooms {
namespace {

constexpr Seconds idle_wait{0.02};
constexpr Seconds goodbye_time{1};

/// Each poll walks every peer, so a busy server lets messages gather for this long and handles them together.
constexpr Seconds batch_time{0.002};

}  // namespace

UdpServer::UdpServer(const Address& address, std::size_t max_peers, Log log)
    : host_(*this, max_peers, address),
      port_(host_.port()),
      service_(*this, std::move(log)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void UdpServer::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const Seconds start = steady_now();
        service_.tick(start);
        host_.poll();
        std::this_thread::sleep_for(start + batch_time - steady_now());
        host_.wait(idle_wait);
    }
    service_.stop();
    for (const Seconds end = steady_now() + goodbye_time; host_.peer_count() > 0 && steady_now() < end;) {
        host_.poll();
        host_.wait(idle_wait);
    }
}

}  // namespace rooms
