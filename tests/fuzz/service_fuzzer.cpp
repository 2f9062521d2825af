/*
 * Plays up to four peers at a time against a Service, driven by the fuzzer's input. CheckedOutbox
 * keeps the set of open peers: run adds and removes them, close removes them too, and a send or
 * close for a peer outside the set aborts.
 */
#include <cstdlib>

#include "fuzz/message_source.h"
#include "rooms/service/service.h"

namespace rooms::testing {
namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

/// Whatever comes in, the service must speak well-formed notices, and only to those who are connected.
struct CheckedOutbox : Outbox {
    std::set<PeerId> open;

    void send(PeerId peer, const Bytes& message, Delivery) override {
        require(open.contains(peer) && message.size() <= limits::notice_bytes && decode_notice(message));
    }
    void close(PeerId peer) override { require(open.erase(peer) == 1); }
};

void run(MessageSource source) {
    CheckedOutbox outbox;
    Service service(outbox, [](std::string_view line) { require(line.find('\n') == line.npos); });
    std::array<PeerId, 4> seats{};
    PeerId last_peer = 0;
    Seconds now{};

    while (!source.is_empty()) {
        PeerId& peer = seats[source.below(seats.size())];
        // Seats start at 0 and ids at 1, so the first use of a seat connects; a seat closed by the
        // service gets a fresh id.
        if (!outbox.open.contains(peer)) {
            outbox.open.insert(peer = ++last_peer);
            service.connected(peer);
            if (source.below(4) != 0) {
                service.received(peer, encode_request(Hello{protocol_version, std::to_string(peer)}));
            }
        }
        switch (source.below(16)) {
            case 1: service.tick(now += Seconds(source.below(12))); break;
            case 2:
                // Erased first, so that a notice sent to this peer during disconnected aborts.
                outbox.open.erase(peer);
                service.disconnected(peer);
                break;
            default: service.received(peer, source.request());
        }
    }
    service.stop();
    // stop has to close the peers that are still connected.
    require(outbox.open.empty());
}

}  // namespace
}  // namespace rooms::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rooms::testing::run({data, size});
    return 0;
}
