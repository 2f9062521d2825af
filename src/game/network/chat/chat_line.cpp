/*
 * Builds chat lines and checks received ones against their sender. A received line must begin
 * exactly as chat_line would begin it for that nickname; what follows is cut, flattened and made
 * literal again, whatever the sender did to it.
 */
#include "game/network/chat/chat_line.h"

#include <algorithm>

#include "engine/ui/text/markup.h"
#include "engine/ui/text/utf8.h"
#include "game/core/notice.h"

namespace game {
namespace {

// In characters.
constexpr std::size_t longest_name = 24;
constexpr std::size_t longest_text = 120;

// The cut is made on decoded characters, so it cannot split one that takes several bytes. Line
// breaks and tabs lie below the space and become spaces.
std::string one_line(std::string_view text, std::size_t longest) {
    std::u32string characters = engine::decode_utf8(text).substr(0, longest);
    std::ranges::replace_if(
        characters, [](char32_t each) { return each < U' '; }, U' ');
    return engine::encode_utf8(characters);
}

}  // namespace

std::string chat_line(std::string_view name, std::string_view typed) {
    return coloured_name(one_line(name, longest_name)) + ": " + one_line(typed, longest_text);
}

std::string shown_chat_line(std::string_view name, std::string_view typed) {
    return chat_line(name, "") + engine::literal(one_line(typed, longest_text));
}

std::optional<std::string> received_chat_line(std::string_view line, std::string_view nickname) {
    const std::string name = ShownName(nickname);
    const std::string beginning = chat_line(name, "");
    if (!line.starts_with(beginning)) return std::nullopt;
    return shown_chat_line(name, line.substr(beginning.size()));
}

}  // namespace game
