#pragma once

#include <string>
#include <string_view>

namespace game {

/// A nickname without its three random digits: the name that the player chose.
std::string ShownName(std::string_view nickname);

/// `name` in the colour of names. It shows exactly as typed, whatever tags it holds.
std::string coloured_name(std::string_view name);
/// `text`, which is the game's own, in the colour of notices.
std::string coloured_notice(std::string_view text);
/// "Ana has left", in the two colours, from the player's nickname.
std::string notice_about(std::string_view nickname, std::string_view text);

}  // namespace game
