#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

/// A square, one-channel picture that collects glyphs at the sizes they are drawn at.
class GlyphAtlas {
public:
    static constexpr int side = 2048;

    struct Glyph {
        glm::ivec2 corner;   ///< first column and row in the atlas
        glm::ivec2 size;     ///< zero for a blank, or when the atlas is full
        glm::ivec2 bearing;  ///< from the pen to the top left corner, y up
    };

    Glyph glyph(Font& font, char32_t character, int pixel_size);

    /// A glyph found no room. `clear` makes some.
    bool is_full() const { return full_; }
    void clear();

    /// The rows in use, `side` bytes each. The first is at v = 0.
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    int rows() const { return static_cast<int>(pixels_.size()) / side; }
    /// Changes whenever the pixels do.
    unsigned revision() const { return revision_; }

private:
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    glm::ivec2 next_{0, 0};
    unsigned revision_ = 0;
    bool full_ = false;
};

}  // namespace engine
