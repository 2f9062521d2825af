/*
 * Builds coloured messages about players from their nicknames and the game's own texts.
 */
#include "game/core/notice.h"

#include <fmt/core.h>

#include "engine/ui/text/markup.h"

namespace game {

std::string ShownName(std::string_view nickname) {
    constexpr int suffix_length = 3;
    // By characters, not bytes: a peer's nickname need not end in digits.
    for (int dropped = 0; dropped < suffix_length && !nickname.empty(); nickname.remove_suffix(1)) {
        // In UTF-8, bytes of the form 10xxxxxx continue a character and are dropped uncounted, so
        // an accented letter of two bytes counts once. A nickname of three characters or fewer
        // becomes empty.
        const bool continues_a_character = (nickname.back() & 0xc0) == 0x80;
        if (!continues_a_character) ++dropped;
    }
    return std::string(nickname);
}

std::string coloured_name(std::string_view name) {
    return fmt::format("<color=#00ffffff>{}</color>", engine::literal(name));
}

std::string coloured_notice(std::string_view text) {
    return fmt::format("<color=#ffa500ff>{}</color>", text);
}

std::string notice_about(std::string_view nickname, std::string_view text) {
    return coloured_name(ShownName(nickname)) + " " + coloured_notice(text);
}

}  // namespace game
