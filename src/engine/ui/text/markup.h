#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `text` in a form that shows exactly as it is, whatever tags it holds. For everything that a player typed.
std::string literal(std::string_view text);

struct Letter {
    char32_t character = 0;
    std::optional<std::uint32_t> rgba;  ///< set inside a colour tag
};

/// Reads `<color=#rrggbb>`, `<color=#rrggbbaa>`, `</color>` and `<lt>` (a plain "<"). All else is text.
std::vector<Letter> parse_markup(std::string_view text);
std::vector<Letter> plain_letters(std::string_view text);

/// What a player reads of a text with tags.
std::string without_markup(std::string_view text);

}  // namespace engine
