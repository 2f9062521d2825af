#pragma once

#include <set>

#include "rooms/protocol/limits.h"
#include "rooms/service/outbox.h"

namespace rooms {

/// Named chat channels with a short history each. They have nothing to do with rooms.
class Chat {
public:
    explicit Chat(Outbox& outbox) : outbox_(outbox) {}

    Refusal subscribe(PeerId peer, const Subscribe& request);
    /// These two take `now` to hold each peer to its share of news.
    Refusal publish(PeerId peer, const std::string& nickname, const Publish& request, Seconds now);
    Refusal set_presence(PeerId peer, const std::string& nickname, const SetPresence& request, Seconds now);
    void forget(PeerId peer);
    /// Everything, telling nobody.
    void clear() {
        channels_.clear();
        chatters_.clear();
        allowances_.clear();
    }

private:
    struct Channel {
        std::set<PeerId> subscribers;
        std::vector<ChatLine> history;
        std::uint32_t last_id = 0;
    };

    struct Chatter {
        std::string nickname;
        Presence presence = Presence::Offline;
    };

    /// What one peer may still tell its channels at once. A channel may hold everyone on the server, so the
    /// service's general limit on requests would let one peer keep them all busy.
    struct Allowance {
        Seconds counted_at;
        double news = limits::chat_news_burst;
    };

    /// Those who share a channel with the peer.
    std::set<PeerId> company_of(PeerId peer) const;
    void tell_company(PeerId peer, const Chatter& chatter);
    std::size_t subscriptions_of(PeerId peer) const;
    bool make_space_for_channel();
    bool may_tell(PeerId peer, Seconds now);

    Outbox& outbox_;
    std::map<std::string, Channel> channels_;
    std::map<PeerId, Chatter> chatters_;  ///< those who have told how they stand
    std::map<PeerId, Allowance> allowances_;
};

}  // namespace rooms
