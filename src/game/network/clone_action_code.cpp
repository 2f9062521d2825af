/*
 * Converts a CloneActionCode to its text and back.
 */
#include "game/network/clone_action_code.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

std::optional<CloneActionCode> CloneActionCode::parse(std::string_view text) {
    constexpr std::size_t flag_count = 3;
    // Without a comma the head is the whole text; the min then keeps the start of the parameter
    // within the text, and it comes out empty.
    const std::string_view head = text.substr(0, text.find(','));
    const std::string_view parameter = text.substr(std::min(head.size() + 1, text.size()));
    // Something must follow the three flags: "10011" splits into 1, 0, 0 and the number 11.
    if (head.size() <= flag_count || (!parameter.empty() && parameter != body::action)) return std::nullopt;

    int number = 0;
    const char* const end = head.data() + head.size();
    const auto parsed = std::from_chars(head.data() + flag_count, end, number);
    // The number is checked before the cast, so that no unknown Action arises.
    if (parsed.ec != std::errc() || parsed.ptr != end || !is_action(number)) return std::nullopt;

    return CloneActionCode{.turns = head[0] != '0',
                           .root_rotation = head[1] != '0',
                           .vertical = head[2] != '0',
                           .action = static_cast<Action>(number),
                           .plays = !parameter.empty()};
}

std::string CloneActionCode::text() const {
    return fmt::format("{:d}{:d}{:d}{},{}", turns, root_rotation, vertical, static_cast<int>(action),
                       plays ? body::action : "");
}

}  // namespace game
