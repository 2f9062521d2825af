#pragma once

#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/frame.h"

namespace engine {

class Font;

/// What an object of the interface inherits on the way down from its canvas.
struct Surroundings {
    Frame frame;
    Rect clip;     ///< in pixels
    Vec4 tint{1};  ///< multiplies every colour
};

/// Turns one graphic's pictures and letters, given in its own space, into quads. What would not show is left out.
class Painter {
public:
    Painter(const Surroundings& surroundings, GlyphAtlas& atlas, std::vector<UiQuad>& quads)
        : surroundings_(surroundings), atlas_(atlas), quads_(quads) {}

    const Rect& area() const { return surroundings_.frame.area; }

    /// `source` is the part of the texture, as fractions from its bottom left.
    void picture(const Rect& where, const Texture* texture, const Rect& source, Color color);
    /// `pen` is on the baseline.
    void letter(Font& font, char32_t character, Vec2 pen, float font_size, Color color);

private:
    void add(UiQuad quad, Color color);

    const Surroundings& surroundings_;
    GlyphAtlas& atlas_;
    std::vector<UiQuad>& quads_;
};

}  // namespace engine
