#pragma once

#include <random>

#include "rooms/service/service.h"
#include "rooms/transport/link.h"

namespace rooms {

struct Conditions {
    Seconds delay{0.03};     ///< one way, at least
    Seconds jitter{0.02};    ///< added to the delay, at most
    double stream_loss = 0;  ///< the share of unreliable messages lost on each leg
    std::uint32_t seed = 1;
};

/// The service and its clients' links in one process, on a clock that only `advance` moves. The same conditions and
/// the same use give the same run. Several threads may use it, but only in turn.
class SimulatedNetwork : private Outbox {
public:
    explicit SimulatedNetwork(
        Conditions conditions = {}, Log log = [](std::string_view) {});

    /// `host` is any number that stands for the caller's machine.
    std::unique_ptr<Link> connect(int host = 0);

    void advance(Seconds time);

    /// Pulls a machine's cable, or puts it back. Both ends of its links find out when the silence has lasted too
    /// long; links that were open stay dead.
    void set_reachable(int host, bool reachable);

    /// By all clients together, without the headers that a real transport would add.
    std::size_t bytes_sent() const { return bytes_sent_; }

private:
    struct Lane;
    struct Wire;
    class ClientEnd;

    void send(PeerId peer, const Bytes& message, Delivery delivery) override;
    void close(PeerId peer) override;

    void depart(Lane& lane);
    void deliver(PeerId peer, Wire& wire);
    double random_share();

    Conditions conditions_;
    std::mt19937 random_;
    Seconds now_{};
    Service service_;
    std::map<PeerId, std::shared_ptr<Wire>> wires_;
    std::set<int> unreachable_;
    PeerId last_peer_ = 0;
    std::size_t bytes_sent_ = 0;
};

}  // namespace rooms
