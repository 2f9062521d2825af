/*
 * Turns pictures and letters into screen quads for one graphic. Each entry point works out four
 * corners with their texture coordinates, then hands the quad to `add`, which applies the
 * inherited tint and clip and drops what is too faint to show. Letters first get a glyph from the
 * atlas, at the pixel size that the frame's scale calls for.
 */
#include "engine/ui/painter.h"

#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr int largest_glyph = 192;  ///< pixels; larger text is magnified
constexpr float faintest_alpha = 0.5F / 255;
const std::array<Vec2, 4> unit_corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

}  // namespace

void Painter::picture(const Rect& where, const Texture* texture, const Rect& source, Color color) {
    if (where.width <= 0 || where.height <= 0) return;
    const Frame& frame = surroundings_.frame;
    UiQuad quad{.texture = texture};
    for (std::size_t i = 0; i < unit_corners.size(); ++i) {
        const Vec2 corner = frame.to_screen(point_in(where, unit_corners[i]));
        const Vec2 uv = point_in(source, unit_corners[i]);
        quad.corners[i] = frame.is_upright() ? glm::round(corner) : corner;
        // `source` counts up from the bottom and the quad's coordinates count down, so 0.25
        // becomes 0.75.
        quad.uvs[i] = {uv.x, 1 - uv.y};
    }
    add(quad, color);
}

void Painter::letter(Font& font, char32_t character, Vec2 pen, float font_size, Color color) {
    const Frame& frame = surroundings_.frame;
    // The length of the up axis is the scale: size 24 at 1.5 pixels a unit asks for a 36-pixel
    // glyph.
    const float pixels = font_size * length(frame.axes[1]);
    const int pixel_size = std::clamp(round_to_int(pixels), 1, largest_glyph);
    const GlyphAtlas::Glyph glyph = atlas_.glyph(font, character, pixel_size);
    // Blank characters, and those that a full atlas turned away, have no size and add no quad.
    if (glyph.size.x == 0) return;

    // Plain text is copied pixel for pixel, which keeps it sharp.
    const bool plain =
        frame.is_upright() && frame.axes[0].x == frame.axes[1].y && frame.axes[0].x > 0 && pixel_size < largest_glyph;
    // Makes up for rounding and for the cap: a letter 300 pixels high stretches the 192-pixel
    // glyph by 1.5625.
    const glm::mat2 axes = plain ? glm::mat2(1) : frame.axes * (font_size / static_cast<float>(pixel_size));
    const Vec2 origin = plain ? glm::round(frame.to_screen(pen)) : frame.to_screen(pen);
    UiQuad quad{.is_glyph = true};
    for (std::size_t i = 0; i < unit_corners.size(); ++i) {
        const Vec2 from_top_left = Vec2(glyph.size) * Vec2(unit_corners[i].x, 1 - unit_corners[i].y);
        quad.corners[i] = origin + axes * (Vec2(glyph.bearing) + from_top_left * Vec2(1, -1));
        quad.uvs[i] = (Vec2(glyph.corner) + from_top_left) / static_cast<float>(GlyphAtlas::side);
    }
    add(quad, color);
}

void Painter::add(UiQuad quad, Color color) {
    quad.color = glm::clamp(Vec4(color.r, color.g, color.b, color.a) * surroundings_.tint, 0.0F, 1.0F);
    quad.clip_min = surroundings_.clip.min();
    quad.clip_max = surroundings_.clip.max();
    if (quad.color.w >= faintest_alpha) quads_.push_back(quad);
}

}  // namespace engine
