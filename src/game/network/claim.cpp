/*
 * Takes claim messages apart and settles who holds a shared thing. Reading is strict: a text,
 * digit or number of the wrong form gives an empty result rather than a partial one. take and
 * release leave the holder as it is when another player has it.
 */
#include "game/network/claim.h"

#include <charconv>

#include "engine/net/net_view.h"
#include "game/core/game_manager.h"

namespace game {

std::optional<DeviceMessage> DeviceMessage::parse(std::string_view text) {
    // The last comma divides: "A,na500,17" gives the nickname "A,na500" and the body "17".
    const std::size_t comma = text.rfind(',');
    if (comma == std::string_view::npos || comma + 1 == text.size()) return {};
    return DeviceMessage{std::string(text.substr(0, comma)), std::string(text.substr(comma + 1))};
}

std::optional<DeviceMessage> DeviceMessage::parse(std::string_view text, const Sender& sender) {
    auto message = parse(text);
    if (message && message->nickname == sender.nickname) return message;
    log::warning("dropped a claim from {}: it is malformed, or in another player's name", sender.nickname);
    return {};
}

std::optional<int> DeviceMessage::digit(std::size_t place) const {
    if (place >= body.size() || body[place] < '0' || body[place] > '9') return {};
    return body[place] - '0';
}

std::optional<int> DeviceMessage::number_after(std::string_view prefix) const {
    if (!body.starts_with(prefix)) return {};
    const char* const end = body.data() + body.size();
    int number = 0;
    const auto read = std::from_chars(body.data() + prefix.size(), end, number);
    // Reading stops at the first character that is no digit, so "17x" ends short of the body's end
    // and gives none, as does a number too large for an int.
    if (read.ec != std::errc() || read.ptr != end) return {};
    return number;
}

OwnerClaim::Verdict OwnerClaim::take(const std::string& nickname) {
    const bool is_local = nickname == mp->playerName;
    // If Ana holds it and Ben claims it, Ben's device answers Refused and Ana's answers Ignored.
    if (owner_) return is_local && !is_mine() ? Verdict::Refused : Verdict::Ignored;
    owner_ = nickname;
    return is_local ? Verdict::Won : Verdict::Granted;
}

bool OwnerClaim::release(std::string_view nickname) {
    if (!is_held_by(nickname)) return false;
    clear();
    return true;
}

bool OwnerClaim::is_mine() const {
    return is_held_by(mp->playerName);
}

}  // namespace game
