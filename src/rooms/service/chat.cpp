#include "rooms/service/chat.h"

#include <algorithm>

#include "rooms/protocol/limits.h"

namespace rooms {

Refusal Chat::subscribe(PeerId peer, const Subscribe& request) {
    if (!is_valid_name(request.channel)) return Reason::BadName;
    if (subscriptions_of(peer) >= limits::subscriptions_per_peer) return Reason::LimitReached;
    if (!channels_.contains(request.channel) && !make_space_for_channel()) return Reason::LimitReached;

    Channel& channel = channels_[request.channel];
    if (!channel.subscribers.insert(peer).second) return Reason::OutOfPlace;
    ChatLines missed{request.channel, channel.history};
    std::erase_if(missed.lines, [&](const ChatLine& line) { return line.id <= request.last_seen; });
    if (!missed.lines.empty()) outbox_.notify(peer, missed);
    return {};
}

Refusal Chat::publish(PeerId peer, const std::string& nickname, const Publish& request) {
    const auto found = channels_.find(request.channel);
    if (found == channels_.end() || !found->second.subscribers.contains(peer)) return Reason::OutOfPlace;
    if (request.text.size() > limits::text_bytes) return Reason::BadValue;

    Channel& channel = found->second;
    if (channel.history.size() == limits::chat_history) channel.history.erase(channel.history.begin());
    channel.history.push_back({++channel.last_id, nickname, request.text});
    const Bytes message = encode_notice(ChatLines{request.channel, {channel.history.back()}});
    for (const PeerId subscriber : channel.subscribers) outbox_.send(subscriber, message, Delivery::Reliable);
    return {};
}

void Chat::forget(PeerId peer) {
    for (auto& [name, channel] : channels_) channel.subscribers.erase(peer);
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

}  // namespace rooms
