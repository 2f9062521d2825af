#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< pixels from the pen to the first column
    int top = 0;   ///< pixels from the baseline up to the first row
    std::vector<std::uint8_t> pixels;
};

/// The interface's typeface. Measures are fractions of the font size and unhinted, so that a text breaks its lines at
/// the same places on every screen.
class Font {
public:
    static constexpr float line_height = 1.2F;
    static constexpr float ascent = 0.95F;  ///< from the top of a line to its baseline

    /// Throws std::runtime_error, with one line for the player, when the typeface is not installed.
    Font();
    ~Font();

    bool has(char32_t character) { return measure(character).index != 0; }
    float advance(char32_t character) { return measure(character).advance; }
    GlyphBitmap rasterise(char32_t character, int pixel_size);

private:
    struct Face;
    struct Measure {
        unsigned index = 0;
        float advance = 0;
    };

    const Measure& measure(char32_t character);

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, Measure> measures_;
};

}  // namespace engine
