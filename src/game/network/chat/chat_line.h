#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// "Ana: hello" as it travels: the name in its colour, and the text as it was typed.
std::string chat_line(std::string_view name, std::string_view typed);

/// "Ana: hello" as it shows: on one line, of bounded length, and with the tags that were typed made harmless.
std::string shown_chat_line(std::string_view name, std::string_view typed);

/// What to show of a line that came from the player of that nickname. Nothing, if it bears another name.
std::optional<std::string> received_chat_line(std::string_view line, std::string_view nickname);

}  // namespace game
