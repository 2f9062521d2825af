/*
 * Lays out a string in its rectangle and paints it in layers. `paragraph_in` wraps the letters,
 * shrinks the font until they fit and keeps the result; painting calls it first, because
 * `backing_area` and `paint_letters` read the kept paragraph. The layers go from back to front:
 * backing, shadow, outline, letters.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/scene/describe.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float tolerance = 0.01F;
// Fractions of the font size.
constexpr float shadow_distance = 0.07F;
constexpr float outline_width = 0.05F;
const Vec2 backing_margin{0.4F, 0.1F};

bool fits(const Paragraph& paragraph, Vec2 box) {
    return !paragraph.splits_word && paragraph.width() <= box.x + tolerance && paragraph.height() <= box.y + tolerance;
}

/// Its letters, with the colours and styles of their tags where it reads them.
std::vector<Letter> letters_of(const Text& text) {
    return text.tags ? parse_markup(text.text) : plain_letters(text.text);
}

// Red is in the highest byte, but glm unpacks the lowest first, hence the reversal: 0xFF000080 is
// red at about half alpha.
Color unpack(std::uint32_t rgba) {
    const Vec4 reversed = glm::unpackUnorm4x8(rgba);
    return {reversed.w, reversed.z, reversed.y, reversed.x};
}

}  // namespace

DESCRIBE(Text, BASE(Graphic), FIELDS(text, size, align, wraps, tags, shrink, grows, shadow, outline, backing),
         SHORT_FORM(text), CALLS(set_text));

bool Text::overflows() const {
    return !fits(paragraph(), Frame::of(object()).area.size());
}

float Text::natural_width() const {
    return wrap(ui().font(), letters_of(*this), static_cast<float>(size), unlimited).width();
}

// Looks at the raw text, so the characters of tags count too. Line feeds are exempt, as they break
// lines and need no glyph.
bool Text::lacks_glyph() const {
    return std::ranges::any_of(plain_letters(text), [](const Letter& letter) {
        return letter.character != U'\n' && !ui().font().has(letter.character);
    });
}

// The reference is to the one kept paragraph, which a later call with another box, setting or text
// overwrites.
const Paragraph& Text::paragraph_in(Vec2 box) const {
    const Setting setting{{box.x, grows ? unlimited : box.y}, size, shrink, wraps, tags};
    // Wrapping is repeated only after a change. The font and its measures are not part of the
    // comparison.
    if (setting == set_with_ && text == set_text_) return paragraph_;
    set_with_ = setting;
    set_text_ = text;

    const std::vector<Letter> letters = letters_of(*this);
    const float smallest = std::max(static_cast<float>(size) * shrink, 1.0F);
    for (auto font_size = static_cast<float>(size);; --font_size) {
        paragraph_ = wrap(ui().font(), letters, font_size, wraps ? box.x : unlimited);
        // Size 24 with a shrink of 0.7 has a floor of 16.8, so it tries 24 down to 17 and keeps 17
        // even if that overflows.
        if (fits(paragraph_, setting.box) || font_size - 1 < smallest) return paragraph_;
    }
}

void Text::paint(Painter& painter) {
    if (text.empty()) return;
    const float font_size = paragraph_in(painter.area().size()).font_size;
    if (backing.a > 0) {
        painter.picture(backing_area(painter.area()), nullptr, {0, 0, 1, 1}, backing.with_alpha(backing.a * color.a));
    }
    if (shadow.a > 0) paint_letters(painter, Vec2(1, -1) * font_size * shadow_distance, shadow);
    if (outline.a > 0) {
        // Each copy's alpha is multiplied by `color.a` here and again in `paint_letters`: at 0.5,
        // the outline keeps a quarter of its own.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            // The four copies overlap, so they have to fade faster than the letters do.
            paint_letters(painter, corner * font_size * outline_width, outline.with_alpha(outline.a * color.a));
        }
    }
    paint_letters(painter, {0, 0}, std::nullopt);
}

Rect Text::backing_area(const Rect& box) const {
    const Vec2 fraction = fraction_of(align);
    const Vec2 lines(paragraph_.width(), paragraph_.height());
    const Vec2 margin = backing_margin * paragraph_.font_size;
    // The same fraction is taken of the box and of the lines, so centred lines have their middle
    // on the box's middle, and lines at an edge touch it.
    const Vec2 corner = point_in(box, fraction) - lines * fraction - margin;
    return rect_between(corner, corner + lines + margin * 2.0F);
}

void Text::paint_letters(Painter& painter, Vec2 shift, std::optional<Color> overall) const {
    Font& font = ui().font();
    const float font_size = paragraph_.font_size;
    const Vec2 fraction = fraction_of(align);
    const Vec2 anchor = point_in(painter.area(), fraction) + shift;
    // Starts at the top of the block, then drops by the ascent to the first baseline.
    Vec2 pen(0, anchor.y + paragraph_.height() * (1 - fraction.y) - Font::ascent * font_size);
    for (const Paragraph::Line& line : paragraph_.lines) {
        pen.x = anchor.x - line.width * fraction.x;
        for (const Letter& letter : line.letters) {
            // The text's own alpha is set to 1 here because the next line multiplies by `color.a`;
            // otherwise it would count twice.
            const Color ink = overall.value_or(letter.rgba ? unpack(*letter.rgba) : color.with_alpha(1));
            painter.letter(font, letter.character, pen, font_size, ink.with_alpha(ink.a * color.a));
            pen.x += font.advance(letter.character) * font_size;
        }
        pen.y -= Font::line_height * font_size;
    }
}

}  // namespace engine
