/*
 * Turns text with tags into a flat list of letters, each with the colour that was open where it
 * stood. `parse_markup` keeps a view of what is still unread and a stack of open colours, and
 * takes one tag or one run of text off the front at a time. Runs pass through `append`, which
 * decodes them and filters control characters, so plain text and tagged text come out alike.
 */
#include "engine/ui/text/markup.h"

#include <charconv>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view less_than = "<lt>";
constexpr std::string_view color_start = "<color=#";
constexpr std::string_view color_end = "</color>";

struct ColorTag {
    std::uint32_t rgba = 0;
    std::size_t length = 0;
};

// Takes six or eight hex digits with a `>` right behind them; anything else is no tag and stays
// text. Six digits get a full alpha, so `ff8000` gives 0xff8000ff.
std::optional<ColorTag> leading_color_tag(std::string_view text) {
    if (!text.starts_with(color_start)) return std::nullopt;
    const std::string_view rest = text.substr(color_start.size());
    std::uint32_t value = 0;
    // `from_chars` moves past all the digits even when the value overflows, so the count turns
    // away nine or more.
    const std::size_t digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;
    return ColorTag{digits == 6 ? value << 8 | 0xff : value, color_start.size() + digits + 1};
}

// A tab becomes one space, and control characters other than the line feed vanish, so "\r\n"
// leaves one feed.
void append(std::vector<Letter>& letters, std::string_view text, std::optional<std::uint32_t> rgba) {
    for (const char32_t character : decode_utf8(text)) {
        if (character == U'\t') {
            letters.push_back({U' ', rgba});
        } else if (character >= U' ' || character == U'\n') {
            letters.push_back({character, rgba});
        }
    }
}

}  // namespace

std::string literal(std::string_view text) {
    std::string escaped;
    for (const char byte : text) escaped += byte == '<' ? less_than : std::string_view(&byte, 1);
    return escaped;
}

std::vector<Letter> parse_markup(std::string_view text) {
    std::vector<Letter> letters;
    // The bottom entry stands for no colour and is never popped, so `back` has something to
    // return. A `</color>` with nothing open shows as text.
    std::vector<std::optional<std::uint32_t>> colors{std::nullopt};
    while (!text.empty()) {
        if (const std::optional<ColorTag> tag = leading_color_tag(text)) {
            colors.emplace_back(tag->rgba);
            text.remove_prefix(tag->length);
        } else if (text.starts_with(color_end) && colors.size() > 1) {
            colors.pop_back();
            text.remove_prefix(color_end.size());
        } else if (text.starts_with(less_than)) {
            append(letters, "<", colors.back());
            text.remove_prefix(less_than.size());
        } else {
            // The search skips the first byte, so a "<" that opens no tag goes out as text and the
            // loop still moves on: "a<b" is read as "a", then "<b".
            const std::string_view run = text.substr(0, text.find('<', 1));
            append(letters, run, colors.back());
            text.remove_prefix(run.size());
        }
    }
    return letters;
}

std::vector<Letter> plain_letters(std::string_view text) {
    std::vector<Letter> letters;
    append(letters, text, std::nullopt);
    return letters;
}

std::string without_markup(std::string_view text) {
    std::u32string characters;
    for (const Letter& letter : parse_markup(text)) characters += letter.character;
    return encode_utf8(characters);
}

}  // namespace engine
