#pragma once

#include <functional>
#include <string>

#include "game/core/common.h"

namespace game {

/// A lock whose state the room keeps in a property for the players who join later: "" while it is free, the
/// holder's nickname, or a word of its own once it is open for good.
struct RoomLock {
    const char* key;
    const char* open_word;

    std::string state() const;
    void publish(const std::string& state) const;

    /// Brings the local copy into line now and whenever the property changes: `open` on the word, `held` with the
    /// holder when that is another player who is still in the room. The property trails the lock's calls, so a
    /// player who joined between the two hears the news from here.
    void follow(Behaviour& listener, std::function<void()> open, std::function<void(const std::string&)> held) const;
};

}  // namespace game
