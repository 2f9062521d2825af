/*
 * Runs one ENet host and translates between its peer slots and ids that are not reused. `poll`
 * drives it: it takes in events, passes them to the listener through `dispatch`, and at intervals
 * runs `upkeep`. `send` and `close` do not cut a peer themselves but set `drop_at` in its slot;
 * `upkeep` does the cutting and reports it. Without regular calls of `poll` nothing arrives and no
 * overdue peer is dropped.
 */
#include "rooms/transport/udp_host.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace rooms {
namespace {

// Each kind of delivery has a channel of its own, so that stream records never wait for a lost call.
constexpr std::size_t channel_count = 2;
constexpr int socket_buffer_bytes = 4 * 1024 * 1024;
constexpr std::size_t reassembly_bytes = 4 * limits::notice_bytes;
constexpr Seconds upkeep_interval{0.25};
constexpr Seconds longest_resend_wait{1};

enet_uint32 milliseconds(Seconds time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

void initialise_library() {
    // Runs once however many hosts there are; a failure is remembered and thrown again on later
    // calls.
    static const bool ready = enet_initialize() == 0;
    if (!ready) throw std::runtime_error("cannot start the network library");
}

std::optional<ENetAddress> look_up(const Address& address) {
    initialise_library();
    ENetAddress native{.port = address.port};
    if (enet_address_set_host(&native, address.host.c_str()) != 0) return std::nullopt;
    return native;
}

void configure(ENetPeer& peer) {
    const enet_uint32 timeout = milliseconds(limits::silence_timeout);
    // With equal minimum and maximum, the length of the silence alone decides, not the number of
    // resends.
    enet_peer_timeout(&peer, 0, timeout, timeout);
    // Left alone, ENet takes jitter for congestion and discards stream records before they are even sent.
    peer.packetThrottleDeceleration = 0;
}

// ENet doubles its wait after every loss, without bound, and looks for silence only when it resends. Unchecked, a
// few losses in a row would stall a live peer for many seconds and a dead one would be noticed late.
void cap_resend_waits(ENetPeer& peer) {
    // At least two round trips, or packets would be resent before their acknowledgement could
    // return: a round trip of 100 ms gives a cap of 1000, one of 800 ms a cap of 1600.
    const enet_uint32 cap = std::max(milliseconds(longest_resend_wait), 2 * peer.roundTripTime);
    ENetList* const sent = &peer.sentReliableCommands;
    for (ENetListIterator node = enet_list_begin(sent); node != enet_list_end(sent); node = enet_list_next(node)) {
        // The list node is the first member of the command, which is what the cast relies on.
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, cap);
    }
    // The next check was set by the longer waits, so it is brought forward to now.
    peer.nextTimeout = peer.host->serviceTime;
}

}  // namespace

struct UdpHost::State {
    /// Belongs to one of ENet's peer slots, which it reuses for later connections.
    struct Slot {
        PeerId id = 0;
        // Raised in `send` and lowered when ENet frees the packet, so `forget` leaves it alone.
        std::size_t unacknowledged_bytes = 0;
        // When `upkeep` is to cut the peer; zero means at its next run.
        std::optional<Seconds> drop_at;
    };

    Listener& listener;
    // Packets hold pointers to these, so the vector must not be resized. It has to be declared
    // before `host`, as destroying the host frees packets whose callbacks still write here.
    std::vector<Slot> slots;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
    std::unordered_map<PeerId, ENetPeer*> peers;
    PeerId last_id = 0;
    Seconds next_upkeep{};

    Slot& slot_of(const ENetPeer& peer) { return slots[peer.incomingPeerID]; }

    ENetPeer* find(PeerId id) const {
        const auto found = peers.find(id);
        return found == peers.end() ? nullptr : found->second;
    }

    PeerId adopt(ENetPeer& peer) {
        Slot& slot = slot_of(peer);
        // A connection opened by `connect` has its id already, and the later connect event must
        // find the same one.
        if (slot.id != 0) return slot.id;
        slot.id = ++last_id;
        peers[slot.id] = &peer;
        return slot.id;
    }

    void forget(ENetPeer& peer) {
        Slot& slot = slot_of(peer);
        const PeerId id = std::exchange(slot.id, 0);
        slot.drop_at.reset();
        // Erased before the listener is told, so anything it sends to this id is ignored. Ids
        // start at 1, so an empty slot reports nothing.
        if (peers.erase(id) != 0) listener.disconnected(id);
    }

    void dispatch(const ENetEvent& event) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                configure(*event.peer);
                listener.connected(adopt(*event.peer));
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                // The listener sees the packet's own memory, which is freed once it returns.
                listener.received(slot_of(*event.peer).id, {event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT: forget(*event.peer); break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }

    void upkeep(Seconds now) {
        // Walks ENet's slots instead of `peers`, from which `forget` erases.
        for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            const Slot& slot = slot_of(peer);
            if (slot.id == 0) continue;
            if (slot.drop_at && now >= *slot.drop_at) {
                enet_peer_disconnect_now(&peer, 0);
                // ENet raises no event for an immediate disconnect, so the listener is told from
                // here.
                forget(peer);
            } else {
                cap_resend_waits(peer);
            }
        }
    }
};

