/*
 * Runs a chat connection apart from the session's own, though dialled through it. Requests are
 * handed to the rooms client, and `service` turns the notices that come in into events.
 */
#include "engine/net/chat_client.h"

#include "engine/net/session.h"
#include "rooms/client/client.h"

namespace engine {

ChatClient::ChatClient()
    : client_(std::make_unique<rooms::Client>([](std::string_view line) { log::warning("chat: {}", line); })) {}

// Defined here because the `unique_ptr` needs the complete `rooms::Client` to delete it, and the
// header only declares that class.
ChatClient::~ChatClient() = default;

void ChatClient::connect(std::string user) {
    client_->connect(session().dial(), std::move(user));
}

void ChatClient::service() {
    const rooms::Overloaded handlers{
        [&](const rooms::Welcome&) { connected.raise(); },
        [&](const rooms::Disconnected&) { disconnected.raise(); },
        [&](const rooms::ChatLines& news) { received.raise(news.channel, news.lines); },
        [&](const rooms::PresenceChanged& news) {
            presence_changed.raise(news.user, news.presence == rooms::Presence::Online);
        },
        [](const auto&) {},
    };
    while (const std::optional<rooms::Notice> notice = client_->next()) std::visit(handlers, *notice);
    // Flushed after the notices, so that what listeners send in reply leaves in the same call.
    client_->flush();
}

void ChatClient::subscribe(std::string channel, int last_seen) {
    // Without the clamp, a `last_seen` of -1 would become 4294967295 in the cast.
    client_->send(rooms::Subscribe{std::move(channel), static_cast<std::uint32_t>(std::max(last_seen, 0))});
}

void ChatClient::publish(std::string channel, std::string text) {
    client_->send(rooms::Publish{std::move(channel), std::move(text)});
}

void ChatClient::set_online(bool online) {
    client_->send(rooms::SetPresence{online ? rooms::Presence::Online : rooms::Presence::Offline});
}

}  // namespace engine
