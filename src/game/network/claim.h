#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct Sender;
}

namespace game {

/// The text by which a player takes or gives back something shared: a nickname, a comma, and a body of flags and
/// numbers that each kind of thing defines for itself, such as "Ana500,01" + "17".
struct DeviceMessage {
    std::string nickname;
    std::string body;

    /// None without a comma or a body. A body has no comma, so a nickname may.
    static std::optional<DeviceMessage> parse(std::string_view text);
    /// For what a peer sent: also none, with a warning, when it is in another player's name.
    static std::optional<DeviceMessage> parse(std::string_view text, const engine::Sender& sender);

    std::string text() const { return nickname + "," + body; }
    /// The body's character at that place, if it is a digit.
    std::optional<int> digit(std::size_t place) const;
    /// The whole rest of the body after `prefix`, if it starts so and the rest is a number.
    std::optional<int> number_after(std::string_view prefix) const;
};

/// Who holds something that one player at a time may use. Every client applies the claims in the server's order, so
/// all agree that the first to find it free has it.
class OwnerClaim {
public:
    enum class Verdict {
        Won,      ///< by the local player
        Refused,  ///< the local player came too late
        Granted,  ///< to another player
        Ignored,  ///< another player came too late, or the holder asked again
    };

    Verdict take(const std::string& nickname);
    /// Frees it if that player holds it, and tells whether they did.
    bool release(std::string_view nickname);
    void clear() { owner_.reset(); }

    /// "" when free.
    std::string owner() const { return owner_.value_or(""); }
    bool is_free() const { return !owner_; }
    bool is_held_by(std::string_view nickname) const { return owner_ == nickname; }
    /// The local player holds it.
    bool is_mine() const;

private:
    std::optional<std::string> owner_;  ///< a player who is alone may have no name
};

}  // namespace game
