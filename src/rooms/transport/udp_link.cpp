/*
 * Runs a connection to a server on a thread of its own, so that it is served however seldom its
 * user calls. The thread resolves the address, dials, then polls the host until the link is over
 * or is being destroyed. One mutex guards the phase, the host and both queues, and is let go only
 * while the thread resolves or waits for the socket.
 */
#include "rooms/transport/udp_link.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "rooms/transport/udp_host.h"

namespace rooms {
namespace {

constexpr Seconds poll_interval{0.005};

/// How long closing may hold up its caller for the sake of the last messages.
constexpr Seconds goodbye_time{0.5};

class UdpLink : public Link, private UdpHost::Listener {
public:
    explicit UdpLink(Address server)
        : thread_([this, server = std::move(server)](const std::stop_token& stop) { run(server, stop); }) {}

    void send(const Bytes& message, Delivery delivery) override {
        const std::lock_guard lock(mutex_);
        // Kept in order until `connected` sends them. Once the link has ended, a message is
        // dropped without a word.
        if (phase_ == Phase::Connecting) unsent_.emplace_back(message, delivery);
        if (phase_ == Phase::Open) host_->send(peer_, message, delivery);
    }

    void flush() override {
        const std::lock_guard lock(mutex_);
        if (phase_ == Phase::Open) host_->flush();
    }

    std::optional<Bytes> receive() override {
        const std::lock_guard lock(mutex_);
        if (inbox_.empty()) return std::nullopt;
        Bytes message = std::move(inbox_.front());
        inbox_.pop_front();
        inbox_bytes_ -= footprint(message);
        return message;
    }

    bool ended() const override {
        const std::lock_guard lock(mutex_);
        // What arrived before the end can still be read, so the link has not ended for its user
        // until the inbox is empty.
        return is_over() && inbox_.empty();
    }

    Seconds round_trip() const override {
        const std::lock_guard lock(mutex_);
        return phase_ == Phase::Open ? host_->round_trip(peer_) : Seconds{};
    }

private:
    enum class Phase { Connecting, Open, Ended };

    // Counts the vector itself too, so that even empty messages use up the limit.
    static std::size_t footprint(const Bytes& message) { return sizeof message + message.size(); }

    // Checks the deadline itself, because the thread may still be blocked in `resolve` when it
    // passes.
    bool is_over() const {
        return phase_ == Phase::Ended || (phase_ == Phase::Connecting && steady_now() > connect_deadline_);
    }

    void run(const Address& server, const std::stop_token& stop) {
        // Comes before the lock, or a slow name server would hold up every caller of `send` and
        // `receive`.
        const std::optional<Address> resolved = UdpHost::resolve(server);
        std::unique_lock lock(mutex_);
        if (resolved && dial(*resolved)) {
            poll_while(lock, [&] { return !stop.stop_requested(); });
            host_->close(peer_);
            const Seconds end = steady_now() + goodbye_time;
            poll_while(lock, [&] { return phase_ == Phase::Open && steady_now() < end; });
        }
        // Both happen under the lock, so a caller that finds the phase open also finds a host.
        phase_ = Phase::Ended;
        host_.reset();
    }

    bool dial(const Address& server) {
        try {
            peer_ = host_.emplace(static_cast<Listener&>(*this), 1).connect(server);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    void poll_while(std::unique_lock<std::mutex>& lock, const std::function<bool()>& condition) {
        while (!is_over() && condition()) {
            host_->poll();
            lock.unlock();
            host_->wait(poll_interval);  // Touches only the socket, which is safe beside `send` and `flush`.
            lock.lock();
        }
    }

    // The host calls this and the two methods below from `poll`, with `mutex_` already held:
    // locking it again would deadlock. For the same reason no new `send` can overtake the unsent
    // messages.
    void connected(PeerId) override {
        phase_ = Phase::Open;
        for (const auto& [message, delivery] : std::exchange(unsent_, {})) host_->send(peer_, message, delivery);
    }

    void received(PeerId, std::span<const std::uint8_t> message) override {
        // Tested before adding, so the inbox may pass the limit by one message; the next to arrive
        // is dropped and ends the link.
        if (inbox_bytes_ > limits::unread_bytes) phase_ = Phase::Ended;
        if (phase_ == Phase::Open) inbox_bytes_ += footprint(inbox_.emplace_back(message.begin(), message.end()));
    }

    void disconnected(PeerId) override { phase_ = Phase::Ended; }

    const Seconds connect_deadline_ = steady_now() + limits::connect_timeout;
    mutable std::mutex mutex_;
    Phase phase_ = Phase::Connecting;
    std::optional<UdpHost> host_;
    PeerId peer_ = 0;
    std::vector<std::pair<Bytes, Delivery>> unsent_;
    std::deque<Bytes> inbox_;
    std::size_t inbox_bytes_ = 0;
    std::jthread thread_;  ///< last, so that it ends before anything it uses
};

}  // namespace

std::unique_ptr<Link> connect_udp(Address server) {
    return std::make_unique<UdpLink>(std::move(server));
}

}  // namespace rooms