UdpHost::UdpHost(Listener& listener, std::size_t max_peers, const std::optional<Address>& local)
    : state_(new State{.listener = listener, .slots = std::vector<State::Slot>(max_peers)}) {
    initialise_library();
    const std::optional<ENetAddress> native = local ? look_up(*local) : std::nullopt;
    // An address that cannot be resolved must not reach `enet_host_create` as null, which would
    // open a socket without binding it to that address.
    if (!local || native) {
        state_->host.reset(enet_host_create(native ? &*native : nullptr, max_peers, channel_count, 0, 0));
    }
    if (!state_->host) {
        throw std::runtime_error(local ? fmt::format("cannot listen on {}:{}", local->host, local->port)
                                       : "cannot open a socket");
    }
    state_->host->maximumPacketSize = limits::notice_bytes;
    state_->host->maximumWaitingData = reassembly_bytes;
    enet_socket_set_option(state_->host->socket, ENET_SOCKOPT_RCVBUF, socket_buffer_bytes);
    enet_socket_set_option(state_->host->socket, ENET_SOCKOPT_SNDBUF, socket_buffer_bytes);
}

UdpHost::~UdpHost() {
    for (const auto& [id, peer] : state_->peers) enet_peer_disconnect_now(peer, 0);
}

std::optional<Address> UdpHost::resolve(const Address& address) {
    const std::optional<ENetAddress> native = look_up(address);
    // The literal's size includes the terminator, so the longest IPv4 text just fits.
    char number[sizeof "255.255.255.255"];
    if (!native || enet_address_get_host_ip(&*native, number, sizeof number) != 0) return std::nullopt;
    return Address{number, address.port};
}

PeerId UdpHost::connect(const Address& remote) {
    const std::optional<ENetAddress> native = look_up(remote);
    ENetPeer* const peer = native ? enet_host_connect(state_->host.get(), &*native, channel_count, 0) : nullptr;
    if (!peer) throw std::runtime_error(fmt::format("cannot connect to {}:{}", remote.host, remote.port));
    return state_->adopt(*peer);
}

void UdpHost::send(PeerId id, const Bytes& message, Delivery delivery) {
    ENetPeer* const peer = state_->find(id);
    if (!peer) return;
    State::Slot& slot = state_->slot_of(*peer);
    // Checked before this message is added, so the last one accepted may overshoot the limit. The
    // next send then marks the peer, which gets nothing more and is cut by the next `upkeep`.
    if (slot.unacknowledged_bytes > limits::unacknowledged_bytes) slot.drop_at = Seconds{};
    if (slot.drop_at) return;

    // Without the fragment flag ENet would send a large unreliable message reliably.
    const auto flags =
        delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* const packet = enet_packet_create(message.data(), message.size(), flags);
    if (!packet) throw std::bad_alloc();
    // Counted before sending, since a failed send destroys the packet and the callback takes the
    // bytes off again.
    slot.unacknowledged_bytes += message.size();
    packet->userData = &slot;
    packet->freeCallback = [](ENetPacket* done) {
        static_cast<State::Slot*>(done->userData)->unacknowledged_bytes -= done->dataLength;
    };
    if (enet_peer_send(peer, static_cast<enet_uint8>(delivery), packet) != 0) enet_packet_destroy(packet);
}

void UdpHost::close(PeerId id) {
    ENetPeer* const peer = state_->find(id);
    if (!peer) return;
    // ENet reports no end to a connection that never came about, and a peer could drag out its goodbye for ever.
    const bool is_connected = peer->state == ENET_PEER_STATE_CONNECTED;
    state_->slot_of(*peer).drop_at = is_connected ? steady_now() + limits::silence_timeout : Seconds{};
    if (is_connected) enet_peer_disconnect_later(peer, 0);
}

void UdpHost::poll() {
    // Servicing walks every peer, so it is done once for each batch of events. The rounds are counted so that a
    // flood cannot keep the caller here.
    constexpr int most_rounds = 16;
    ENetHost* const host = state_->host.get();
    ENetEvent event;
    for (int round = 0; round < most_rounds && enet_host_service(host, &event, 0) > 0; ++round) {
        do {
            state_->dispatch(event);
        } while (enet_host_check_events(host, &event) > 0);
    }
    if (const Seconds now = steady_now(); now >= state_->next_upkeep) {
        state_->next_upkeep = now + upkeep_interval;
        state_->upkeep(now);
    }
}

void UdpHost::flush() {
    enet_host_flush(state_->host.get());
}

void UdpHost::wait(Seconds limit) {
    // Waiting ends on traffic, on a signal or after the limit; handling what came is left to
    // `poll`.
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(state_->host->socket, &condition, milliseconds(limit));
}

std::uint16_t UdpHost::port() const {
    return state_->host->address.port;
}

std::size_t UdpHost::peer_count() const {
    return state_->peers.size();
}

Seconds UdpHost::round_trip(PeerId id) const {
    const ENetPeer* const peer = state_->find(id);
    // Zero for a peer that has been forgotten.
    return std::chrono::milliseconds(peer ? peer->roundTripTime : 0);
}

}  // namespace rooms
