/*
 * Decides whether a remote call may be carried out, by its sender or by its content. The answers
 * pass through require, which logs a refusal under the call's name and hands the result back.
 */
#include "game/network/peer_checks.h"

#include "engine/net/net_view.h"
#include "engine/net/session.h"
#include "engine/scene/log.h"

namespace game {

namespace {

constexpr float largest_number = 10'000;

bool require(bool holds, std::string_view call, std::string_view otherwise) {
    if (!holds) engine::log::warning("dropped {}: {}", call, otherwise);
    return holds;
}

}  // namespace

bool is_from_owner(const engine::Sender& sender, std::string_view call) {
    return require(sender.owns_view, call, "the sender does not own the object");
}

bool is_from_master(const engine::Sender& sender, std::string_view call) {
    return require(sender.was_master, call, "the sender is not the master");
}

bool is_in_room(std::string_view nickname, std::string_view call) {
    const engine::Session& net = engine::session();
    // Outside a room the answer is no, and the list of players is not read.
    const bool present = net.in_room() && std::ranges::any_of(net.room().players, [&](const engine::NetPlayer& player) {
                             return player.nickname == nickname;
                         });
    return require(present, call, "nobody of that name is in the room");
}

bool is_in_range(engine::Vec3 numbers, std::string_view call) {
    // The length is tested, not each number: 8000, 8000 and 0 give about 11314 and are refused. A
    // NaN fails the comparison and is refused too.
    return require(engine::length(numbers) <= largest_number, call, "a number is out of range");
}

}  // namespace game
