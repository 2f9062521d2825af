#pragma once

#include <set>

#include "rooms/service/outbox.h"

namespace rooms {

/// Named chat channels with a short history each. They have nothing to do with rooms.
class Chat {
public:
    explicit Chat(Outbox& outbox) : outbox_(outbox) {}

    Refusal subscribe(PeerId peer, const Subscribe& request);
    Refusal publish(PeerId peer, const std::string& nickname, const Publish& request);
    void forget(PeerId peer);

private:
    struct Channel {
        std::set<PeerId> subscribers;
        std::vector<ChatLine> history;
        std::uint32_t last_id = 0;
    };

    std::size_t subscriptions_of(PeerId peer) const;
    bool make_space_for_channel();

    Outbox& outbox_;
    std::map<std::string, Channel> channels_;
};

}  // namespace rooms
