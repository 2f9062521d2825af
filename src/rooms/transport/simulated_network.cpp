/*
 * Carries messages between clients and the service in memory, on a clock of its own. Sending only
 * queues a message in one lane of the wire; the next `advance` gives it an arrival time, moves the
 * clock, ticks the service and delivers what is due. What the service sends in answer to a
 * delivery therefore sets out in the following `advance`. Closing an end marks its lane closed,
 * and the wire ends once that lane is empty, so messages sent before the close can still arrive.
 */
#include "rooms/transport/simulated_network.h"

#include <deque>
#include <utility>

namespace rooms {

/// One direction of a wire. Like UDP's two channels, its reliable and unreliable messages may overtake each other.
struct SimulatedNetwork::Lane {
    std::vector<std::pair<Bytes, Delivery>> waiting;
    // Entries with equal times keep their order of insertion, which `depart` relies on.
    std::multimap<Seconds, Bytes> travelling;
    std::map<Delivery, Seconds> last_arrival;
    bool closed = false;

    bool is_drained() const { return closed && waiting.empty() && travelling.empty(); }

    std::optional<Bytes> take_arrived(Seconds now) {
        if (travelling.empty() || travelling.begin()->first > now) return std::nullopt;
        return std::move(travelling.extract(travelling.begin()).mapped());
    }
};

/// Shared by both ends, so that either may be destroyed first.
struct SimulatedNetwork::Wire {
    int host = 0;
    Seconds round_trip{};
    Lane to_service;
    Lane to_client;
    std::deque<Bytes> inbox;
    std::optional<Seconds> times_out_at;  ///< set when the wire is cut
    bool ended = false;
};

class SimulatedNetwork::ClientEnd : public Link {
public:
    explicit ClientEnd(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
    ~ClientEnd() override { wire_->to_service.closed = true; }

    void send(const Bytes& message, Delivery delivery) override {
        wire_->to_service.waiting.emplace_back(message, delivery);
    }

    std::optional<Bytes> receive() override {
        if (wire_->inbox.empty()) return std::nullopt;
        Bytes message = std::move(wire_->inbox.front());
        wire_->inbox.pop_front();
        return message;
    }

    bool ended() const override { return wire_->ended && wire_->inbox.empty(); }
    Seconds round_trip() const override { return wire_->round_trip; }

private:
    std::shared_ptr<Wire> wire_;
};

SimulatedNetwork::SimulatedNetwork(Conditions conditions, Log log)
    : conditions_(conditions), random_(conditions.seed), service_(*this, std::move(log)) {}

std::unique_ptr<Link> SimulatedNetwork::connect(int host) {
    const auto wire = std::make_shared<Wire>();
    wire->host = host;
    // The mean: each way takes the delay plus half the jitter on average, so the defaults give
    // 0.06 + 0.02 = 0.08 s.
    wire->round_trip = 2 * conditions_.delay + conditions_.jitter;
    wires_[++last_peer_] = wire;
    if (unreachable_.contains(host)) {
        // The service gets no `connected` for this peer; the wire just waits out the time and
        // ends.
        wire->times_out_at = now_ + limits::connect_timeout;
    } else {
        service_.connected(last_peer_);
    }
    return std::make_unique<ClientEnd>(wire);
}

void SimulatedNetwork::advance(Seconds time) {
    for (const auto& [peer, wire] : wires_) {
        // Departure is timed by the old clock: with a delay of 0.03 and no jitter, a message
        // queued at 1.00 is due at 1.03, and `advance(0.05)` delivers it in this same call.
        depart(wire->to_service);
        depart(wire->to_client);
    }
    now_ += time;
    service_.tick(now_);
    for (const auto& [peer, wire] : wires_) deliver(peer, *wire);
    std::erase_if(wires_, [](const auto& entry) { return entry.second->ended; });
}

void SimulatedNetwork::set_reachable(int host, bool reachable) {
    if (reachable) {
        unreachable_.erase(host);
        return;
    }
    unreachable_.insert(host);
    for (const auto& [peer, wire] : wires_) {
        if (wire->host == host && !wire->times_out_at) wire->times_out_at = now_ + limits::silence_timeout;
    }
}

void SimulatedNetwork::send(PeerId peer, const Bytes& message, Delivery delivery) {
    wires_.at(peer)->to_client.waiting.emplace_back(message, delivery);
}

void SimulatedNetwork::close(PeerId peer) {
    wires_.at(peer)->to_client.closed = true;
}

void SimulatedNetwork::depart(Lane& lane) {
    for (auto& [message, delivery] : std::exchange(lane.waiting, {})) {
        if (delivery == Delivery::Unreliable && random_share() < conditions_.stream_loss) continue;
        Seconds& arrival = lane.last_arrival[delivery];
        // Never earlier than the previous one of its kind: if that arrives at 1.05 and this one
        // draws 1.03, it gets 1.05 and follows it.
        arrival = std::max(arrival, now_ + conditions_.delay + conditions_.jitter * random_share());
        lane.travelling.emplace(arrival, std::move(message));
    }
}

void SimulatedNetwork::deliver(PeerId peer, Wire& wire) {
    // A cut wire delivers nothing more in either direction; it only waits for its time to run out.
    if (wire.times_out_at) {
        wire.ended = now_ >= *wire.times_out_at;
    } else {
        while (const auto message = wire.to_service.take_arrived(now_)) {
            bytes_sent_ += message->size();
            service_.received(peer, *message);
        }
        while (auto message = wire.to_client.take_arrived(now_)) wire.inbox.push_back(std::move(*message));
        wire.ended = wire.to_service.is_drained() || wire.to_client.is_drained();
    }
    if (wire.ended) service_.disconnected(peer);
}

// The standard distributions differ between libraries; the generator does not.
double SimulatedNetwork::random_share() {
    // Dividing by one more than the maximum keeps the share below 1, so a loss of 1 drops every
    // unreliable message and a loss of 0 none.
    return static_cast<double>(random_()) / (static_cast<double>(std::mt19937::max()) + 1);
}

}  // namespace rooms
