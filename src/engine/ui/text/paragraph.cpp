/*
 * Breaks letters into measured lines. `wrap` first cuts at line feeds, then lets `find_line_end`
 * take as much of each stretch as fits and `make_line` trim and measure it, until the stretch is
 * used up. Spaces at the end of a line may hang over the width, since they are trimmed anyway.
 */
#include "engine/ui/text/paragraph.h"

#include <algorithm>
#include <span>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr char32_t first_ideograph = 0x2e80;
/// French sets a space inside its punctuation, so these hold across spaces too.
constexpr std::u32string_view never_starts_line = U"!?:;,.)»%，。、！？：；）》」』”…";
constexpr std::u32string_view never_ends_line = U"(«¿¡（《「『“";

/// Whether a line that so far holds `before` may end in front of `next`.
bool may_break(std::span<const Letter> before, char32_t next) {
    // Looks past spaces, so that "mot !" holds together: the last visible letter is "t", and "!"
    // may not start a line.
    const auto last_visible =
        std::find_if(before.rbegin(), before.rend(), [](const Letter& letter) { return letter.character != U' '; });
    // A run of spaces stays whole on the line it ends, and a line never consists of leading spaces
    // alone. An empty `before` stops here too, ahead of the call to `back`.
    if (last_visible == before.rend() || next == U' ') return false;
    if (never_starts_line.find(next) != never_starts_line.npos) return false;
    if (never_ends_line.find(last_visible->character) != never_ends_line.npos) return false;
    const char32_t last = before.back().character;
    return last == U' ' || last == U'-' || last >= first_ideograph || next >= first_ideograph;
}

struct LineEnd {
    std::size_t length = 0;
    bool splits_word = false;
};

// Remembers the latest allowed break and returns to it when a visible letter goes over. With
// letters one unit wide and room for five, "ab cdef" overflows at "e" and ends after three
// letters, in front of "c". Zero means that no break was found, and then the word itself is split.
LineEnd find_line_end(Font& font, std::span<const Letter> letters, float font_size, float max_width) {
    std::size_t last_break = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (may_break(letters.first(i), character)) last_break = i;
        width += font.advance(character) * font_size;
        // The first letter is taken even if it is too wide, so that `wrap` gets on with every
        // call.
        if (width > max_width && i > 0 && character != U' ') return last_break ? LineEnd{last_break} : LineEnd{i, true};
    }
    return {letters.size()};
}

Paragraph::Line make_line(Font& font, std::span<const Letter> letters, float font_size) {
    while (!letters.empty() && letters.back().character == U' ') letters = letters.first(letters.size() - 1);
    Paragraph::Line line{{letters.begin(), letters.end()}};
    for (const Letter& letter : letters) line.width += font.advance(letter.character) * font_size;
    return line;
}

}  // namespace

float Paragraph::width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

float Paragraph::height() const {
    return static_cast<float>(lines.size()) * font_size * Font::line_height;
}

Paragraph wrap(Font& font, const std::vector<Letter>& letters, float font_size, float max_width) {
    Paragraph paragraph{.font_size = font_size};
    for (auto start = letters.begin(); start != letters.end();) {
        const auto feed =
            std::find_if(start, letters.end(), [](const Letter& each) { return each.character == U'\n'; });
        std::span<const Letter> rest(start, feed);
        // Runs at least once, so an empty stretch between two feeds still gives an empty line.
        do {
            const LineEnd end = find_line_end(font, rest, font_size, max_width);
            paragraph.lines.push_back(make_line(font, rest.first(end.length), font_size));
            paragraph.splits_word |= end.splits_word;
            rest = rest.subspan(end.length);
        } while (!rest.empty());
        // A feed at the very end opens no further line: "a\n" gives one line, "a\n\n" two.
        start = feed == letters.end() ? feed : feed + 1;
    }
    return paragraph;
}

}  // namespace engine
