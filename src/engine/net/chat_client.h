#pragma once

#include "engine/net/room.h"
#include "engine/scene/event.h"

namespace rooms {
class Client;
}

namespace engine {

/// A connection of its own to the chat channels of the session's server, for a component to hold.
class ChatClient {
public:
    ChatClient();
    ~ChatClient();

    void connect(std::string user);
    /// Sends and receives, and raises the events. Call it every frame.
    void service();

    /// The lines of the channel's history after the one numbered `last_seen` arrive first.
    void subscribe(std::string channel, int last_seen = 0);
    /// To a channel subscribed to. The line comes back like everyone else's.
    void publish(std::string channel, std::string text);
    /// Told to everyone who shares a channel with this client, now and as they subscribe.
    void set_online(bool online);

    Event<> connected;
    Event<> disconnected;
    Event<std::string, std::vector<ChatLine>> received;  ///< the channel and its new lines
    Event<std::string, bool> presence_changed;           ///< a user of a shared channel, and whether they are online

private:
    std::unique_ptr<rooms::Client> client_;
};

}  // namespace engine
