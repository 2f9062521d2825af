/*
 * Keeps chat channels, their recent lines and the presence of chatters, and passes news to the
 * peers concerned through the outbox. Requests are checked before they change a subscription, a
 * history or a presence. Subscriptions live only in the channels, so finding a peer's company
 * means scanning them all. Publishing and presence draw on one allowance per peer, and `forget()`
 * clears every trace of a peer.
 */
#include "rooms/service/chat.h"

#include <algorithm>
#include <utility>

#include "rooms/protocol/limits.h"

namespace rooms {

Refusal Chat::subscribe(PeerId peer, const Subscribe& request) {
    if (!is_valid_name(request.channel)) return Reason::BadName;
    if (subscriptions_of(peer) >= limits::subscriptions_per_peer) return Reason::LimitReached;
    if (!channels_.contains(request.channel) && !make_space_for_channel()) return Reason::LimitReached;

    // Creates the channel if it is new, which is why the checks for space come first.
    Channel& channel = channels_[request.channel];
    if (!channel.subscribers.insert(peer).second) return Reason::OutOfPlace;
    ChatLines missed{request.channel, channel.history};
    std::erase_if(missed.lines, [&](const ChatLine& line) { return line.id <= request.last_seen; });
    if (!missed.lines.empty()) outbox_.notify(peer, missed);
    // The newcomer and the channel learn of each other.
    const auto told = [&](PeerId chatter) {
        const auto found = chatters_.find(chatter);
        return found == chatters_.end() || found->second.presence == Presence::Offline ? nullptr : &found->second;
    };
    for (const PeerId other : channel.subscribers) {
        if (other == peer) continue;
        if (const Chatter* theirs = told(other))
            outbox_.notify(peer, PresenceChanged{theirs->nickname, theirs->presence});
        if (const Chatter* mine = told(peer)) outbox_.notify(other, PresenceChanged{mine->nickname, mine->presence});
    }
    return {};
}

Refusal Chat::publish(PeerId peer, const std::string& nickname, const Publish& request, Seconds now) {
    const auto found = channels_.find(request.channel);
    if (found == channels_.end() || !found->second.subscribers.contains(peer)) return Reason::OutOfPlace;
    if (request.text.size() > limits::text_bytes) return Reason::BadValue;
    // Comes after the other checks, so that a request refused by them costs no allowance.
    if (!may_tell(peer, now)) return Reason::TooFast;

    Channel& channel = found->second;
    // Makes room before adding. Ids go on counting, so after 33 lines the history holds 2 to 33.
    if (channel.history.size() == limits::chat_history) channel.history.erase(channel.history.begin());
    channel.history.push_back({++channel.last_id, nickname, request.text});
    const Bytes message = encode_notice(ChatLines{request.channel, {channel.history.back()}});
    // The sender is a subscriber too and gets its own line back with its id.
    for (const PeerId subscriber : channel.subscribers) outbox_.send(subscriber, message, Delivery::Reliable);
    return {};
}

Refusal Chat::set_presence(PeerId peer, const std::string& nickname, const SetPresence& request, Seconds now) {
    if (!may_tell(peer, now)) return Reason::TooFast;
    Chatter& chatter = chatters_[peer];
    chatter = {nickname, request.presence};
    tell_company(peer, chatter);
    return {};
}

void Chat::forget(PeerId peer) {
    if (const auto chatter = chatters_.find(peer); chatter != chatters_.end()) {
        // Must precede the loop below, since the company is found through the subscriptions. The
        // omitted presence defaults to `Offline`.
        if (chatter->second.presence != Presence::Offline) tell_company(peer, {chatter->second.nickname});
        chatters_.erase(chatter);
    }
    for (auto& [name, channel] : channels_) channel.subscribers.erase(peer);
    allowances_.erase(peer);
}

// A set, so that a peer who shares several channels is told once.
std::set<PeerId> Chat::company_of(PeerId peer) const {
    std::set<PeerId> company;
    for (const auto& [name, channel] : channels_) {
        if (channel.subscribers.contains(peer)) company.insert(channel.subscribers.begin(), channel.subscribers.end());
    }
    company.erase(peer);
    return company;
}

void Chat::tell_company(PeerId peer, const Chatter& chatter) {
    const Bytes message = encode_notice(PresenceChanged{chatter.nickname, chatter.presence});
    for (const PeerId other : company_of(peer)) outbox_.send(other, message, Delivery::Reliable);
}

std::size_t Chat::subscriptions_of(PeerId peer) const {
    return std::count_if(channels_.begin(), channels_.end(),
                         [&](const auto& entry) { return entry.second.subscribers.contains(peer); });
}

// A deserted channel keeps its history until its place is needed.
bool Chat::make_space_for_channel() {
    if (channels_.size() < limits::chat_channels) return true;
    return std::erase_if(channels_, [](const auto& entry) { return entry.second.subscribers.empty(); }) > 0;
}

// Each peer earns 2 news a second, up to 64. The fraction is stored even on refusal: from 0, a try
// after 0.25 s finds 0.5 and fails, and another 0.25 s later finds 1 and passes. `now` must not
// run backwards, or the allowance would shrink.
bool Chat::may_tell(PeerId peer, Seconds now) {
    Allowance& allowance = allowances_.try_emplace(peer, Allowance{now}).first->second;
    const double earned = (now - std::exchange(allowance.counted_at, now)).count() * limits::chat_news_per_second;
    allowance.news = std::min(allowance.news + earned, limits::chat_news_burst);
    if (allowance.news < 1) return false;
    allowance.news -= 1;
    return true;
}

}  // namespace rooms
