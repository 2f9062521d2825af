/*
 * Packs glyphs from left to right in rows, each row starting below all that is in use. A glyph is
 * rasterised the first time its character and size are asked for, then found by key. The revision
 * goes up whenever the pixels change.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// Blank pixels round a glyph, so that filtering never reads its neighbour.
constexpr int margin = 1;

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(Font& font, char32_t character, int pixel_size) {
    const std::uint64_t key = static_cast<std::uint64_t>(pixel_size) << 32 | character;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const GlyphBitmap bitmap = font.rasterise(character, pixel_size);
    if (bitmap.pixels.empty()) return glyphs_[key] = {};

    const glm::ivec2 cell = glm::ivec2(bitmap.width, bitmap.height) + 2 * margin;
    if (next_.x + cell.x > side) next_ = {0, rows()};
    if (next_.y + cell.y > side) {
        // Not remembered as blank, so the glyph can still be placed after `clear`.
        full_ = true;
        return {};
    }
    // Rows have a fixed width, so growing leaves placed glyphs where they were; new pixels start
    // at zero, which blanks the margins.
    pixels_.resize(static_cast<std::size_t>(std::max(rows(), next_.y + cell.y)) * side);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.pixels[row * bitmap.width], bitmap.width,
                    &pixels_[(next_.y + margin + row) * side + next_.x + margin]);
    }
    // The cell includes the margin, so the bearing moves one pixel left and up to keep the ink in
    // place.
    const Glyph placed{next_, cell, {bitmap.left - margin, bitmap.top + margin}};
    next_.x += cell.x;
    ++revision_;
    return glyphs_[key] = placed;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    pixels_.clear();
    next_ = {0, 0};
    full_ = false;
    ++revision_;
}

}  // namespace engine
